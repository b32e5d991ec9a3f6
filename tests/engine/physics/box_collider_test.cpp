/*
 * Checks the overlap of rotated boxes on its own, then the trigger events that colliders raise as
 * a car stands among other objects and is moved away. Events are gathered by a component on the
 * car, and a last test compares allocation counts with and without a lasting contact.
 */
#include "engine/physics/box_collider.h"

#include <gmock/gmock.h>

#include "counted_allocations.h"
#include "engine/scene/scene_object.h"
#include "support/test_app.h"

namespace hm {
namespace {

TEST(OrientedBox, OverlapRespectsRotation) {
    const Quat diagonal = FromEuler({0, 45, 0});
    const struct {
        OrientedBox other;
        bool overlaps;
    } cases[] = {
        {{{0.9f, 0, 0}}, true},
        {{{1.1f, 0, 0}}, false},
        {{{1.1f, 0, 0}, Vec3(0.5f), diagonal}, true},
        {{{1, 0, 1}, Vec3(0.5f), diagonal}, false},
    };
    for (const auto& [other, overlaps] : cases) EXPECT_EQ(Overlap({}, other), overlaps) << other.centre.x;
}

struct Collector : Component {
    void OnTriggerEnter(SceneObject& other) override {
        events.push_back("enter " + other.Name());
        // Switching the coin off while its contact is being reported is what must suppress its
        // exit event.
        if (other.Name() == "coin") other.SetActive(false);
    }
    void OnTriggerExit(SceneObject& other) override { events.push_back("exit " + other.Name()); }

    std::vector<std::string> events;
};

TEST(BoxCollider, ReportsEachContactOnceAndNoExitFromWhatWasSwitchedOff) {
    TestApp app;
    const auto car = SceneObject::Create("car");
    car->Add<BoxCollider>();
    const auto collector = car->Add<Collector>();
    for (const char* name : {"coin", "gate"}) SceneObject::Create(name)->Add<BoxCollider>()->isTrigger = true;

    app.RunFrames(10);
    car->SetPosition({5, 0, 0});
    app.RunFrames(10);
    EXPECT_THAT(collector->events, testing::ElementsAre("enter coin", "enter gate", "exit gate"));
}

int AllocationsIn(TestApp& app, int frames) {
    CountedAllocations::Start();
    app.RunFrames(frames);
    return CountedAllocations::Stop();
}

TEST(BoxCollider, AContactThatLastsAllocatesNothing) {
    if (!CountedAllocations::countsAllocations) GTEST_SKIP() << "the sanitizers' allocator is not counted";
    TestApp app;
    const auto car = SceneObject::Create("car");
    car->Add<BoxCollider>();
    SceneObject::Create("gate")->Add<BoxCollider>()->isTrigger = true;
    // Lets the contact begin first, so that its one-time allocations are not counted.
    app.RunFrames(10);
    const int inside = AllocationsIn(app, 30);

    car->SetPosition({5, 0, 0});
    app.RunFrames(10);
    // Frames may allocate for other reasons, so the count inside the gate is compared with the
    // count outside it instead of with zero.
    EXPECT_EQ(inside, AllocationsIn(app, 30));
}

}  // namespace
}  // namespace hm
