#pragma once

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/graphic.h"

namespace hm {

/// Graphics that draw nothing but still take the pointer.
using Empty4Raycast = Graphic;
using TestImageMesh = Graphic;

/// Reports a toggle together with its place in a row.
using MyIntEvent = Signal<int, Ref<Toggle>>;

}  // namespace hm
