#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_handlers.h"
#include "framework/messages/message_types.h"

namespace hm {

/// On a button: turns a tap into a click sound and a message to the game flow.
class EventMessageDispatcher final : public Component, public IPointerClickHandler {
public:
    GameMessageType messageType = GameMessageType::NONE;
    bool DEBUG = false;

    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace hm
