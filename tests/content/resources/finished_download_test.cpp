#include <cerrno>
#include <thread>

#include "content/resources/controlled_syncs.h"
#include "content/resources/download_signals.h"
#include "engine/audio/audio_clip.h"
#include "engine/storage/files.h"
#include "resource_fixture.h"
#include "support/audio_files.h"
#include "support/nginx_server.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

constexpr char songPath[] = "resources/Songs/2001.mp3";
constexpr char partialPath[] = "resources/Songs/2001.mp3.temp";

/// A song that only the server has, and a disk whose syncs the test controls.
class FinishedDownload : public ResourceFixture {
protected:
    FinishedDownload() {
        WriteAudioFile(app.DataFolder() / "song.mp3", Tone(2));
        song = ReadFile(app.DataFolder() / "song.mp3").value();
        Files files = builtIn;
        files[songPath] = song;
        for (const auto& [path, bytes] : Published(11, files)) {
            nginx.Put("android/" + path, bytes);
        }
        StartUp(nginx.Url());
    }

    fs::path Song() const { return Cache() / songPath; }
    fs::path Partial() const { return Cache() / partialPath; }
    fs::path Songs() const { return Song().parent_path(); }
    std::size_t SongRequests() const {
        const auto requests = nginx.Requests();
        return std::ranges::count_if(requests, [](const auto& line) { return line.find("2001.mp3") != line.npos; });
    }

    /// Asks for the song and waits until the sync of its file is held.
    void LoadWhileTheSyncIsHeld(std::optional<std::shared_ptr<AudioClip>>& clip, ProgressCallback onProgress = {}) {
        syncs.Hold(Songs());
        Manager().LoadAudio(
            "2001", [&clip](const auto& loaded) { clip = loaded; }, std::move(onProgress));
        ASSERT_TRUE(app.AwaitInRealTime([&] { return syncs.Held() > 0; }, 20)) << "the sync holds a frame";
    }

    NginxServer nginx;
    std::string song;
    ControlledSyncs syncs;
};

TEST_F(FinishedDownload, AFileInItsPlaceIsTakenThoughItsFolderCannotBeSynced) {
    syncs.Fail(Songs(), EIO);
    ASSERT_NE(Audio("2001"), nullptr);
    EXPECT_EQ(ReadFile(Song()), song);
    const std::string failure = std::error_code(EIO, std::generic_category()).message();
    EXPECT_TRUE(app.Logged("Cannot sync the folder " + Songs().string() + ": " + failure));

    // The cache's table knows the copy, so the next session plays it without the server.
    StartUp();
    EXPECT_NE(Audio("Songs/2001.mp3"), nullptr);
    EXPECT_EQ(SongRequests(), 1u);
}

TEST_F(FinishedDownload, FramesGoOnWhileTheFileIsSyncedAndTheRequestEndsWhenItIsInPlace) {
    std::optional<std::shared_ptr<AudioClip>> clip;
    LoadWhileTheSyncIsHeld(clip);
    app.RunFrames(30);
    EXPECT_EQ(syncs.Held(), 1);
    EXPECT_EQ(clip, std::nullopt) << "the request is not done before its file is in place";
    EXPECT_FALSE(fs::exists(Song()));

    syncs.Release();
    Drain();
    ASSERT_TRUE(clip.has_value());
    EXPECT_NE(*clip, nullptr);
    EXPECT_EQ(ReadFile(Song()), song);
    const auto synced = syncs.Under(Songs());
    ASSERT_EQ(synced.size(), 2u) << "the file, and then its folder";
    for (const auto& sync : synced) EXPECT_NE(sync.thread, std::this_thread::get_id()) << sync.path;
}

TEST_F(FinishedDownload, ADownloadAbortedWhileItsFileIsSyncedLeavesItWholeInPlace) {
    std::optional<std::shared_ptr<AudioClip>> clip;
    LoadWhileTheSyncIsHeld(clip, [](float, const std::string&) {});
    DownloadSignals::Instance().isEnteringGame = [] { return true; };
    app.RunFrames();
    DownloadSignals::Instance().isEnteringGame = nullptr;
    EXPECT_EQ(clip, std::shared_ptr<AudioClip>()) << "the game's entry gives up the download";

    syncs.Release();
    ASSERT_TRUE(app.AwaitInRealTime([&] { return syncs.Under(Songs()).size() == 2; }, 20)) << "the folder's sync";
    EXPECT_EQ(ReadFile(Song()), song);
    EXPECT_FALSE(fs::exists(Partial()));

    // Nothing recorded the copy, so it is fetched again.
    EXPECT_NE(Audio("2001"), nullptr);
    EXPECT_EQ(SongRequests(), 2u);
}

}  // namespace
}  // namespace hm
