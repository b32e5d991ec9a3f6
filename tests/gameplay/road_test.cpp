/*
 * Tests how a song's length, jumps and rows become roads and items. The fixture builds a scene
 * with a real builder and spawner but switches off the player, the follower and the game flow, so
 * nothing moves unless a test moves it. Build hands the rows to the spawner and lays the roads,
 * and PlaceRowsDueAt then sets the timer and places what is due. Lengths and positions are checked
 * as seconds multiplied by the follower's speed.
 */
#include <gmock/gmock.h>

#include "data/songs/note_data.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/world.h"
#include "framework/pools/gameobject_pool.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/data_manager1.h"
#include "gameplay/road/spaw_spline.h"
#include "gameplay/road/spawn_node.h"
#include "gameplay/scenery/scenery_colors.h"
#include "scenes/tracks/item_templates.h"
#include "scenes/tracks/road_templates.h"
#include "support/test_app.h"

namespace hm {
namespace {

using testing::ElementsAre;

TEST(RoadPlan, RefusesRecordsThatNoRoadFits) {
    // Each refused case breaks one rule: a readable length of sensible size, readable jumps, a
    // flight for each jump, no zero flight, rising order, no overlap, and jumps within the song.
    // In the overlap case the first flight lasts from 20000 to 21000, but the second jump comes at
    // 20500. A lone "0" for jumps and flights means that there are none.
    const struct {
        const char *song, *jumps, *flights;
        bool usable;
    } cases[] = {
        {"100000", "0", "0", true},
        {"100000", "20000,40000", "1000,2000", true},
        {"", "0", "0", false},
        {"1e30", "0", "0", false},
        {"100000", "20000,x", "1000,1000", false},
        {"100000", "20000,40000", "1000", false},
        {"100000", "20000", "0", false},
        {"100000", "40000,20000", "1000,1000", false},
        {"100000", "20000,20500", "1000,1000", false},
        {"100000", "120000", "1000", false},
    };
    for (const auto& [song, jumps, flights, usable] : cases) {
        EXPECT_EQ(RoadPlan::Parse(song, jumps, flights).has_value(), usable) << song << " " << jumps << " " << flights;
    }
}

// The codes fill the lanes from Line1 to Line5, and codes left out of the braces become 0, an
// empty lane.
NoteData Row(int milliseconds, std::array<int, 5> codes, int raised = 0) {
    return {milliseconds, 0, raised, 0, codes[0], codes[1], codes[2], codes[3], codes[4]};
}

/// The shipped pieces and items around a builder and a spawner. The test itself plays the player and the game flow.
class RoadTest : public testing::Test {
protected:
    static constexpr float speed = 20;

    // app is declared first, so the engine is up before this body runs. The templates are
    // registered before the scene loads, and loading calls BuildScene, which fills in the
    // fixture's fields.
    RoadTest() {
        GameManager::Instance()->SetEnabled(false);
        GameManager::Instance()->isAutoDrive = false;
        RegisterRoadTemplates();
        RegisterItemTemplates();
        Global<SceneManager>().Register("Road", [this](Scene& scene) { BuildScene(scene); });
        Global<SceneManager>().LoadNow("Road");
        app.RunFrames();
    }

    void BuildScene(Scene& scene) {
        player = scene.Create("Player")->Add<PlayerController>();
        // Switched off so that the timer holds the value a test gives it; the follower likewise
        // moves only when told.
        player->SetEnabled(false);
        follower = player->Object().Add<RoadFollower>();
        follower->SetEnabled(false);
        follower->followSpeed = speed;

        scene.Create("SoundEffect")->Add<AudioSource>();
        scene.Create("Data")->Add<DataManager1>();
        scene.Create("Pool")->Add<GameobjectPool>();
        const auto track = Art::Track::Sunset;
        builder = BuildRoadBuilder(scene, track, Art::BuildTrack(*scene.Create("Scenery"), track));
        builder->follower = follower;
        spawner = scene.Create("Spawner")->Add<SpawnNode>();
        spawner->sf = follower;
        spawner->noteContent = scene.Create("Items");
    }

    // The rows go in before the roads are laid, because laying them also sets the finish flag and
    // CompleteTime, which depend on whether there are rows.
    void Build(const RoadPlan& plan, SpawnNode::Rows rows = {}) {
        spawner->currentNoteDataArray = std::make_shared<SpawnNode::Rows>(std::move(rows));
        builder->NewInitSpline(plan);
    }

    // Needs a Build first, since it reads the rows that Build stored.
    void PlaceRowsDueAt(float timer) {
        player->timer = timer;
        spawner->spawnItem(*spawner->currentNoteDataArray);
    }

