/*
 * Follows a component singleton through its creation on first use, a rival, the unloading of the
 * scene it was created in and its own destruction. Instance creates the object when there is none.
 */
#include <gtest/gtest.h>

#include "framework/singletons/mono_singleton.h"
#include "support/test_app.h"

namespace hm {
namespace {

struct Manager : MonoSingleton<Manager> {
    int inits = 0;
    void Init() override { ++inits; }
};

TEST(MonoSingleton, IsCreatedAndInitialisedOnceAndOutlivesItsScene) {
    TestApp app;
    Global<SceneManager>().Register("A", [](Scene&) {});
    Global<SceneManager>().LoadNow("A");
    const auto first = Manager::Instance();
    EXPECT_EQ(first->Object().Name(), "Manager(Singleton) ");
    EXPECT_FALSE(SceneObject::Create("rival")->Add<Manager>()) << "a second one removes itself";

    Global<SceneManager>().Unload("A");
    app.RunFrames(2);
    ASSERT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->inits, 1);

    DestroyImmediate(first->Object());
    // A replacement is created, but Init has not been called on it.
    EXPECT_EQ(Manager::Instance()->inits, 0);
}

}  // namespace
}  // namespace hm
