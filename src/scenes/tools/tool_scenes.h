#pragma once

namespace hm {

/// The batch chart maker and the examples, which open with --scene.
void RegisterToolScenes();

}  // namespace hm
