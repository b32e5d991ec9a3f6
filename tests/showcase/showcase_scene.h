#pragma once

#include "engine/scene/scene.h"

namespace hm {

/// A scene that uses every part of the engine at once: a lit mesh that follows a spline, with particles, a trail and
/// bloom, under a scrolling list of rows in several scripts. It logs what the pointer does to the list.
void BuildShowcaseScene(Scene& scene);

}  // namespace hm
