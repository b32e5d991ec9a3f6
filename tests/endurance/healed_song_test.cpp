/*
 * Checks that a single press of play is enough when the song has to come from the server again,
 * because its cached file is gone or because the server has published a newer copy during the
 * session. Each test brings about that state, presses play and then requires the gameplay board,
 * two requests for the song in all, and the served bytes in the cache.
 */
#include "content/resources/resource_manager.h"
#include "endurance/songs_on_a_server.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/game_manager.h"
#include "services/analytics/event_names.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

WndName Board() {
    return WindowManager::Instance()->currentBoard;
}

/// A returning player presses play on a song that only the server has, while the server is up.
class PressedOnASongOfTheServer : public SongsOnAServer {
protected:
    /// Presses play and waits until the loading board has ended: true when the song's run is ready.
    static bool PressPlay(PlayedGame& game, const SongPtr& song) {
        GameManager::Instance()->EnterGame(song, Event_Type::btn_main_play);
        // Without this wait the next one could pass at once, while the home board is still up.
        game.WaitForBoard(WndName::loading);
        game.WaitFor(
            "the loading board to end", [] { return Board() != WndName::loading; }, 60);
        return Board() == WndName::gameplay;
    }

    std::size_t Requests(const std::string& path) const { return server_.Requests("/android/" + path).size(); }
};

TEST_F(PressedOnASongOfTheServer, WhoseFileWasDeletedFromTheDeviceItIsFetchedAndPlaysOnThatPress) {
    std::string path;
    {
        // The first session fills the cache and ends, so that the second has only what is on the
        // disk.
        PlayedGame game(Installed());
        TapTheWayHome(game.player);
        const SongPtr song = PlayedGame::Songs().at(1);
        path = SongPath(song);
        // No callback is needed, as the wait below asks IsLoaded.
        ResourceManager::Instance()->LoadAudio(song->File, nullptr);
        ResourceManager::Instance()->LoadText(Const::GetNotePath(song->Note), nullptr);
        game.WaitFor("the song", [&] { return ResourceManager::Instance()->IsLoaded(song->File); });
    }
    // Only the file goes; what the game has recorded about it stays.
    fs::remove(Cached(path));

    PlayedGame game(Installed());
    TapTheWayHome(game.player);
    EXPECT_TRUE(PressPlay(game, PlayedGame::Songs().at(1)));
    // One request from the first session and one from the press.
    EXPECT_EQ(Requests(path), 2u);
    EXPECT_TRUE(ReadFile(Cached(path)) == published_.at(path));
}

TEST_F(PressedOnASongOfTheServer, ThatTheServerPublishedAnewDuringTheSessionItArrivesOnThatPress) {
    PlayedGame game(Installed());
    TapTheWayHome(game.player);
    const SongPtr song = PlayedGame::Songs().at(1);
    const std::string path = SongPath(song);

    Files files = published_;
    std::erase_if(files, [](const auto& file) { return file.first.ends_with(".ver.txt"); });
    // The bytes of another song make a copy that differs from the old one and still plays.
    files[path] = files.at(SongPath(PlayedGame::Songs().at(2)));
    for (const auto& [file, bytes] : Published(3, files))
        server_.On("/android/" + file, ScriptedServer::Reply(200, bytes));

    EXPECT_TRUE(PressPlay(game, song));
    EXPECT_EQ(Requests(path), 2u) << "the copy of the older listing, and the newer one";
    EXPECT_TRUE(ReadFile(Cached(path)) == files.at(path));
}

}  // namespace
}  // namespace hm
