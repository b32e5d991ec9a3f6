// What the tracks and their item templates show of the effects, in the real game.

#include "data/constants/item_const_data.h"
#include "engine/physics/box_collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/animator.h"
#include "engine/ui/graphics/text.h"
#include "framework/boards/window_manager.h"
#include "framework/pools/gameobject_pool.h"
#include "gameplay/effects/show_fireworks.h"
#include "gameplay/effects/sprite_particle_anim.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/car1.h"
#include "gameplay/road/road_follower.h"
#include "gameplay/road/spaw_spline.h"
#include "gameplay/scenery/material_animations.h"
#include "gameplay/scenery/scenery_colors.h"
#include "played_game.h"
#include "screens/home/bars/counters.h"
#include "screens/home/settings/settings.h"
#include "screens/play/result/game_over_wnd.h"

namespace hm {
namespace {

// `sceneId` must be the scene of at least one catalogue song, as the result of the search is
// dereferenced at once. Of several songs on that scene, the first in catalogue order is taken.
SongPtr FirstSongOf(int sceneId) {
    return *std::ranges::find(PlayedGame::Songs(), sceneId, &SongLevelData::_Scene);
}

// What sets one track apart from the others, as the tests expect it: of the three cases below,
// 2001 tints its mountains, 2003 shimmers, and 2002 does neither.
struct TrackCase {
    int sceneId;
    bool tintsMountains;
    bool shimmers;
};

// Loads the first song of the track without beginning it. The fever test begins the run itself;
// the two scenery tests look at the loaded scene as it stands.
class TrackEffects : public testing::TestWithParam<TrackCase> {
protected:
    TrackEffects() { game.Load(FirstSongOf(GetParam().sceneId)); }