    // Roads run towards positive x, so sorting by x gives the order in which the car meets the
    // items. Inactive children are left out, and the stable sort keeps items at the same x in
    // child order.
    std::vector<Ref<SceneObject>> OnRoad(std::string_view name) const {
        auto items = spawner->noteContent->Children();
        std::erase_if(items, [&](const auto& item) { return !item->IsActive() || item->Name() != name; });
        std::ranges::stable_sort(items, {}, [](const auto& item) { return item->Position().x; });
        return items;
    }

    // The seconds count from the start of that road, not of the song. Road 0 begins 2 seconds
    // before the song does, so a row at 5.5 s lies at 7.5.
    Vec3 PointOn(int road, double seconds) const {
        const SplineContainer& spline = *builder->ToOneList.at(road);
        return spline.Evaluate(spline.Travel(0, seconds * speed)).position;
    }

    TestApp app;
    Ref<PlayerController> player;
    Ref<RoadFollower> follower;
    Ref<SpawSpline> builder;
    Ref<SpawnNode> spawner;
};

TEST_F(RoadTest, EachRoadEndsAtItsJumpAndTheNextBeginsAcrossAGap) {
    Build({100, {20, 40, 43}, {1, 2, 1}});

    const auto& roads = builder->ToOneList;
    ASSERT_EQ(roads.size(), 4u);
    // The first road has 2 seconds of run-up before the 20 s to its jump, and runs on for 0.03 s
    // more. The middle ones last from landing to the next jump: 40 - 20 - 1 = 19 and 43 - 40 - 2 =
    // 1.
    EXPECT_NEAR(roads[0]->Length(), speed * 22.03, 0.02);
    EXPECT_NEAR(roads[1]->Length(), speed * 19, 0.02);
    EXPECT_NEAR(roads[2]->Length(), speed * 1, 0.02);
    // 57 is the time from the last jump to the end of the song, 100 - 43, and at least 100 units
    // of road follow.
    EXPECT_GE(roads[3]->Length(), speed * 57 + 100);
    for (std::size_t i = 1; i < roads.size(); ++i) {
        // Across each jump the next road starts 10 units further on and 0.4 lower, whatever the
        // flight time.
        const Vec3 gap = roads[i]->Point(0).position - roads[i - 1]->LastPoint().position;
        EXPECT_LT(glm::distance(gap, Vec3(10, -0.4f, 0)), 0.001f) << i;
    }
}

// Walks each road in steps of half a unit at nine speeds from 10 to 22. The first check keeps the
// road within 10 degrees of straight ahead; the second limits the turn in each step, with the up
// axis included so that a sudden roll is caught too.
TEST_F(RoadTest, NeverKinksOrTurnsBack) {
    for (follower->followSpeed = 10; follower->followSpeed <= 22; follower->followSpeed += 1.5f) {
        Build({300, {31, 77.7f, 190}, {1, 1.5f, 2}});
        for (const auto& road : builder->ToOneList) {
            SplineSample previous = road->Evaluate(0);
            while (previous.percent < 1) {
                const SplineSample next = road->Evaluate(road->Travel(previous.percent, 0.5));
                ASSERT_LT(AngleBetween(next.rotation * worldForward, worldRight), 10) << next.position.x;
                for (const Vec3& axis : {worldForward, worldUp}) {
                    ASSERT_LT(AngleBetween(next.rotation * axis, previous.rotation * axis), 0.75f) << next.position.x;
                }
                previous = next;
            }
        }
    }
}

// The second build uses another speed, so its roads differ in length from the first. The old roads
// are copied beforehand, because the builder's list is replaced and they could not be checked
// afterwards.
TEST_F(RoadTest, ARebuildLeavesOneRoadAndOneFlag) {
    const SpawnNode::Rows rows{Row(1000, {0, 0, 1101, 0, 0})};
    Build({60, {20}, {1}}, rows);
    const auto oldRoads = builder->ToOneList;
    follower->followSpeed = 12;
    Build({60, {20}, {1}}, rows);
    builder->ClearTempScList();
    app.RunSeconds(0.1);

    for (const auto& road : oldRoads) EXPECT_FALSE(road->Object().IsActive());
    for (const auto& road : builder->ToOneList) EXPECT_TRUE(road->Object().Get<MeshRenderer>()->mesh);
    EXPECT_EQ(follower->spline, builder->ToOneList[0]);
    EXPECT_EQ(OnRoad("Flag").size(), 1u);
    EXPECT_EQ(spawner->CompleteTime, 60);
}

TEST_F(RoadTest, AChartWithoutRowsHasNoFinish) {
    Build({60});
    EXPECT_TRUE(OnRoad("Flag").empty());
    EXPECT_EQ(spawner->CompleteTime, 0);
}

TEST_F(RoadTest, RowsComeThreeSecondsAheadAndLeaveOutEveryFlightBeforeThem) {
    const std::array<int, 5> note{0, 0, 1101, 0, 0};
    Build({100, {20, 40, 45}, {1, 2, 1}}, {Row(5500, note), Row(5501, note), Row(22000, note), Row(50000, note)});

    // With a lead of 3 s the limit is 7.5 s, exactly where the row at 5500 ms lies after the 2 s
    // of run-up. The row at 5501 ms is just past it.
    PlaceRowsDueAt(4.5f);
    EXPECT_EQ(spawner->loadedItem, 0);
    PlaceRowsDueAt(50);
    const auto notes = OnRoad("1101");
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_LT(glm::distance(notes[0]->Position(), PointOn(0, 7.5)), 0.05f);
    // The row at 22 s comes 1 s after the landing at 21 s, less the 0.03 s by which the first road
    // is longer. The last row follows the landing at 46 s in the same way: 4 - 0.03 = 3.97.
    EXPECT_LT(glm::distance(notes[2]->Position(), PointOn(1, 0.97)), 0.05f);
    EXPECT_LT(glm::distance(notes[3]->Position(), PointOn(3, 3.97)), 0.05f) << "two jumps since the row before";
}

TEST_F(RoadTest, PlacesARowByLaneAndKind) {
    Build({60}, {Row(1000, {1101, 1999, 1503, 2601, 1201}), Row(2000, {0, 0, 0, 1501, 0}, 1)});
    PlaceRowsDueAt(2);
    const auto bodyOf = [&](const char* name) { return OnRoad(name).at(0)->Child(0)->LocalPosition(); };

    // Checked before any frame runs: the note starts half a unit above its resting height of 0.14
    // and has come down after 0.35 s.
    EXPECT_LT(glm::distance(bodyOf("1101"), Vec3(-0.65f, 0.64f, 0)), 0.001f);
    app.RunSeconds(0.35);
    EXPECT_FLOAT_EQ(bodyOf("1101").y, 0.14f);
    EXPECT_TRUE(app.Logged("1999")) << "a code without a template is skipped, and the row goes on";
    EXPECT_FLOAT_EQ(bodyOf("1503").y, 0.1f);
    EXPECT_THAT(OnRoad("1201"), testing::IsEmpty()) << "a drift ends its row";
    EXPECT_FLOAT_EQ(bodyOf("1501").y, 0.6f);
    // Only the 1501 of the second row is queued: its lane counts from zero, so Line4 gives 3, and
    // true records that the row is raised.
    EXPECT_THAT(spawner->trophyPosQue, ElementsAre(3));
    EXPECT_THAT(spawner->trophyHeightQue, ElementsAre(true));
}

// The first two rows are joined by one line. The 1101 at 1000 ms breaks the chain, so the row at
// 1500 ms has nothing to link to.
TEST_F(RoadTest, LinksChainedItemsUntilAnotherItemComesAndMakesNoObjectForIt) {
    const std::array<int, 5> chained{0, 0, 1701, 0, 0};
    Build({60}, {Row(0, chained), Row(500, chained), Row(1000, {1101}), Row(1500, chained)});
    // Counted after Build, so that only objects made while placing rows would show up.
    const int made = Global<World>().ObjectsCreated();
    PlaceRowsDueAt(2);

    ASSERT_EQ(OnRoad("line").size(), 1u);
    // The rows are 0.5 s apart, which is 10 units at speed 20, the length at which the line's
    // scale is 1.
    EXPECT_NEAR(OnRoad("line")[0]->LocalScale().x, 1, 0.01f);
    EXPECT_EQ(Global<World>().ObjectsCreated(), made);
}

TEST_F(RoadTest, TheEndOfARoadStopsOnlyARunThatHasFinished) {
    Build({60, {5}, {1}});
    builder->BeginGame();
    // The finished case comes last because it ends the run. Moving by 10,000 units goes past the
    // end of the whole course, and resetting the percent lets each pass start over.
    for (const bool finished : {false, false, true}) {
        player->isOver = finished;
        follower->ResetOnlyPercent();
        follower->Move(10'000);
        EXPECT_EQ(GameManager::Instance()->IsPlaying, !finished);
    }
}

TEST_F(RoadTest, AColourIdOutsideAListChangesNothing) {
    const Ref<SceneObject> object = SceneObject::Create("Mountain");
    const MaterialPtr material = Material::Create("Car_shan_02");
    object->Add<MeshRenderer>(nullptr, material);
    object->Add<Mountain>();
    const auto moods = object->Add<ChangeSceneColor>();
    moods->roadMaterial = material;
    moods->roadTextures = {Texture::FromPicture({1, 1}), Texture::FromPicture({1, 1})};
    app.RunFrames();

    // Ids count from 1, so 2 picks the second texture. It has to come first: the ids after it are
    // outside the list and must leave its texture and colour in place.
    for (const int id : {2, 0, 4, -1}) {
        builder->ChangeMountainAndRoadColor(id);
        EXPECT_EQ(material->MainTexture(), moods->roadTextures[1]) << id;
        EXPECT_EQ(material->GetColor("_Color"), Color::FromBytes(144, 52, 144)) << id;
    }
}

}  // namespace
}  // namespace hm
