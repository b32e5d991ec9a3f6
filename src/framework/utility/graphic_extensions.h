#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/graphics/graphic.h"

/// Shorthands for one channel of a graphic's colour.
namespace hm::GraphicExtensions {

inline void SetAlpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}
inline void SetRed(Graphic& graphic, float red) {
    graphic.color.r = red;
}
inline void SetGreen(Graphic& graphic, float green) {
    graphic.color.g = green;
}
inline void SetBlue(Graphic& graphic, float blue) {
    graphic.color.b = blue;
}

/// The materials themselves, which other objects may share; none for an empty reference.
inline std::vector<MaterialPtr> GetMaterials(const Ref<Drawable>& renderer) {
    return renderer ? renderer->materials : std::vector<MaterialPtr>();
}

}  // namespace hm::GraphicExtensions
