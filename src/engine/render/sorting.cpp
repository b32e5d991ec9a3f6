/*
 * Finds a layer by the place of its name in a list, where unknown names fall back to `Default`.
 */
#include "engine/render/sorting.h"

#include <algorithm>
#include <array>

namespace hm {

SortingLayer SortingLayerNamed(std::string_view name) {
    // In the order of the enumerators: "Popup" at index 2 becomes `SortingLayer::Popup`.
    constexpr std::array<std::string_view, 6> names{"Default", "SubWindow", "Popup", "MessageBox", "Common", "Guide"};
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? SortingLayer::Default : static_cast<SortingLayer>(found - names.begin());
}

}  // namespace hm
