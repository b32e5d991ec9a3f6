#pragma once

#include "engine/math/rect.h"
#include "engine/ui/canvas/ui_component.h"

namespace hm {

/// How much higher than 1920 units the screen is at a width of 1080; negative for a squatter one.
int ExtraScreenHeight();

/// Fits a panel into the part of the screen that no notch or system bar covers, once.
class SetCanvasBounds final : public UiComponent {
public:
    Ref<RectTransform> panel;  ///< The component's own rectangle when unset.

    void UpdateSafeArea();
    /// In screen pixels.
    void ApplySafeArea(const Rect& area);

    void Awake() override;
    void Start() override { UpdateSafeArea(); }

private:
    Rect lastSafeArea_;
    bool hasNotch_ = false;
    int notchHeight_ = 80;
};

/// Makes a panel that was laid out for the reference screen as much higher as the screen is, less any notch.
class FixChildScrollRect final : public UiComponent {
public:
    void ScreenFixed();

    void Start() override { ScreenFixed(); }
};

/// Makes a panel that was laid out for the reference screen as much higher as a taller screen is, downwards.
class FixRect4ScrollRect final : public UiComponent {
public:
    void Start() override;
};

/// Gives a list the height that a filter bar leaves free in their parent.
class ContentSizeFilterEx final : public UiComponent {
public:
    Ref<RectTransform> parent;
    Ref<RectTransform> child;
    Ref<RectTransform> filter;

    void FixFreshRect();

    void Start() override { FixFreshRect(); }
};

}  // namespace hm
