#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_handlers.h"

namespace hm {

/// The tap-to-play area: a press applies the chosen car, clears the start line and starts the run-in.
class StartGamePlayButton final : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEventData& event) override;
};

}  // namespace hm
