/*
 * Dims the scene behind a popup with an image that fades in when it shows and out when it hides.
 */
#include "framework/boards/popup.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"

namespace hm {

void PopupBase::Show() {
    const auto object = SceneObject::Create("PopupBackground", Object().Parent());
    // Taking the popup's own index puts the background just before it, so the popup is drawn on
    // top.
    object->SetSiblingIndex(Object().SiblingIndex());
    RectTransform::Of(object).Stretch();
    background_ = object->Add<Image>();
    background_->color = Color::FromBytes(10, 10, 10, 0);
    FadeBackground(0.6f, 0.4f);
}

void PopupBase::Hide() {
    constexpr double lingerSeconds = 0.5;
    if (background_) {
        FadeBackground(0, 0.2f);
        Destroy(background_->Object(), lingerSeconds);
    }
    Destroy(Object(), lingerSeconds);
}

void PopupBase::FadeBackground(float alpha, float seconds) {
    // A fade still running would go on writing the same alpha; the new one starts from wherever
    // that left off.
    Tweens::KillAll(background_);
    Tweens::Value(background_, background_->color.a, alpha, seconds,
                  [image = background_](float now) { image->color.a = now; });
}

}  // namespace hm
