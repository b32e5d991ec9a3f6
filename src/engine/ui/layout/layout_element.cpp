/*
 * Finds the extent an object prefers, with an explicit override ahead of its content.
 */
#include "engine/ui/layout/layout_element.h"

namespace hm {

std::optional<float> PreferredExtentOf(const SceneObject& object, int axis) {
    const Ref<LayoutElement> element = object.Get<LayoutElement>();
    // Zero is a valid override.
    if (element && element->preferredSize[axis] >= 0) return element->preferredSize[axis];
    const Ref<ILayoutSource> source = object.Get<ILayoutSource>();
    return source ? std::optional(source->PreferredExtent(axis)) : std::nullopt;
}

}  // namespace hm
