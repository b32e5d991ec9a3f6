/*
 * Fades a sprite between the colour it had at Awake and that colour with zero alpha. Show and Hide
 * set the goal and wake the component, and Update disables it again on arrival.
 */
#include "gameplay/effects/sprite_color_anim.h"

#include "engine/core/time.h"
#include "engine/render/mesh/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace hm {

void SpriteColorAnim::Awake() {
    sr_ = Object().Get<SpriteRenderer>();
    shownColor_ = sr_->color;
    show_ = !hideAtAwake;
    if (hideAtAwake) {
        sr_->color.a = 0;
        sr_->SetEnabled(false);
    }
    SetEnabled(false);
}

void SpriteColorAnim::Show() {
    if (std::exchange(show_, true)) return;
    sr_->SetEnabled(true);
    SetEnabled(true);
}

void SpriteColorAnim::Hide() {
    if (std::exchange(show_, false)) SetEnabled(true);
}

void SpriteColorAnim::Update() {
    const Color target = show_ ? shownColor_ : shownColor_.WithAlpha(0);
    currentColor_ = Lerp(currentColor_, target, Time::UnscaledDelta() * speed);
    // Each step covers only a share of the gap, so a threshold ends the fade and the exact target
    // is then set.
    const bool arrived = show_ ? currentColor_.a > 0.95f : currentColor_.a < 0.05f;
    sr_->color = arrived ? target : currentColor_;
    if (!arrived) return;
    sr_->SetEnabled(show_);
    SetEnabled(false);
}

}  // namespace hm
