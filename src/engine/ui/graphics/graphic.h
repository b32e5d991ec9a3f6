#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/ui/canvas/ui_component.h"

namespace hm {

class Painter;

/// A tint that runs across a graphic's rectangle and multiplies its colour.
struct GradientTint {
    Color from;  ///< At the left, or at the top.
    Color to;
    bool vertical = false;
};

/// Something that a canvas draws in a rectangle. The base draws nothing, but takes the pointer.
class Graphic : public UiComponent {
public:
    Color color;
    std::optional<GradientTint> gradient;
    MaterialPtr material;  ///< Optional; only its grayscale shader and its additive blending count.
    bool raycastTarget = true;

    /// The rectangle or, for a text, the words have changed.
    Signal<> onGeometryChanged;

    virtual void Draw(Painter& /*painter*/) {}

    /// In local space: where it may draw.
    virtual Rect DrawnRect() { return Box().LocalRect(); }

    void Awake() override;
};

}  // namespace hm
