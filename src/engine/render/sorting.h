#pragma once

#include <compare>

namespace hm {

/// The sorting layers, from the bottom up.
enum class SortingLayer { Default, SubWindow, Popup, MessageBox, Common, Guide };

/// A place in the painting order: what is greater is drawn later, on top.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    friend auto operator<=>(const Sorting&, const Sorting&) = default;
};

}  // namespace hm
