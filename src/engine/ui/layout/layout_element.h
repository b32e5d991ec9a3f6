#pragma once

#include <optional>

#include "engine/ui/canvas/ui_component.h"

namespace hm {

/// A component that knows how much room its object wants.
class ILayoutSource {
public:
    /// Along axis 0 (width) or 1 (height). Widths are settled before heights are asked for.
    virtual float PreferredExtent(int axis) = 0;

protected:
    ~ILayoutSource() = default;
};

/// Overrides what a layout group or a fitter makes of its object.
class LayoutElement final : public UiComponent {
public:
    Vec2 preferredSize{-1};  ///< Negative where it is not overridden.
    Vec2 flexibleSize{0};    ///< The object's share of the room that a group has to spare.
    bool ignoreLayout = false;
};

/// What an object wants along an axis: by its `LayoutElement`, else by its text or layout group; none without either.
std::optional<float> PreferredExtentOf(const SceneObject& object, int axis);

}  // namespace hm
