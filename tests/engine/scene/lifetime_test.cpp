/*
 * Checks the order in which components wake, update and go, what references see after destruction,
 * how copies are rewired, and how transforms behave under a new parent. Probe notes each callback
 * in a global list, and TakeCalls hands the list over and empties it, so each check covers only
 * what happened since the one before. Destruction is mostly deferred, so tests run frames before
 * they look for its effects.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "support/test_app.h"

namespace hm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Calls {
    std::vector<std::string> names;
};

std::vector<std::string> TakeCalls() {
    return std::exchange(Global<Calls>().names, {});
}

class Probe : public Component {
public:
    Ref<SceneObject> target;
    std::vector<Ref<Probe>> peers;
    std::function<void()> onUpdate;

private:
    static void Note(const char* name) { Global<Calls>().names.emplace_back(name); }

    // Tells whether target had been assigned by the time the component woke, which is how the
    // tests see that waking was held back.
    void Awake() override { Note(target ? "Awake with target" : "Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

TEST(Lifetime, AScenesComponentsWakeAfterItsBuilderAndGoWithIt) {
    TestApp app;
    auto& scenes = Global<SceneManager>();
    // The target is assigned only after Add has returned. "Awake with target" can be noted only if
    // waking waits for the whole builder.
    scenes.Register("A", [](Scene& scene) { scene.Create("probe")->Add<Probe>()->target = scene.Create("target"); });

    const auto load = scenes.Load("A");
    ASSERT_TRUE(app.RunUntil([&] { return load->isDone; }));
    EXPECT_THAT(TakeCalls(), ElementsAre("Awake with target", "OnEnable", "Start", "Update"));

    const auto probe = FindComponent<Probe>();
    scenes.Unload("A");
    EXPECT_TRUE(probe) << "the frame that asks for the unload can still read the scene";
    app.RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("OnDisable", "OnDestroy"));
    EXPECT_THROW(probe->Enabled(), EmptyRefError);
}

TEST(Lifetime, DestroyWaitsForTheEndOfTheFrameAndDestroyImmediateIsSafeFromInside) {
    TestApp app;
    const auto later = SceneObject::Create("later");
    const auto child = later->CreateChild("child");
    Destroy(later);
    EXPECT_TRUE(child);

    const auto probe = SceneObject::Create("now")->Add<Probe>();
    // The function belongs to the very component it destroys, and it reads its captured probe
    // afterwards. The component's storage must therefore last until the callback has returned,
    // although references to it are already empty.
    probe->onUpdate = [probe] {
        DestroyImmediate(probe->Object());
        EXPECT_FALSE(probe);
    };
    app.RunFrames(2);
    EXPECT_FALSE(child);
    EXPECT_THAT(TakeCalls(), ElementsAre("Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"));
}

TEST(Lifetime, AnExceptionEndsOnlyItsOwnCallback) {
    TestApp app;
    int updates = 0;
    // Using an empty reference throws inside the first probe's Update; the second must still be
    // updated in the same frame.
    SceneObject::Create("a")->Add<Probe>()->onUpdate = [] { Ref<SceneObject>()->SetActive(true); };
    SceneObject::Create("b")->Add<Probe>()->onUpdate = [&] { ++updates; };
    app.RunFrames();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(app.TakeExceptions(), ElementsAre(HasSubstr("Probe")));
}

TEST(Lifetime, ACopyPointsIntoItselfAndKeepsWhatLiesOutside) {
    TestApp app;
    const auto outside = SceneObject::Create("outside")->Add<Probe>();
    // Discards the calls of the outside probe, so that the empty list below speaks for the
    // template alone.
    TakeCalls();
    Global<Templates>().Register("Items", "item", [&](SceneObject& root) {
        const auto probe = root.Add<Probe>();
        probe->target = root.CreateChild("inner");
        // One peer lies inside the copied tree and one outside. In the copy the first must point
        // to the copy's own child, while the second stays as it is.
        probe->peers = {probe->target->Add<Probe>(), outside};
    });
    const auto original = Global<Templates>().Load("Items/item");
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "a template never wakes";

    const auto copy = Instantiate(original);
    EXPECT_EQ(copy->Get<Probe>()->target, copy->Find("inner"));
    EXPECT_THAT(copy->Get<Probe>()->peers, ElementsAre(copy->Find("inner")->Get<Probe>(), outside));
    EXPECT_EQ(original->Get<Probe>()->target, original->Find("inner"));
    // The search by path finds the copy and not the template, though both have the same names.
    EXPECT_EQ(FindObject("item/inner"), copy->Find("inner"));
}

TEST(Lifetime, NothingSurvivesARestart) {
    TestApp app;
    const auto probe = SceneObject::Create("probe")->Add<Probe>();
    Time::SetScale(0);
    app.RunFrames(3);
    app.Restart();
    EXPECT_FALSE(probe);
    // The callbacks noted before the restart are gone as well, since the list itself is global
    // state.
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST(Transform, ReparentingKeepsTheWorldPlacementAndChildrenFollow) {
    TestApp app;
    const auto parent = SceneObject::Create("parent");
    parent->SetLocalEuler({0, 90, 0});
    parent->SetLocalScale(Vec3(2));
    const auto child = SceneObject::Create("child");
    child->SetPosition({4, 0, 0});

    child->SetParent(parent);
    // Undoing the parent's quarter turn takes {4, 0, 0} to {0, 0, 4}, and undoing its scale of 2
    // gives {0, 0, 2}.
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child->Position(), Vec3(4, 0, 0)), 1e-5f);
    parent->SetPosition({0, 1, 0});
    EXPECT_LT(glm::distance(child->Position(), Vec3(4, 1, 0)), 1e-5f);
    // A parent under its own child would form a loop, so this is refused.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);

    // Angles come back within 0 to 360, so 350 does not return as -10. Both x angles are within 90
    // degrees of level; beyond that, another triple could describe the same rotation.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 0, 181)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 1e-3f);
    }
}

}  // namespace
}  // namespace hm
