#include <thread>

#include "content/resources/controlled_syncs.h"
#include "content/resources/resource_manager.h"
#include "endurance/songs_on_a_server.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/game_manager.h"
#include "screens/play/result/game_over_wnd.h"

namespace hm {
namespace {

/// The disk takes its time over a song that arrives while the player drives a run of another.
using SlowDisk = SongsOnAServer;

TEST_F(SlowDisk, ASongThatArrivesDuringARunIsSyncedWhileTheRunGoesOnAndRecordedWithoutAFrameWaiting) {
    PlayedGame game(Installed());
    TapTheWayHome(game.player);
    const SongPtr fetched = PlayedGame::Songs().at(1);
    const std::string path = SongPath(fetched);
    const std::filesystem::path songs = Cached(path).parent_path();
    server_.Hold("/android/" + path);

    std::optional<bool> arrived;
    ResourceManager::Instance()->LoadAudio(fetched->File, [&](const auto& clip) { arrived = clip != nullptr; });
    game.WaitFor("the request of the song", [&] { return !server_.Requests("/android/" + path).empty(); });
    ControlledSyncs syncs;
    syncs.Hold(songs);
    game.Load(PlayedGame::Songs().at(0));
    game.Begin();

    // The song's file comes whole during the run, and its sync is held.
    server_.Release("/android/" + path);
    game.WaitFor("the sync of the song", [&] { return syncs.Held() > 0; });
    const float heldAt = PlayedGame::Run().timer;
    game.player.Wait(1);
    EXPECT_GT(PlayedGame::Run().timer, heldAt + 0.5f) << "the run must go on while the song is synced";
    EXPECT_EQ(syncs.Held(), 1);
    EXPECT_TRUE(PlayedGame::IsPlaying());
    EXPECT_FALSE(std::filesystem::exists(Cached(path)));

    syncs.Release();
    game.WaitFor("the song to take its place", [&] { return std::filesystem::exists(Cached(path)); });
    EXPECT_EQ(arrived, std::nullopt) << "nothing is handed over during the run";

    // The pause board lets the queue go on: the song is handed over, and the version tables are saved.
    GameManager::Instance()->OnClickSetPause();
    game.WaitForBoard(WndName::pause);
    game.WaitFor("the song", [&] { return arrived.has_value(); });
    EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::pause);
    EXPECT_EQ(arrived, true);
    EXPECT_EQ(ReadFile(Cached(path)), published_.at(path));
    GameManager::Instance()->OnClickResume();
    game.WaitFor("the run to go on", PlayedGame::IsPlaying);
    GameOverWnd::Instance()->CallGameOverPanel();
    TapTheWayHome(game.player);

    // Neither the song nor the tables that record it were synced by a frame.
    const auto synced = syncs.Under(Cached(""));
    EXPECT_FALSE(syncs.Under(songs).empty());
    EXPECT_TRUE(std::ranges::any_of(synced, [](const auto& sync) { return sync.path.filename() == "vercache"; }));
    for (const auto& sync : synced) EXPECT_NE(sync.thread, std::this_thread::get_id()) << sync.path;
}

}  // namespace
}  // namespace hm
