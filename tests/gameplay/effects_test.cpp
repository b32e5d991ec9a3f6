/*
 * Checks that the short effects of a run end where and when they should. Each test builds just the
 * objects its effect needs, lets the test app run for some frames or seconds, and looks at what is
 * left: a position, a colour, or whether the object is still active or back in its pool.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "framework/pools/object_pool.h"
#include "gameplay/effects/particle_helpers.h"
#include "gameplay/effects/show_fireworks.h"
#include "gameplay/effects/sprite_particle_anim.h"
#include "gameplay/effects/track_mover.h"
#include "gameplay/scenery/material_animations.h"
#include "scenes/tracks/item_templates.h"
#include "support/test_app.h"

namespace hm {
namespace {

TEST(TrackMover, TheCrownReachesItsSlotFromEveryLaneAtEitherFrameRate) {
    TestApp app;
    RegisterItemTemplates();
    const auto camera = SceneObject::Create("EffectCamera")->Add<Camera>();
    const auto slot = SceneObject::Create("Slot");
    // The slot is placed in screen pixels while the crown flies in the world, so the mover needs a
    // camera to relate the two.
    slot->SetPosition({300, 900, 0});

    for (const int rate : {30, 60}) {
        app.frameSeconds = 1.0 / rate;
        for (int lane = 0; lane < 5; ++lane) {
            const auto crown = ObjectPool::Spawn(Global<Templates>().Load("SpawnItem/CrownTrailParticles"));
            // The five starts are the middles of five columns 108 pixels wide, from 54 to 486, at
            // a depth of 10 units. The angle set below differs by lane too, from 240 to 296
            // degrees.
            crown->SetPosition(camera->ScreenToWorldPoint({54 + 108 * lane, 288, 10}));
            crown->SetEuler({240 + 14 * lane, 90, 0});
            std::optional<Vec2> arrival;
            const auto mover = crown->Get<TrackMover>();
            mover->mCamera = camera;
            // The place is noted inside the event, because the crown goes back to its pool on
            // arrival and its position means nothing afterwards.
            mover->destroyEvent = [&] { arrival = camera->WorldToScreenPoint(crown->Position()); };
            mover->StartMove(slot);

            ASSERT_TRUE(app.RunUntil([&] { return arrival.has_value(); }, 1.5)) << rate << " " << lane;
            EXPECT_LT(glm::distance(*arrival, Vec2(300, 900)), 45);
            EXPECT_FALSE(ObjectPool::IsSpawned(crown));
        }
    }
}

TEST(ShowFlag, PlaysItsPairsInTurnAndThenHidesTheFlag) {
    TestApp app;
    const auto show = SceneObject::Create("Flag")->Add<ShowFlag>();
    show->flagMesh = show->Object().Add<MeshRenderer>();
    for (int i = 0; i < 3; ++i) {
        show->left.push_back(SceneObject::Create("Left")->Add<ParticleSystem>());
        show->right.push_back(SceneObject::Create("Right")->Add<ParticleSystem>());
    }

    show->playFireworks(0.1f);
    // Pairs start 0.1 seconds apart, so at 0.15 the second one plays and the third, due at 0.2,
    // does not. At 0.4 the show is over and the flag hidden.
    app.RunSeconds(0.15);
    EXPECT_TRUE(show->right[1]->IsPlaying());
    EXPECT_FALSE(show->left[2]->IsPlaying());
    EXPECT_TRUE(show->flagMesh->Enabled());
    app.RunSeconds(0.25);
    EXPECT_FALSE(show->flagMesh->Enabled());
}

TEST(CubepsRecyle, ABurstGoesBackAfterThreeSecondsOfGameTime) {
    TestApp app;
    Global<Templates>().Register("", "Burst", [](SceneObject& root) { root.Add<CubepsRecyle>(); });
    const auto burst = ObjectPool::Spawn(Global<Templates>().Load("Burst"));

    // Four seconds at scale 0 would use up a timer that ran on real time. The burst must still
    // have its full three seconds left, which 2.9 and 3.1 enclose.
    Time::SetScale(0);
    app.RunSeconds(4);
    Time::SetScale(1);
    app.RunSeconds(2.9);
    EXPECT_TRUE(burst->IsActive());
    app.RunSeconds(0.2);
    EXPECT_FALSE(burst->IsActive());
}

TEST(SpriteParticleAnim, FliesToItsEndAndHidesItself) {
    TestApp app;
    const auto sprite = SceneObject::Create("Sprite");
    const auto flight = sprite->Add<SpriteParticleAnim>();
    flight->Init();
    flight->StartAnim({0, 0, 0}, {100, 50, 0}, 1);

    ASSERT_TRUE(app.RunUntil([&] { return !sprite->IsActive(); }, 3));
    // The flight is about 112 units long, so it may stop at most 3 units short of its end or
    // beyond it.
    EXPECT_LT(glm::distance(sprite->Position(), Vec3(100, 50, 0)), 3);
}

TEST(FerverBgChange, TurnsJustBelowItsMinimumAndAtItsMaximum) {
    TestApp app;
    app.frameSeconds = 0.03;
    const auto pulse = SceneObject::Create("Background")->Add<FerverBgChange>();
    pulse->ferver = Material::Create("Fever");
    // The alpha starts at 255 and changes by 3 a frame. After 69 frames it is 255 - 207 = 48,
    // below the minimum, so frame 70 gives 51; 68 more frames bring it back to 255, and the next
    // one to 252. The frame counts add up, since the same pulse runs on.
    for (const auto& [frames, alpha] : {std::pair{69, 48}, {1, 51}, {68, 255}, {1, 252}}) {
        app.RunFrames(frames);
        EXPECT_EQ(pulse->ferver->GetColor("_TintColor"), Color::FromBytes(195, 195, 195, alpha));
    }
}

}  // namespace
}  // namespace hm
