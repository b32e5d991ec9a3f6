#include <csignal>

#include <unistd.h>

#include "content/resources/controlled_syncs.h"
#include "content/resources/resmgr_native.h"
#include "content/resources/resource_manager.h"
#include "endurance/songs_on_a_server.h"

namespace hm {
namespace {

/// The game is killed just after it has handed a song over, while the tables that record it are still being synced.
class KilledAfterTheHandOver : public SongsOnAServer {
protected:
    /// In a process of its own: starts the game, asks with `fetch` for the song at `index`, and is killed once the
    /// song has been handed over and the sync of the tables held.
    void FetchAndBeKilled(std::size_t index,
                          const std::function<void(const SongPtr&, std::function<void(bool)>)>& fetch) {
        ASSERT_TRUE(KilledInItsSession([&] {
            PlayedGame game(Installed());
            TapTheWayHome(game.player);
            ControlledSyncs syncs;
            syncs.HoldFilesIn(Cached(""));
            std::optional<bool> arrived;
            fetch(PlayedGame::Songs().at(index), [&](bool success) { arrived = success; });
            game.WaitFor("the song", [&] { return arrived.has_value(); });
            game.WaitFor("the sync of the tables", [&] { return syncs.Held() > 0; });
            if (arrived == true) kill(getpid(), SIGKILL);
            fmt::print(stderr, "the song did not arrive\n");
        }));
    }

    /// Starts without a server and plays the song at `index`: true when its clip arrives and its file is the one that
    /// the server last served.
    bool PlaysOffline(std::size_t index, const Files& served) {
        GameSetup setup = Installed();
        setup.settings.resourceServerUrl.clear();
        PlayedGame game(setup);
        TapTheWayHome(game.player);
        const SongPtr song = PlayedGame::Songs().at(index);
        std::optional<bool> played;
        ResourceManager::Instance()->LoadAudio(song->File, [&](const auto& clip) { played = clip != nullptr; });
        game.WaitFor("the song", [&] { return played.has_value(); });
        EXPECT_TRUE(ReadFile(Cached(SongPath(song))) == served.at(SongPath(song))) << "the file in the cache";
        return played == true;
    }

    static void LoadAudio(const SongPtr& song, std::function<void(bool)> onFinish) {
        ResourceManager::Instance()->LoadAudio(song->File, [=](const auto& clip) { onFinish(clip != nullptr); });
    }
};

TEST_F(KilledAfterTheHandOver, ANewSongPlaysOfflineAtTheNextStart) {
    FetchAndBeKilled(1, LoadAudio);
    EXPECT_TRUE(PlaysOffline(1, published_));
}

TEST_F(KilledAfterTheHandOver, ARenewedSongKeepsItsNewCopyAndPlaysOfflineAtTheNextStart) {
    std::string path;
    {
        PlayedGame game(Installed());
        TapTheWayHome(game.player);
        path = SongPath(PlayedGame::Songs().at(1));
        std::optional<bool> arrived;
        LoadAudio(PlayedGame::Songs().at(1), [&](bool success) { arrived = success; });
        game.WaitFor("the song", [&] { return arrived.has_value(); });
        ASSERT_EQ(arrived, true);
    }
    // The server publishes a newer copy of the song.
    Files files = published_;
    std::erase_if(files, [](const auto& file) { return file.first.ends_with(".ver.txt"); });
    files[path] += "and a newer ending";
    for (const auto& [file, bytes] : Published(3, files))
        server_.On("/android/" + file, ScriptedServer::Reply(200, bytes));

    FetchAndBeKilled(1, [&](const SongPtr&, std::function<void(bool)> onFinish) {
        const std::string name = path.substr(path.find('/') + 1);
        ResmgrNative::Instance().Download("resources", name,
                                          [=](ResInfo&, const ResourceError& error) { onFinish(!error); });
    });
    EXPECT_TRUE(PlaysOffline(1, files));
}

}  // namespace
}  // namespace hm
