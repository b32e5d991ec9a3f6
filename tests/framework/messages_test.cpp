/*
 * Checks the order in which a pointer listener makes its callbacks, and which listeners a bus
 * message reaches. Both tests collect what was called in a vector and compare the whole sequence,
 * so an extra call fails as surely as a missing one.
 */
#include <gmock/gmock.h>

#include "engine/core/message_bus.h"
#include "framework/messages/event_trigger_listener.h"
#include "framework/messages/message_types.h"
#include "support/ui_fixture.h"

namespace hm {
namespace {

using testing::ElementsAre;

class Messages : public UiFixture {};

TEST_F(Messages, AListenerIsAddedOnceAndHearsThePressBeforeTheDownAndTheUp) {
    const auto button = Panel("button", {}, {300, 300});
    const auto listener = EventTriggerListener::Get(button);
    EXPECT_EQ(EventTriggerListener::Get(button), listener);

    std::vector<std::string> calls;
    listener->onPress = [&](bool isPressed) { calls.push_back(isPressed ? "press" : "lift"); };
    // Only onPress is set for this first tap, so the listener has to cope with its other callbacks
    // being empty.
    Tap(CentreOf(button));
    listener->onPointerDown = [&](const PointerEventData&) { calls.push_back("down"); };
    listener->onPointerUp = [&](const PointerEventData&) { calls.push_back("up"); };
    listener->onPointerClick = [&](const PointerEventData&) { calls.push_back("click"); };
    Tap(CentreOf(button));
    EXPECT_THAT(calls, ElementsAre("press", "lift", "press", "down", "lift", "up", "click"));
}

TEST_F(Messages, AFilteredMessageReachesOnlyTheListenersOfItsFilter) {
    const auto owner = SceneObject::Create("counter");
    std::vector<std::string> heard;
    for (const char* filter : {"UI", "", "Level"}) {
        // The filter is captured by value because the pointer changes with each turn of the loop.
        MessageBus::Listen(owner, EMessageType::UpdateResource, filter,
                           [&heard, filter](const Message&) { heard.emplace_back(filter); });
    }
    MessageBus::Listen(owner, "NONE", "", [&heard](const Message&) { heard.emplace_back("NONE"); });

    GlobalFunc::SendMessage({}, "UI", EMessageType::UpdateResource);
    GlobalFunc::SendMessage(ToString(GameMessageType::NONE));
    // An empty filter is not a wildcard: the listener that gave "" stays silent when "UI" is sent.
    // The second message travels by name alone and finds the listener that used the same text.
    EXPECT_THAT(heard, ElementsAre("UI", "NONE"));
}

}  // namespace
}  // namespace hm
