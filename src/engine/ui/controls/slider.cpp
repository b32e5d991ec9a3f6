/*
 * Maps a pointer position along a track to a value, and the value back to anchors or a fill
 * amount. A press and a drag both end in SetValue, which goes through SetValueWithoutNotify to
 * limit, round and show the value. Enabling takes the same silent path, so ends changed in the
 * meantime take effect without a signal.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/graphics/image.h"

namespace hm {
namespace {

void SetHorizontalAnchors(const Ref<SceneObject>& object, float min, float max) {
    RectTransform& box = RectTransform::Of(object);
    box.SetAnchors({min, box.AnchorMin().y}, {max, box.AnchorMax().y});
}

}  // namespace

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares the limited and rounded value, so a drag that stays on one whole number emits
    // nothing.
    if (value_ != before) onValueChanged.Emit(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Not-a-number fails the comparison and so ends up as minValue.
    value_ = value > minValue ? std::min(value, maxValue) : minValue;
    if (wholeNumbers) value_ = std::round(value_);
    ShowValue();
}

void Slider::OnEnable() {
    SetValueWithoutNotify(value_);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (!IsInteractable()) return;
    const Ref<SceneObject>& moving = handleRect ? handleRect : fillRect;
    RectTransform& track = moving ? RectTransform::Of(moving->Parent()) : Box();
    const Rect rect = track.LocalRect();
    // With a track from -100 to 100 and ends 0 and 10, a local x of 50 gives 7.5, or 8 in whole
    // numbers.
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, track.ScreenToLocal(event.position).x)));
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (handleRect) SetHorizontalAnchors(handleRect, share, share);
    if (!fillRect) return;
    const Ref<Image> image = fillRect->Get<Image>();
    if (image && image->type == Image::Type::Filled) {
        image->fillAmount = share;
    } else {
        SetHorizontalAnchors(fillRect, 0, share);
    }
}

}  // namespace hm
