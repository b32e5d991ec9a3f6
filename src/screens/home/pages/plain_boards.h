#pragma once

#include "framework/boards/window.h"

namespace hm {

/// A board that has nothing but its id and what its scene puts on it.
template <WndName id>
class PlainWnd final : public Window<PlainWnd<id>> {
public:
    WndName Name() const override { return id; }
};

using RateUsWnd = PlainWnd<WndName::rateUs>;
using ShareWnd = PlainWnd<WndName::share>;
using AboutWnd = PlainWnd<WndName::about>;
using GiftWnd = PlainWnd<WndName::gift>;

}  // namespace hm
