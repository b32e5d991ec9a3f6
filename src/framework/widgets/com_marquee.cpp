/*
 * Moves the text a fixed step each frame while it is at least as wide as its frame, measuring
 * again whenever its geometry changes; once it fits, it returns to the position noted in `Start`.
 */
#include "framework/widgets/com_marquee.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/graphic.h"

namespace hm {

void ComMarquee::Start() {
    oriPos_ = graphic->Box().AnchoredPosition();
    graphic->onGeometryChanged.Connect(this, &ComMarquee::JudgeNeedMove);
    JudgeNeedMove();
}

void ComMarquee::JudgeNeedMove() {
    maxDelta_ = graphic->Box().Size().x - Box().Size().x;
    needMove_ = maxDelta_ >= 0;
    if (!needMove_) graphic->Box().SetAnchoredPosition(oriPos_);
}

void ComMarquee::Update() {
    if (!needMove_) return;
    RectTransform& text = graphic->Box();
    const Vec2 position = text.AnchoredPosition() + Vec2(direction_ * speed, 0);
    text.SetAnchoredPosition(position);

    const float pivot = text.Pivot().x;
    // The limits depend on the pivot: with 100 units too many, a padding of 10 and a pivot of 0.5
    // they are 60 and -60.
    if (position.x >= padding + maxDelta_ * pivot) {
        direction_ = -1;
    } else if (position.x <= -(padding + maxDelta_ * (1 - pivot))) {
        direction_ = 1;
    }
}

}  // namespace hm
