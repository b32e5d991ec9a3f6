/*
 * Lets code react to an object's pointer and keyboard events by assigning functions rather than by
 * writing a component. Callers fetch the listener with Get and fill the slots they need; the event
 * overrides then pass the incoming event to the matching slot through Raise. Each slot holds one
 * function, so a second assignment replaces the first. Scrolling differs: without a handler it is
 * passed on to a scroll handler above the object.
 */
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_handlers.h"

namespace hm {

/// Hands the pointer and keyboard events of its object to handlers, one for each event; unset ones are skipped.
class EventTriggerListener final : public Component,
                                   public IPointerEnterHandler,
                                   public IPointerExitHandler,
                                   public IPointerDownHandler,
                                   public IPointerUpHandler,
                                   public IPointerClickHandler,
                                   public IScrollHandler,
                                   public ISelectHandler {
public:
    using PointDelegate = std::function<void(const PointerEventData&)>;
    using BaseDelegate = std::function<void(const BaseEventData&)>;

    /// The object's listener, which is added when it has none.
    static Ref<EventTriggerListener> Get(const Ref<SceneObject>& object) {
        return object->GetOrAdd<EventTriggerListener>();
    }

    // Hears only the enables that come after it is set, with the listener's own object as
    // argument.
    std::function<void(SceneObject&)> onEnable;
    // Called with true on pointer down and false on pointer up, ahead of onPointerDown or
    // onPointerUp.
    std::function<void(bool isPressed)> onPress;
    std::function<void(const AxisEventData&)> onMove;
    PointDelegate onPointerClick, onPointerDown, onPointerEnter, onPointerExit, onPointerUp, onScroll;
    BaseDelegate onCancel, onDeselect, onSelect, onSubmit, onUpdateSelected;

    void OnEnable() override { Raise(onEnable, Object()); }
    void OnPointerEnter(const PointerEventData& event) override { Raise(onPointerEnter, event); }
    void OnPointerExit(const PointerEventData& event) override { Raise(onPointerExit, event); }
    void OnPointerDown(const PointerEventData& event) override { Raise(onPress, true), Raise(onPointerDown, event); }
    void OnPointerUp(const PointerEventData& event) override { Raise(onPress, false), Raise(onPointerUp, event); }
    void OnPointerClick(const PointerEventData& event) override { Raise(onPointerClick, event); }
    void OnScroll(const PointerEventData& event) override;
    void OnSelect(const BaseEventData& event) override { Raise(onSelect, event); }
    void OnDeselect(const BaseEventData& event) override { Raise(onDeselect, event); }
    void OnUpdateSelected(const BaseEventData& event) override { Raise(onUpdateSelected, event); }
    void OnMove(const AxisEventData& event) override { Raise(onMove, event); }
    void OnSubmit(const BaseEventData& event) override { Raise(onSubmit, event); }
    void OnCancel(const BaseEventData& event) override { Raise(onCancel, event); }

private:
    // By value: a handler may replace itself.
    template <class Handler, class Argument>
    static void Raise(Handler handler, Argument&& argument) {
        // Calling an empty std::function would throw. The parameter is passed on as an lvalue,
        // which onEnable needs for its SceneObject&.
        if (handler) handler(argument);
    }
};

}  // namespace hm
