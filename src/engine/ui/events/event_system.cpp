/*
 * Runs once per Events phase and turns the pointer and key state into calls on scene objects.
 * Process refreshes the shared event data first, then the hovered chain, then press or drag,
 * release, wheel and keys; the later steps rely on the hit that Hover stored. Press fixes which
 * objects may receive the release, the click and the drag, and Release clears them before it tells
 * anyone.
 */
#include "engine/ui/events/event_system.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/events/ui_queries.h"

namespace hm {

EventSystem::EventSystem() {
    App().At(Phase::Events).ConnectForever([this] { Process(); });
}

void EventSystem::SetSelected(const Ref<SceneObject>& object) {
    if (object == event_.selectedObject) return;
    // The new selection is stored first, so OnDeselect already sees it in the event.
    const Ref<SceneObject> previous = std::exchange(event_.selectedObject, object);
    SendEvent(previous, &ISelectHandler::OnDeselect, event_);
    SendEvent(event_.selectedObject, &ISelectHandler::OnSelect, event_);
}

void EventSystem::Process() {
    if (!enabled_) return Release(false);

    const Input& input = Global<Input>();
    event_.delta = input.PointerPosition() - event_.position;
    event_.position = input.PointerPosition();
    event_.scrollDelta = input.Wheel();
    const bool moved = event_.delta != Vec2(0);
    const bool scrolled = event_.scrollDelta != Vec2(0);

    if (moved || scrolled || input.PointerWentDown() || input.PointerWentUp()) Hover();
    if (input.PointerWentDown()) {
        Press();
    } else if (moved) {
        Drag();
    }
    // A press and a release within one frame still click, since Press has run by now. Without a
    // release in this frame, whatever is left of a press ends without a click.
    if (!input.PointerIsDown()) Release(input.PointerWentUp());
    if (scrolled) SendEvent(FindHandler<IScrollHandler>(event_.hit), &IScrollHandler::OnScroll, event_);
    SendKeys();
}

void EventSystem::Hover() {
    event_.hit = UiQueries::HitTest(event_.position);
    std::vector<Ref<SceneObject>> chain;
    for (Ref<SceneObject> object = event_.hit; object; object = object->Parent()) chain.push_back(object);
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered_, chain);

    // Only the difference between the chains is told: moving between two buttons of one panel
    // leaves the first and enters the second, while the panel hears nothing.
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::count(chain, object) == 0) SendEvent(object, &IPointerExitHandler::OnPointerExit, event_);
    }
    for (const Ref<SceneObject>& object : chain) {
        if (std::ranges::count(before, object) == 0) SendEvent(object, &IPointerEnterHandler::OnPointerEnter, event_);
    }
}

void EventSystem::Press() {
    Release(false);
    event_.delta = Vec2(0);
    event_.pressPosition = event_.position;
    clickable_ = FindHandler<IPointerClickHandler>(event_.hit);
    draggable_ = FindHandler<IDragHandler>(event_.hit);
    pressed_ = FindHandler<IPointerDownHandler>(event_.hit);
    // An object that only handles the release is remembered too; the OnPointerDown below then
    // finds no handler on it.
    if (!pressed_) pressed_ = FindHandler<IPointerUpHandler>(event_.hit);

    // With nothing selectable under the pointer this clears the selection, which is how a tap
    // elsewhere takes the keyboard from a field.
    SetSelected(FindHandler<ISelectHandler>(event_.hit));
    SendEvent(pressed_, &IPointerDownHandler::OnPointerDown, event_);
    SendEvent(draggable_, &IDragHandler::OnInitializePotentialDrag, event_);
}

void EventSystem::Drag() {
    if (!draggable_) return;
    if (!dragging_) {
        // Measured from the press, not from the last frame: 6 pixels across and 8 up make 10 and
        // begin the drag.
        if (glm::distance(event_.position, event_.pressPosition) < dragThresholdPixels) return;
        dragging_ = true;
        // A list dragged by a button on it takes the press and the click away from the button; an
        // object that handles both keeps them.
        if (pressed_ != draggable_)
            SendEvent(std::exchange(pressed_, nullptr), &IPointerUpHandler::OnPointerUp, event_);
        if (clickable_ != draggable_) clickable_ = nullptr;
        SendEvent(draggable_, &IDragHandler::OnBeginDrag, event_);
    }
    SendEvent(draggable_, &IDragHandler::OnDrag, event_);
}

void EventSystem::Release(bool mayClick) {
    const Ref<SceneObject> clickable = std::exchange(clickable_, nullptr);
    const Ref<SceneObject> draggable = std::exchange(draggable_, nullptr);
    // Decided before any handler runs, as one may change the scene.
    const bool clicked = mayClick && clickable && clickable == FindHandler<IPointerClickHandler>(event_.hit);

    SendEvent(std::exchange(pressed_, nullptr), &IPointerUpHandler::OnPointerUp, event_);
    if (clicked) SendEvent(clickable, &IPointerClickHandler::OnPointerClick, event_);
    if (std::exchange(dragging_, false)) SendEvent(draggable, &IDragHandler::OnEndDrag, event_);
}

void EventSystem::SendKeys() {
    if (!Selected()) return;
    const Input& input = Global<Input>();
    SendEvent(Selected(), &ISelectHandler::OnUpdateSelected, event_);

    AxisEventData move{event_};
    // Opposite keys pressed in the same frame cancel out to 0.
    move.moveVector = Vec2(input.KeyWentDown(Key::Right) - input.KeyWentDown(Key::Left),
                           input.KeyWentDown(Key::Up) - input.KeyWentDown(Key::Down));
    if (move.moveVector != Vec2(0)) SendEvent(Selected(), &ISelectHandler::OnMove, move);
    if (input.KeyWentDown(Key::Return)) SendEvent(Selected(), &ISelectHandler::OnSubmit, event_);
    if (input.KeyWentDown(Key::Escape)) SendEvent(Selected(), &ISelectHandler::OnCancel, event_);
}

}  // namespace hm