    PlayedGame game;
};

TEST_P(TrackEffects, FeverPulsesAGlowAroundTheView) {
    game.Begin();
    const Ref<SceneObject> glow = FindWithTag("MainCamera")->Find("FeverBg");
    ASSERT_TRUE(glow);
    game.player.Wait(0.5);
    EXPECT_FALSE(glow->IsActive());

    game.Run().StartFever();
    game.player.Wait(0.5);
    ASSERT_TRUE(glow->IsActive());
    // Kept by reference, so that the second read below sees what the pulse has made of the same
    // material since.
    const Material& light = *glow->Get<MeshRenderer>()->SharedMaterial();
    const float dimmed = light.GetColor("_TintColor").a;
    game.player.Wait(1);
    // The samples lie a second apart, and the alpha must fall by more than 0.2 between them: from
    // 0.6 it has to get below 0.4. A glow of constant strength fails here.
    EXPECT_LT(light.GetColor("_TintColor").a, dimmed - 0.2f);

    game.WaitFor(
        "the fever to end", [&] { return !game.Run().isFever; }, 8);
    game.player.Wait(0.1);
    EXPECT_FALSE(glow->IsActive());
}

TEST_P(TrackEffects, TheMountainsOfTheSunsetTakeTheColourOfEachMood) {
    const auto mountains = FindObject("Scenery")->GetInChildren<Mountain>();
    ASSERT_EQ(static_cast<bool>(mountains), GetParam().tintsMountains);
    const auto scenery = FindObject("Scenery")->GetAllInChildren<MeshRenderer>();
    // Found by a part of the material's name, on the untinted tracks too, since there the same
    // material must exist and stay white.
    const auto tinted = std::ranges::find_if(scenery, [](const auto& renderer) {
        return renderer->SharedMaterial()->name.find("Car_shan_02") != std::string::npos;
    });
    ASSERT_NE(tinted, scenery.end());
    const Material& material = *(*tinted)->SharedMaterial();

    // Mood 1 is not asked for, so its pass checks the colour that the track starts with. Moods
    // count from one and the colours from zero: mood 3 expects entry 2 of `mountainColor`.
    for (const int mood : {1, 3, 2}) {
        if (mood != 1) SpawSpline::Instance()->ChangeMountainAndRoadColor(mood);
        game.player.Step();
        EXPECT_EQ(material.GetColor("_Color"),
                  GetParam().tintsMountains ? ItemConstData::mountainColor.at(mood - 1) : Colors::white)
            << mood;
    }
}

TEST_P(TrackEffects, TheHazeAlongTheHorizonDriftsAndTheAuroraShimmers) {
    const Ref<SceneObject> sky = FindObject("Scenery")->Find("world/sky");
    ASSERT_TRUE(sky);
    const auto drawn = [&](const char* coat) -> const Material& {
        const Material& material = *sky->Find(coat)->Get<MeshRenderer>()->SharedMaterial();
        EXPECT_TRUE(material.MainTexture()) << coat;
        return material;
    };
    ASSERT_TRUE(sky->Find("glow")->Get<DimianUV>());
    // The offset is copied, while `drawn` returns the live material; the comparison after the wait
    // needs the old value.
    const Vec2 haze = drawn("glow").MainTextureOffset();
    const bool shimmers = static_cast<bool>(sky->Find("sights")->Get<uvAnimation>());
    ASSERT_EQ(shimmers, GetParam().shimmers);
    // Without a shimmer the zero is never compared.
    const Vec2 curtains = shimmers ? drawn("sights").MainTextureOffset() : Vec2(0);

    game.player.Wait(1);
    EXPECT_GT(drawn("glow").MainTextureOffset().x, haze.x + 0.01f);
    if (shimmers) {
        EXPECT_GT(drawn("sights").MainTextureOffset().x, curtains.x + 0.03f);
    }
}

TEST(StageSkies, StandStillAndUntexturedLikeThePaintedBackdrop) {
    PlayedGame game;
    const Ref<SceneObject> sky = FindObject("Showroom")->Find("world/sky");
    ASSERT_TRUE(sky);
    // Inactive coats are included, so that one which is hidden at the moment cannot keep a texture
    // unnoticed.
    const auto coats = sky->GetAllInChildren<MeshRenderer>(Inactive::Include);
    // With no coats the loop below would pass without checking anything.
    ASSERT_FALSE(coats.empty());
    for (const auto& coat : coats) {
        EXPECT_FALSE(coat->SharedMaterial()->MainTexture()) << coat->Object().Name();
        EXPECT_FALSE(coat->Object().Get<DimianUV>()) << coat->Object().Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackEffects,
                         testing::Values(TrackCase{2001, true, false}, TrackCase{2002, false, false},
                                         TrackCase{2003, false, true}));

TEST(FinishGate, BurstsAndDropsItsBannerAsTheCarComesAndLeavesTheEndToTheJudge) {
    PlayedGame game(30);
    GameManager::Instance()->isAutoDrive = true;
    game.BeginChart({{.StartTime = 2000, .Line3 = 1101}});
    // The flag may be missing or inactive at first, so both are polled for up to 5 s. A timeout
    // gives null, which the assertion after it reports.
    const Ref<SceneObject> gate = game.player.WaitUntil(
                                      [] {
                                          const auto flag = FindObject("Flag");
                                          return flag && flag->IsActive();
                                      },
                                      5)
                                      ? FindObject("Flag")
                                      : nullptr;
    ASSERT_TRUE(gate);
    const auto flag = gate->Get<ShowFlag>();
    ASSERT_TRUE(flag);
    EXPECT_TRUE(flag->flagMesh->Enabled());

    bool burstBeforeTheEnd = false;
    game.WaitFor(
        "the end of the song",
        [&] {
            // Latches: one poll that sees the burst during play is enough, and a burst that starts
            // only after the end does not count. It is sampled before the return value, so the
            // last poll is looked at too.
            burstBeforeTheEnd |= game.IsPlaying() && flag->left.front()->IsPlaying();
            return !game.IsPlaying();
        },
        90);
    EXPECT_TRUE(burstBeforeTheEnd);
    game.player.Wait(0.5);
    EXPECT_TRUE(flag->right.back()->IsPlaying());
    EXPECT_FALSE(flag->flagMesh->Enabled());

    // The car reacted to no trigger of the gate: a finishing contact would have switched its box off.
    EXPECT_TRUE(game.Run().CarScript->Object().Get<BoxCollider>()->Enabled());
    game.WaitForBoard(WndName::gameOver, 3);
}

TEST(FinishGate, ItsBannerGoesAsTheCarPassesUnderItAtEverySpeed) {
    for (const float speed : {12.0f, 22.0f}) {
        SCOPED_TRACE(speed);
        PlayedGame game;
        // Set before the chart begins; the assertion on `followSpeed` proves that the run took it,
        // without which both passes could test one speed.
        Settings::SetGameCarSpeed(speed);
        GameManager::Instance()->isAutoDrive = true;
        game.BeginChart({{.StartTime = 2000, .Line3 = 1101}});
        ASSERT_EQ(game.Run().sf->followSpeed, speed);
        const Ref<SceneObject> gate = FindObject("Flag");
        ASSERT_TRUE(gate && gate->IsActive());
        const Ref<MeshRenderer> banner = gate->Get<ShowFlag>()->flagMesh;

        game.WaitFor(
            "the banner to go", [&] { return !banner->Enabled(); }, 90);
        const Vec3 car = game.Run().CarScript->Object().Position();
        // Projects the way from the gate to the car onto the gate's forward axis, so that height
        // and sideways offset drop out. A car 5 units beyond the gate and 2 to its side gives 5;
        // one still before it gives a negative number.
        const float past = glm::dot(car - gate->Position(), gate->Rotation() * Vec3(0, 0, 1));
        // One unit either way is about 0.08 s of driving at speed 12 and 0.045 s at 22, so a
        // banner dropped on a fixed delay would not pass at both.
        EXPECT_NEAR(past, 0, 1) << "units past the gate";
    }
}

/// A result that earns diamonds, as it opens.
class ResultBoard : public testing::Test {
protected:
    ResultBoard() {
        GameManager::Instance()->isAutoDrive = true;
        game.BeginChart({{.StartTime = 2000, .Line3 = 1101}});
        game.WaitForBoard(WndName::gameOver, 90);
    }

    static bool Flies(const Ref<SpriteParticleAnim>& flight) { return flight->Object().IsActive(); }

    PlayedGame game{30};
    // A reference to the board's own list, not a copy. It must stay declared after `game`: members
    // are initialised in that order, before the constructor's body, and the board has to exist by
    // then.
    const std::vector<Ref<SpriteParticleAnim>>& flights = GameOverWnd::Instance()->diamondFlights;
};

TEST_F(ResultBoard, FliesTheDiamondsEarnedToTheCounterAndPutsThemAway) {
    // `all_of` holds for an empty list, so the list is checked first.
    ASSERT_FALSE(flights.empty());
    ASSERT_NE(GameOverWnd::Instance()->AddDiamond->GetText(), "+0");
    EXPECT_TRUE(std::ranges::all_of(flights, Flies));

    const Vec3 counter = WindowManager::Instance()->TopBar->GetInChildren<UITopBar>()->diamondRes->Object().Position();
    float closest = std::numeric_limits<float>::max();
    game.WaitFor(
        "the diamonds to be put away",
        [&] {
            for (const auto& flight : flights) {
                // Keeps the smallest distance that any flight reached on any poll. Flights already
                // put away are left out, as their position no longer tells where they flew.
                if (Flies(flight)) closest = std::min(closest, glm::distance(flight->Object().Position(), counter));
            }
            return std::ranges::none_of(flights, Flies);
        },
        4);
    EXPECT_LT(closest, 80);
}

TEST_F(ResultBoard, EndsItsDiamondsFlightsWhenItHides) {
    // At least one flight must still be under way when the board is switched, or the last check
    // would hold without the switch having ended anything.
    ASSERT_TRUE(std::ranges::any_of(flights, Flies));
    WindowManager::Instance()->SwitchBoard(WndName::level);
    game.WaitForBoard(WndName::level, 1);
    EXPECT_TRUE(std::ranges::none_of(flights, Flies));
}

TEST(Crowns, FloatEachAtItsOwnMomentOfTheSwing) {
    PlayedGame game;
    game.BeginChart({});
    const auto pool = GameobjectPool::me();
    std::vector<Ref<SceneObject>> shapes;
    for (int i = 0; i < 2; ++i) {
        // Both crowns come from one template and are put at one point, so a difference between the
        // heights of their shapes can come only from the swing.
        shapes.push_back(pool->GetObject(pool->spawnItemDic.at("1501"), Vec3(0), noRotation)->Find("visible/shape"));
    }
    game.player.Wait(0.3);
    const float first = shapes[0]->LocalPosition().y;
    EXPECT_NE(first, shapes[1]->LocalPosition().y);
    game.player.Wait(0.3);
    EXPECT_NE(shapes[0]->LocalPosition().y, first);
    EXPECT_EQ(shapes[0]->Get<Animator>()->Playing(), "Anim");
}

}  // namespace
}  // namespace hm
