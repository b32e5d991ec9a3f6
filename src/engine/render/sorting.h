#pragma once

#include <compare>
#include <string_view>

namespace hm {

/// The sorting layers, from the bottom up.
enum class SortingLayer { Default, SubWindow, Popup, MessageBox, Common, Guide };

/// The layer of that name; `Default` when there is none.
SortingLayer SortingLayerNamed(std::string_view name);

/// A place in the painting order: what is greater is drawn later, on top.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    friend auto operator<=>(const Sorting&, const Sorting&) = default;
};

}  // namespace hm
