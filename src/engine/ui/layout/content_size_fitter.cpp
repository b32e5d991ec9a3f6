/*
 * Gives the rectangle its preferred extent along each axis switched on, or leaves it without a
 * preference.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/ui/layout/layout_element.h"

namespace hm {

void ContentSizeFitter::Arrange(int axis) {
    if (!(axis == 0 ? fitWidth : fitHeight)) return;
    if (const auto extent = PreferredExtentOf(Object(), axis)) Box().SetExtent(axis, *extent);
}

}  // namespace hm
