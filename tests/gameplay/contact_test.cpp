// The car's reactions to tagged triggers. The game's own items carry none, so these tests add them.

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "framework/pools/gameobject_pool.h"
#include "gameplay/items/note_item.h"
#include "gameplay/road/data_manager1.h"
#include "gameplay/road/road_follower.h"
#include "gameplay/road/spaw_spline.h"
#include "played_game.h"

namespace hm {
namespace {

// Starts each test on a chart without rows, so points, combo and crashes come from the added
// triggers alone.
class Contact : public testing::Test {
protected:
    Contact() { game.BeginChart({}); }

    /// Puts a pooled item with such a trigger at the car, and runs until they have touched.
    Ref<SceneObject> Touch(const char* tag, float jumpMilliseconds = 0) {
        const auto pool = GameobjectPool::me();
        const auto item = pool->GetObject(pool->spawnItemDic.at("1301"), game.Run().car->Position(), noRotation);
        item->Get<NoteItem>()->jumpDuration = jumpMilliseconds;
        // A pooled item may be handed out again with the trigger of an earlier call still on it,
        // so that one is destroyed first.
        DestroyImmediate(trigger_);
        trigger_ = item->CreateChild("trigger");
        trigger_->tag = tag;
        const auto box = trigger_->Add<BoxCollider>();
        box->isTrigger = true;
        // Large enough to enclose the spot where both the item and the car are, so they touch
        // within the short wait below.
        box->size = Vec3(4);
        game.player.Wait(0.05);
        return item;
    }

    PlayedGame game;

private:
    Ref<SceneObject> trigger_;
};

TEST_F(Contact, CollectsNotesAndRewardsAndMissesOnLeavingAMissTrigger) {
    const PlayerController& run = game.Run();
    // The car has no reaction to this tag, so the item stays. The others vanish because they were
    // collected.
    EXPECT_TRUE(Touch("Scenery")->IsActive());
    EXPECT_FALSE(Touch("Note")->IsActive());
    EXPECT_FALSE(Touch("Note")->IsActive());
    EXPECT_FALSE(Touch("Reward")->IsActive());
    // The second note brings 10 instead of 8 because the combo has grown; the reward adds 50.
    EXPECT_EQ(run.score, 8 + 10 + 50);

    const auto missed = Touch("checkMiss");
    // Being inside the trigger costs nothing yet. The miss counts when the car leaves, and the
    // item goes at the same time.
    EXPECT_EQ(run.currentCombe, 2);
    game.WaitFor(
        "the car to leave it", [&] { return !missed->IsActive(); }, 1);
    EXPECT_EQ(run.currentCombe, 0);
}

TEST_F(Contact, AnObstacleCrashesDespiteAShieldAndCostsNoScore) {
    PlayerController& run = game.Run();
    // Both values are set so that a loss would show. A spike from the chart would take the shield
    // first, and a crash there costs 100 points.
    run.ShieldNumber = 1;
    run.score = 300;
    EXPECT_FALSE(Touch("Obstacle")->IsActive());
    game.WaitForBoard(WndName::gameRevive, 1);
    EXPECT_EQ(run.ShieldNumber, 1);
    EXPECT_EQ(run.score, 300);
}

TEST_F(Contact, ASmallJumpHopsAndABigOneLeapsToTheNextPiece) {
    const PlayerController& run = game.Run();
    Touch("SmallJump", 600);
    // With the 0.05 seconds in Touch this makes 0.3, the middle of the 600 millisecond jump and so
    // its highest point. Half a second later the car is down.
    game.player.Wait(0.25);
    EXPECT_NEAR(run.car->LocalPosition().y, 0.6, 0.05);
    game.player.Wait(0.5);
    EXPECT_EQ(run.car->LocalPosition().y, 0);

    Touch("BigJump");
    // The car is off the road while it leaps, and following starts again on landing, near the
    // first point of the new piece.
    EXPECT_FALSE(run.sf->follow);
    game.WaitFor(
        "the landing", [&] { return run.sf->follow; }, 1.1);
    const SpawSpline& road = *SpawSpline::Instance();
    EXPECT_LT(glm::distance(run.Object().Position(), road.allSplines.at(road.currentSpline)->Point(0).position), 0.5);
    EXPECT_EQ(run.score, 100);
}

TEST_F(Contact, TriggersStartTheSongAndFinishTheRun) {
    // The song is loaded but silent after BeginChart, so only the trigger can have started it.
    const auto song = DataManager1::Instance()->GetCurrentAudioClip();
    EXPECT_FALSE(song->IsPlaying());
    Touch("PlayBGSound");
    EXPECT_TRUE(song->IsPlaying());

    Touch("OverFlag");
    EXPECT_FALSE(game.IsPlaying());
    // Play stops at the touch, but the board may take another second to open.
    game.WaitForBoard(WndName::gameOver, 1.1);
}

}  // namespace
}  // namespace hm
