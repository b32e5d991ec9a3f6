#pragma once

namespace hm {

/// Registers the scenes "Demo", "Demo_01" and "Demo_02", and the templates that they draw on.
void RegisterTrackScenes();

}  // namespace hm
