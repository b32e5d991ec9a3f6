#include "framework/scrolling/ui_scroll_top_fixed.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/graphic.h"

namespace hm {

void UIScrollTopFixed::Start() {
    if (!scrollView) return;
    scrollView->onValueChanged.Connect(this, &UIScrollTopFixed::OnUpdate);
    Object().SetParent(scrollView->content);
    KeepNearFront();
    selfAnchoredPosition_ = Box().AnchoredPosition();
}

void UIScrollTopFixed::OnUpdate() {
    if (!scrollView || !scrollView->content) return;

    const bool fixed = RectTransform::Of(scrollView->content).AnchoredPosition().y > -selfAnchoredPosition_.y;
    if (fixed) {
        Object().SetPosition(scrollView->Object().Position());
    } else {
        Box().SetAnchoredPosition(selfAnchoredPosition_);
    }
    if (std::exchange(isFixed_, fixed) != fixed) {
        Tweens::KillAll(colorBackground);
        Tweens::Value(colorBackground, colorBackground->color.a, fixed ? 1.0f : 0.0f, 0.3f,
                      [background = colorBackground](float alpha) { background->color.a = alpha; });
    }
    KeepNearFront();
}

void UIScrollTopFixed::KeepNearFront() {
    Object().SetSiblingIndex(scrollView->content->ChildCount() - 2);
}

}  // namespace hm
