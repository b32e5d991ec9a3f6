#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/ui/events/event_handlers.h"

namespace hm {

/// Turns the input into interface events; reach it as `Global<EventSystem>()`. The first canvas starts it.
class EventSystem {
public:
    static constexpr float dragThresholdPixels = 10;

    EventSystem();

    bool Enabled() const { return enabled_; }
    /// Switching it off ends the press and the drag under way, without a click.
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    const Ref<SceneObject>& Selected() const { return event_.selectedObject; }
    void SetSelected(const Ref<SceneObject>& object);

private:
    void Process();
    void Hover();
    void Press();
    void Drag();
    void Release(bool mayClick);
    void SendKeys();

    bool enabled_ = true;
    PointerEventData event_;
    std::vector<Ref<SceneObject>> hovered_;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> clickable_;
    Ref<SceneObject> draggable_;
    bool dragging_ = false;
};

/// The nearest object from `object` upwards that has a live `Handler`; empty when there is none.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->ComponentList()) {
            if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return {};
}

/// Calls `method` of each live `Handler` on the object, which may be empty.
template <class Handler, class Event>
void SendEvent(const Ref<SceneObject>& object, void (Handler::*method)(const Event&),
               const std::type_identity_t<Event>& event) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsLive()) RunGuarded(typeid(*handler).name(), [&] { (handler->*method)(event); });
    }
}

}  // namespace hm
