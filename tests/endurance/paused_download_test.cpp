#include "content/resources/resource_manager.h"
#include "endurance/songs_on_a_server.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "gameplay/flow/game_manager.h"
#include "screens/play/result/game_over_wnd.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

/// The server sends the start of one song's file and then nothing more, while the player pauses a run of another.
using StalledDownload = SongsOnAServer;

TEST_F(StalledDownload, IsGivenUpInTimeWhileThePauseBoardIsHeldAndFetchedWholeAfterTheRun) {
    PlayedGame game(Installed());
    TapTheWayHome(game.player);
    const SongPtr played = PlayedGame::Songs().at(0);
    const SongPtr stalled = PlayedGame::Songs().at(1);
    const std::string path = SongPath(stalled);
    const std::string& bytes = published_.at(path);
    server_.On("/android/" + path, ScriptedServer::CutOff(bytes, 1000, true));

    // The audio of a song is fetched before it is asked for, as the offer of a free song does, and comes to a halt.
    std::optional<bool> arrived;
    ResourceManager::Instance()->LoadAudio(stalled->File, [&](const auto& clip) { arrived = clip != nullptr; });
    game.WaitFor("the request of the stalled song", [&] { return !server_.Requests("/android/" + path).empty(); });
    const double lastByte = Time::Real();

    game.Load(played);
    game.Begin();
    // The queue stands still while the run shows, so only the request's own limits count the time until the pause.
    game.player.Wait(5);
    GameManager::Instance()->OnClickSetPause();
    game.WaitForBoard(WndName::pause);
    ASSERT_EQ(arrived, std::nullopt) << "the request must still be open when the game pauses";
    EXPECT_EQ(Time::Scale(), 0);

    // Held far past the limit on time without a byte, which runs on the real clock.
    game.WaitFor(
        "the stalled song to be given up", [&] { return arrived.has_value(); }, 40);
    const double givenUp = Time::Real();
    EXPECT_EQ(arrived, false);
    EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::pause);
    EXPECT_GE(givenUp - lastByte, WebRequest::stallSeconds);
    EXPECT_LE(givenUp - lastByte, WebRequest::stallSeconds + 2);
    EXPECT_FALSE(fs::exists(Cached(path))) << "the first bytes must not pass for the song";
    EXPECT_EQ(fs::file_size(Cached(path + ".temp")), 1000u) << "they are kept to be resumed";

    GameManager::Instance()->OnClickResume();
    game.WaitFor("the run to go on", PlayedGame::IsPlaying);
    GameOverWnd::Instance()->CallGameOverPanel();
    TapTheWayHome(game.player);

    // After the run the queue goes on, and the song arrives whole from a server that answers.
    server_.On("/android/" + path, ScriptedServer::Reply(200, bytes));
    arrived.reset();
    ResourceManager::Instance()->LoadAudio(stalled->File, [&](const auto& clip) { arrived = clip != nullptr; });
    game.WaitFor("the song to arrive", [&] { return arrived.has_value(); });
    EXPECT_EQ(arrived, true);
    EXPECT_EQ(ReadFile(Cached(path)), bytes);
    EXPECT_FALSE(fs::exists(Cached(path + ".temp")));

    // The next session plays it from the cache.
    const std::size_t asked = server_.Requests("/android/" + path).size();
    game.player.Restart();
    TapTheWayHome(game.player);
    arrived.reset();
    ResourceManager::Instance()->LoadAudio(stalled->File, [&](const auto& clip) { arrived = clip != nullptr; });
    game.WaitFor("the cached song", [&] { return arrived.has_value(); });
    EXPECT_EQ(arrived, true);
    EXPECT_EQ(server_.Requests("/android/" + path).size(), asked);
}

}  // namespace
}  // namespace hm
