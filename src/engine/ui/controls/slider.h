#pragma once

#include "engine/ui/controls/selectable.h"

namespace hm {

/// A value between two ends, growing from left to right. With `interactable` off and no transition it is a progress
/// bar.
class Slider final : public Selectable, public IDragHandler {
public:
    Slider() { transition = Transition::Tint; }

    /// Optional. Its anchors span the filled part of its parent; a filled image on it gets a fill amount instead.
    Ref<SceneObject> fillRect;
    /// Optional. Its horizontal anchors travel across its parent.
    Ref<SceneObject> handleRect;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;

    float Value() const { return value_; }
    /// Clamped to the ends; not-a-number counts as the lower end.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value_); }

    void OnEnable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    void ShowValue();

    float value_ = 0;
};

}  // namespace hm
