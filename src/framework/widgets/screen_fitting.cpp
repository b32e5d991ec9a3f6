/*
 * Adapts interface rectangles to screens of other shapes and to areas covered by notches or system
 * bars. `SetCanvasBounds` reads the notch in `Awake`, before `Start` computes the free area and
 * turns it into anchors. The other components change heights, working from `ExtraScreenHeight` or
 * from neighbouring rectangles.
 */
#include "framework/widgets/screen_fitting.h"

#include "engine/core/screen.h"
#include "engine/host/device.h"
#include "engine/ui/canvas/rect_transform.h"

namespace hm {
namespace {

bool IsAndroid() {
    return Global<Device>().platform == Platform::Android;
}

Rect SafeArea() {
    const Device& device = Global<Device>();
    return {Vec2(0, device.unsafeBottomPixels), Screen::Size() - Vec2(0, device.unsafeTopPixels)};
}

void Heighten(RectTransform& rect, float extra) {
    rect.SetSizeDelta(rect.SizeDelta() + Vec2(0, extra));
}

}  // namespace

int ExtraScreenHeight() {
    // A screen of 1080 by 2340 gives 420, one of 1440 by 2560 gives 0; fractions are cut off.
    return static_cast<int>(1080 / Screen::Size().x * Screen::Size().y) - 1920;
}

void SetCanvasBounds::Awake() {
    if (!panel) panel = Box();
    Log::Info("测试适配currentActivity:{}", IsAndroid() ? Global<Device>().appIdentifier : "");
    // Elsewhere `hasNotch_` stays false, and the area comes from the device's insets alone.
    if (!IsAndroid()) return;
    hasNotch_ = Global<Device>().hasNotch;
    Log::Info("测试适配hasNotch:{}", hasNotch_ ? "True" : "False");
    notchHeight_ = Global<Device>().notchHeightPixels;
    Log::Info("测试适配notchHeight:{}", notchHeight_);
}

void SetCanvasBounds::UpdateSafeArea() {
    if (!panel) return;
    Rect area = SafeArea();
    // On a notched Android device the notch replaces both insets, so the area reaches down to the
    // bottom edge.
    if (hasNotch_) {
        area.min.y = 0;
        area.max.y = static_cast<float>(Screen::Height() - notchHeight_);
        Log::Info("测试适配safeArea.y:{}", area.min.y);
        Log::Info("测试适配safeArea.height:{}", area.Height());
        Log::Info("测试适配topOffset:{}", notchHeight_);
    }
    if (area.min.y > 0) area.max.y += 10;
    // An unchanged area is skipped, which leaves the panel's anchors alone.
    if (area != lastSafeArea_) ApplySafeArea(area);
}

void SetCanvasBounds::ApplySafeArea(const Rect& area) {
    // With no offset and no extra size the panel fills its anchors exactly. These are fractions of
    // the screen: an upper edge at 2304 of 2400 pixels becomes 0.96.
    panel->SetAnchoredPosition(Vec2(0));
    panel->SetSizeDelta(Vec2(0));
    panel->SetAnchors(area.min / Screen::Size(), area.max / Screen::Size());
    lastSafeArea_ = area;
}

void FixChildScrollRect::ScreenFixed() {
    const Device& device = Global<Device>();
    const bool hasNotch = IsAndroid() && device.hasNotch;
    Log::Error("安卓是否有刘海{}", hasNotch ? "True" : "False");
    if (hasNotch) Log::Error("安卓是否有刘海{}", device.notchHeightPixels);

    const int notch = hasNotch ? device.notchHeightPixels : 0;
    const int covered = IsAndroid() ? notch : device.unsafeTopPixels + device.unsafeBottomPixels;
    Heighten(Box(), static_cast<float>(ExtraScreenHeight() - covered));
}

void FixRect4ScrollRect::Start() {
    const int extra = ExtraScreenHeight();
    if (extra < 1) return;
    Heighten(Box(), static_cast<float>(extra));
    // Moving down by half the growth keeps the top edge in place for a centred pivot. The division
    // is whole, so 421 moves it by 210.
    Object().SetLocalPosition(Object().LocalPosition() - Vec3(0, extra / 2, 0));
}

void ContentSizeFilterEx::FixFreshRect() {
    // A parent 1600 high and a filter of 200 leave 1400 for the child; with the child at -20, the
    // component's own height becomes 1380.
    const float height = parent->Size().y - filter->SizeDelta().y;
    child->SetSizeDelta({child->SizeDelta().x, height});
    Box().SetSizeDelta({Box().SizeDelta().x, height + child->AnchoredPosition().y});

    const auto text = [](Vec2 size) { return fmt::format("({:.1f}, {:.1f})", size.x, size.y); };
    Log::Info("{} child size {} filter {}", text(parent->Size()), text(child->SizeDelta()), text(filter->SizeDelta()));
}

}  // namespace hm
