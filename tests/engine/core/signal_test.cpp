/*
 * Checks the order and reach of events: a Signal altered by its own handler, a MessageBus that
 * matches name and filter, and an Input that spreads a quick tap over frames.
 */
#include <gtest/gtest.h>

#include "engine/core/message_bus.h"
#include "engine/input/input.h"
#include "support/test_app.h"

namespace hm {
namespace {

struct Owner : Tracked {};

TEST(Signal, MayBeChangedAndDestroyedWhileItFires) {
    auto signal = std::make_unique<Signal<>>();
    Owner first;
    auto second = std::make_unique<Owner>();
    std::string heard;
    signal->Connect(first, [&] {
        heard += "first ";
        second.reset();
        signal->Connect(first, [&] { heard += "late "; });
        // Destroys the signal while Emit is still going through its handlers; the third must be
        // heard all the same, but neither the dead owner's handler nor the one just added.
        signal.reset();
    });
    signal->Connect(second.get(), [&] { heard += "second "; });
    signal->Connect(first, [&] { heard += "third"; });
    signal->Emit();
    EXPECT_EQ(heard, "first third");
}

TEST(MessageBus, DeliversAtOnceToTheSameNameAndFilter) {
    TestApp app;
    Owner owner;
    std::string heard;
    for (const std::string filter : {"UI", "Level", ""}) {
        MessageBus::Listen(owner, "Changed", filter, [&heard, filter](const Message&) { heard += "[" + filter + "]"; });
    }
    MessageBus::Send({"Changed", "UI"});
    MessageBus::Send({"Changed"});
    MessageBus::Send({"Other", "UI"});
    // The message sent without a filter is not a broadcast: the "UI" and "Level" listeners do not
    // hear it.
    EXPECT_EQ(heard, "[UI][]");
}

TEST(Input, ATapShorterThanAFrameIsStillSeen) {
    TestApp app;
    auto& input = Global<Input>();
    input.QueuePress({10, 10});
    input.QueueMove({15, 10});
    input.QueueRelease({20, 10});
    app.RunFrames();
    EXPECT_TRUE(input.PointerWentDown());
    // The release waits for the second frame, whose delta joins both moves: 5 to reach 15 and 5
    // more to reach 20.
    app.RunFrames();
    ASSERT_TRUE(input.PointerWentUp());
    EXPECT_EQ(input.Touches()[0].delta, Vec2(10, 0));
}

}  // namespace
}  // namespace hm
