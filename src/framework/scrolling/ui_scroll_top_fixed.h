#pragma once

#include "engine/ui/scrolling/scroll_rect.h"

namespace hm {

class Graphic;

/// A header that sticks to the top of a scroll view once the content has scrolled past it.
class UIScrollTopFixed final : public UiComponent {
public:
    Ref<ScrollRect> scrollView;    ///< Its pivot is the place where the header sticks.
    Ref<Graphic> colorBackground;  ///< Fades in while the header sticks.

    void OnUpdate();

    void Start() override;

private:
    void KeepNearFront();

    Vec2 selfAnchoredPosition_{0};
    bool isFixed_ = false;
};

}  // namespace hm
