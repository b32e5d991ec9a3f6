// The game flow: which song follows the current one, which track a song is played on, and the pause.

#include "engine/core/message_bus.h"
#include "engine/core/time.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/flow/song_choice.h"
#include "gameplay/road/item_code.h"
#include "played_game.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

// Tries the choice of songs on made-up lists, so the result depends only on sort numbers, unlock
// types and the order in the list.
class SongChoice : public testing::Test {
protected:
    /// `lock` is the table's unlock type: 0 open, 1 diamonds, 2 an advertisement.
    static SongPtr Song(int sortId, const char* lock, bool unlocked) {
        auto song = std::make_shared<SongLevelData>();
        // Sort number 4 gives the id 9004. Two songs with the same sort number would share an id.
        song->SongId = 9000 + sortId;
        song->SortId = sortId;
        song->UnlockType = lock;
        song->SetIsUnLock(unlocked ? 1 : 0);
        return song;
    }

    PlayedGame game;  // For the stored unlocks.
};

TEST_F(SongChoice, TheNextSongIsTheFirstInListOrderThatSortsAfterTheCurrentOne) {
    const SongPtr third = Song(3, "0", true), first = Song(1, "0", true), fifth = Song(5, "0", true);
    const SongPtr adSong = Song(4, "2", false), diamondSong = Song(2, "1", false);
    // The list is deliberately out of order, with sort numbers 3, 1, 5, 4, 2, to tell the first
    // match in the list from the nearest sort number.
    const std::vector songs{third, first, fifth, adSong, diamondSong};

    // The last argument asks for unlocked songs only. After sort number 1 the list offers 3 first,
    // although 5 and 4 sort later too.
    EXPECT_EQ(NextSong(songs, first, true), third);
    EXPECT_EQ(NextSong(songs, fifth, true), third) << "after the last comes the first unlocked song";
    EXPECT_EQ(NextSong(songs, first, false), adSong) << "locked advertisement songs come before unlocked ones";
    adSong->SetIsUnLock(1);
    // With the advertisement song unlocked, the diamond song is the only locked one left. It is
    // chosen after song 1, and also after song 5, although it sorts before that.
    EXPECT_EQ(NextSong(songs, first, false), diamondSong);
    EXPECT_EQ(NextSong(songs, fifth, false), diamondSong);

    const std::vector locked{Song(7, "1", false), Song(6, "2", false)};
    // The song with sort number 7 wins over 6 because it stands first in the list.
    EXPECT_EQ(NextSong(locked, first, true), locked.front()) << "with nothing unlocked, the list's first";
    EXPECT_EQ(NextSong({}, first, true), nullptr);
}

TEST_F(SongChoice, TheCycleLeavesOutTheFirstSongAndTheCurrentOne) {
    const SongPtr adSong = Song(4, "2", false);
    const std::vector songs{Song(1, "0", true), Song(2, "0", true), Song(3, "0", true), adSong};
    int turn = -1;
    EXPECT_EQ(CycleSong(songs, songs[1]->SongId, turn), adSong);
    // A locked advertisement song is offered again on every turn until it is unlocked.
    EXPECT_EQ(CycleSong(songs, songs[1]->SongId, turn), adSong);

    adSong->SetIsUnLock(1);
    // The caller keeps the place in the cycle; CycleSong advances it through this variable, and -1
    // starts from the beginning.
    turn = -1;
    std::vector<SongPtr> cycle;
    for (int i = 0; i < 3; ++i) cycle.push_back(CycleSong(songs, songs[1]->SongId, turn));
    // Songs 1 and 2 are left out as the first and the current one, so two remain and the third
    // turn comes back to the start.
    EXPECT_EQ(cycle, (std::vector{songs[2], adSong, songs[2]}));
}

TEST_F(SongChoice, TheSceneIdChoosesTheTrack) {
    // The id 2010 has no track of its own and falls back to Demo, but is still kept as the scene
    // id.
    const std::pair<const char*, const char*> cases[] = {
        {"2001", "Demo"}, {"2002", "Demo_01"}, {"2003", "Demo_02"}, {"2010", "Demo"}};
    for (const auto& [sceneId, track] : cases) {
        // A copy, so that changing the scene leaves the song in the game's own list as it was.
        auto song = std::make_shared<SongLevelData>(*game.Songs().front());
        song->Scene = sceneId;
        GameManager::Instance()->EnterGame(song, Event_Type::btn_main_play);
        EXPECT_EQ(LevelManager::Instance()->currentLevelName, track) << sceneId;
        EXPECT_EQ(GameManager::Instance()->sceneID, std::stoi(sceneId));
    }
}

TEST(GameFlow, OnlySetPauseKeepsThePauseFlagAndUnloadingTheLevelClearsIt) {
    PlayedGame game;
    // The only note is a minute away, so nothing in the chart can interfere with the pause.
    game.BeginChart({{.StartTime = 60'000, .Line3 = ItemCode::note}});
    const auto flow = GameManager::Instance();
    int pauses = 0;
    flow->OnGamePause.Connect(flow, [&] { ++pauses; });

    // The message opens the board and stops time, but does not set the flag. SetPause(false)
    // therefore finds the state it asks for and leaves the board open.
    MessageBus::Send({"GAME_PAUSE"});
    EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::pause);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(flow->IsPlaying);
    EXPECT_FALSE(flow->Paused());
    flow->SetPause(false);
    EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::pause) << "the same state changes nothing";

    flow->SetPause(true);
    flow->SetPause(true);
    EXPECT_TRUE(flow->Paused());
    // Neither the message nor the repeated call has raised the event; only the change from false
    // to true has.
    EXPECT_EQ(pauses, 1);
    LevelManager::Instance()->UnloadLoadedLevel();
    EXPECT_FALSE(flow->Paused());
    // Unloading must also let time run again, or the next level would start frozen.
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace hm
