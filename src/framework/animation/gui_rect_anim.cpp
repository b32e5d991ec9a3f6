/*
 * Slides an element by its anchored position between showPos_ and showPos_ + hideOrDeltaPos. Every
 * entry point that moves it to either end first goes through Prepare, which finds the canvas and
 * takes the present place as the shown one, so it works even before Awake. StartMoving stamps the
 * time and enables Update, which closes in on the target until Arrive disables it again. The way
 * out is measured afresh before each hide.
 */
#include "framework/animation/gui_rect_anim.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/ui/canvas/canvas.h"

namespace hm {
namespace {

constexpr float arrivalUnits = 0.03f;
constexpr float marginShare = 0.01f;

struct SlideSignals {
    Signal<GuiRectAnim&> shown;
};

/// The way from `element` to a place just outside `canvas`: at least what an element at the centre would need.
Vec2 WayOffScreen(GuiRectAnim::AnimDirection direction, const Rect& element, const Rect& canvas) {
    using enum GuiRectAnim::AnimDirection;
    const Vec2 both = canvas.Size() + element.Size();
    // Up and right. For a canvas from -500 to 500 and an element from -50 to 50 this is max(550,
    // 550) plus a margin of 11, so 561; an element nearer the edge travels as far.
    const Vec2 forwards = glm::max(both / 2.0f, canvas.max - element.min) + both * marginShare;
    const Vec2 backwards = glm::max(both / 2.0f, element.max - canvas.min) + both * marginShare;
    switch (direction) {
        case up: return {0, forwards.y};
        case down: return {0, -backwards.y};
        case right: return {forwards.x, 0};
        default: return {-backwards.x, 0};
    }
}

}  // namespace

Signal<GuiRectAnim&>& GuiRectAnim::OnAnyShown() {
    return Global<SlideSignals>().shown;
}

void GuiRectAnim::Show(const std::function<void()>& callback) {
    if (!Prepare()) return;
    // The first show starts from the hidden place. It must precede the test of show_, which
    // PlaceHidden clears.
    if (std::exchange(fixFirstShow_, false)) PlaceHidden();
    if (show_) return;
    Trace("show");
    StartMoving(true);
    if (disableObjectOnHide) Object().SetActive(true);
    if (callback) callback();
}

void GuiRectAnim::Hide(const std::function<void()>& callback) {
    if (!Prepare()) return;
    UpdateHidePos();
    Trace("hide");
    StartMoving(false);
    if (callback) callback();
}

void GuiRectAnim::ShowImmediately() {
    if (!Prepare()) return;
    Trace("show immediately");
    show_ = true;
    PlaceAt(showPos_);
    if (disableObjectOnHide) Object().SetActive(true);
}

void GuiRectAnim::HideImmediately() {
    Hide();
    // Hide returns nothing, so this tells whether Prepare found a canvas; without one trans_ is
    // empty.
    if (!awaked_) return;
    Trace("hide immediately");
    PlaceHidden();
    if (disableObjectOnHide) Object().SetActive(false);
}

void GuiRectAnim::SetShowPosition(const Vec3& position) {
    if (!awaked_) return;
    const Vec2 anchored = trans_->AnchoredPosition();
    // The given position is local, so its distance from the present local position is added to the
    // anchored one. The element itself stays where it is until it next moves.
    showPos_ = anchored + Vec2(position - Object().LocalPosition());
    Trace("set show position");
}

void GuiRectAnim::EditPositions(const Vec3& delta) {
    if (awaked_) showPos_ += Vec2(delta);
    Object().SetLocalPosition(Object().LocalPosition() + delta);
    Trace("edit positions");
}

void GuiRectAnim::EditHideDeltaPosition(Vec2 delta) {
    hideOrDeltaPos += delta;
    Trace("edit hide position");
}

void GuiRectAnim::UpdateHidePos() {
    if (myDirection == AnimDirection::custom || !awaked_) return;
    // Measured against the canvas as if the parent were at rest, since the parent may be sliding too.
    const Rect own = trans_->LocalRect();
    // Zero at rest; during a slide it takes back the element's present distance from its shown
    // place. The loop then adds the local positions up to the canvas.
    Vec2 place = showPos_ - trans_->AnchoredPosition();
    for (Ref<SceneObject> object = Object(); object && object.Get() != &canvasRect_->Object();
         object = object->Parent()) {
        place += Vec2(object->LocalPosition());
        const Ref<GuiRectAnim> outer = object->Get<GuiRectAnim>();
        // Before its Prepare, an outer element has no shown position to correct by.
        if (outer && outer.Get() != this && outer->awaked_)
            place += outer->showPos_ - outer->trans_->AnchoredPosition();
    }
    hideOrDeltaPos = WayOffScreen(myDirection, {place + own.min, place + own.max}, canvasRect_->LocalRect());
}

void GuiRectAnim::Update() {
    // The delay holds back shows only; hides start at once.
    const float elapsed = static_cast<float>(Time::Real() - startTime_) - (show_ ? delayTime : 0);
    if (!awaked_ || elapsed < 0) return;
    const Vec2 target = show_ ? showPos_ : showPos_ + hideOrDeltaPos;
    const Vec2 position = trans_->AnchoredPosition();
    if (glm::distance(position, target) > arrivalUnits) return PlaceAt(Lerp(position, target, elapsed * speed));
    PlaceAt(target);
    Arrive();
}

bool GuiRectAnim::Prepare() {
    if (awaked_) return true;
    const Ref<Canvas> canvas = Object().GetInParent<Canvas>();
    if (!canvas) {
        Object().SetActive(false);
        Log::Error("canvas==null {}", Object().Name());
        return false;
    }
    // Set before the calls below, since Show calls Prepare again and would otherwise recurse
    // without end.
    awaked_ = true;
    canvasRect_ = canvas->Root()->Box();
    trans_ = RectTransform::Of(Object());
    showPos_ = trans_->AnchoredPosition();
    Trace("prepare");

    if (showShowAnimAtAwake) Show();
    // Comes after the show, so with both flags set the element ends up hidden.
    if (hideImmediatelyAtAwake) {
        PlaceHidden();
        if (disableObjectOnHide) Object().SetActive(false);
    }
    SetEnabled(show_);
    return true;
}

void GuiRectAnim::StartMoving(bool show) {
    // A reversal halfway starts from the present position with a small share again.
    startTime_ = Time::Real();
    show_ = show;
    SetEnabled(true);
}

void GuiRectAnim::Arrive() {
    Trace("arrived");
    // Disabled before the signal, so that a handler which starts a new slide leaves the component
    // enabled.
    SetEnabled(false);
    if (show_) {
        OnAnyShown().Emit(*this);
    } else if (disableObjectOnHide) {
        Object().SetActive(false);
    }
}

void GuiRectAnim::PlaceHidden() {
    // Renews hideOrDeltaPos, which the placement below uses; trans_ must be set by now.
    UpdateHidePos();
    show_ = false;
    PlaceAt(showPos_ + hideOrDeltaPos);
}

void GuiRectAnim::PlaceAt(Vec2 anchoredPosition) {
    trans_->SetAnchoredPosition(anchoredPosition);
}

void GuiRectAnim::Trace(std::string_view step) const {
    if (!DEBUG) return;
    const Vec2 hidden = showPos_ + hideOrDeltaPos;
    Log::Error("{}: {}; shown at ({}, {}), hidden at ({}, {})", Object().Name(), step, showPos_.x, showPos_.y, hidden.x,
               hidden.y);
}

}  // namespace hm
