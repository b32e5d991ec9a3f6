#pragma once

namespace hm {

/// Connects the points at which a lower floor must reach a higher one. It runs once, before the first scene loads.
void WireFloors();

}  // namespace hm
