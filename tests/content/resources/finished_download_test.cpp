#include <cerrno>
#include <thread>

#include "content/resources/controlled_syncs.h"
#include "content/resources/download_signals.h"
#include "content/resources/resmgr_native.h"
#include "engine/audio/audio_clip.h"
#include "engine/storage/digest.h"
#include "engine/storage/files.h"
#include "resource_fixture.h"
#include "support/audio_files.h"
#include "support/nginx_server.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char songPath[] = "resources/Songs/2001.mp3";
constexpr char partialPath[] = "resources/Songs/2001.mp3.temp";

/// A song that only the server has, and a disk whose syncs the test controls.
class FinishedDownload : public ResourceFixture {
protected:
    FinishedDownload() {
        WriteAudioFile(app.DataFolder() / "song.mp3", Tone(2));
        song = ReadFile(app.DataFolder() / "song.mp3").value();
        Publish(11, song);
        StartUp(nginx.Url());
    }

    /// The server's content at that version, with this copy of the song.
    void Publish(int version, const std::string& songBytes) {
        Files files = builtIn;
        files[songPath] = songBytes;
        for (const auto& [path, bytes] : Published(version, files)) nginx.Put("android/" + path, bytes);
    }

    fs::path Song() const { return Cache() / songPath; }
    fs::path Partial() const { return Cache() / partialPath; }
    fs::path Songs() const { return Song().parent_path(); }
    std::size_t SongRequests() const {
        const auto requests = nginx.Requests();
        return std::ranges::count_if(requests, [](const auto& line) { return line.find("2001.mp3") != line.npos; });
    }

    std::shared_ptr<ResInfo> Entry() const {
        return ResmgrNative::Instance().GetResInfo("resources", "Songs/2001.mp3");
    }

    /// Runs frames until `condition` holds, and gives the longest that one of them took in real time.
    double LongestFrameUntil(const std::function<bool()>& condition) {
        double longest = 0;
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (!condition() && std::chrono::steady_clock::now() < end) {
            const auto start = std::chrono::steady_clock::now();
            app.RunFrames();
            longest =
                std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(condition());
        return longest;
    }

    /// Lets the held syncs go on after a while.
    std::jthread ReleaseAfter(std::chrono::milliseconds delay) {
        return std::jthread([this, delay] {
            std::this_thread::sleep_for(delay);
            syncs.Release();
        });
    }

    /// Asks for the song while the held syncs go on for a second, and sees it arrive without a frame waiting for them.
    void LoadWhileTheSyncEndsInASecond() {
        std::optional<std::shared_ptr<AudioClip>> clip;
        Manager().LoadAudio("2001", [&clip](const auto& loaded) { clip = loaded; });
        const auto releaser = ReleaseAfter(1s);
        EXPECT_LT(LongestFrameUntil([&] { return clip.has_value(); }), 0.5) << "a frame waited for the sync";
        ASSERT_TRUE(clip.has_value());
        EXPECT_NE(*clip, nullptr);
        EXPECT_TRUE(ReadFile(Song()) == song);
    }

    /// Entering a run gives up the downloads that report their progress.
    void EnterARun() {
        DownloadSignals::Instance().isEnteringGame = [] { return true; };
        app.RunFrames();
        DownloadSignals::Instance().isEnteringGame = nullptr;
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
    EnterARun();
    EXPECT_EQ(clip, std::shared_ptr<AudioClip>()) << "the game's entry gives up the download";

    syncs.Release();
    ASSERT_TRUE(app.AwaitInRealTime([&] { return syncs.Under(Songs()).size() == 2; }, 20)) << "the folder's sync";
    EXPECT_TRUE(ReadFile(Song()) == song);
    EXPECT_FALSE(fs::exists(Partial()));

    // Nothing recorded the copy, but it is the listed one: the next request takes it, with the server or without.
    StartUp();
    EXPECT_NE(Audio("2001"), nullptr);
    EXPECT_EQ(Entry()->state, ResState::ResState_UseDownloaded);
    EXPECT_FALSE(Entry()->needupdate);
    StartUp(nginx.Url());
    EXPECT_NE(Audio("2001"), nullptr);
    EXPECT_EQ(SongRequests(), 1u);
}

TEST_F(FinishedDownload, ARequestForAFileWhoseSyncIsUnderWayTakesItsResultWithoutAFrameWaiting) {
    std::optional<std::shared_ptr<AudioClip>> given;
    LoadWhileTheSyncIsHeld(given, [](float, const std::string&) {});
    EnterARun();
    ASSERT_EQ(given, std::shared_ptr<AudioClip>());

    LoadWhileTheSyncEndsInASecond();
    EXPECT_EQ(SongRequests(), 1u);
    EXPECT_FALSE(app.Logged("is not the listed file"));
    const auto synced = syncs.Under(Songs());
    EXPECT_EQ(std::ranges::count(synced, Partial(), &ControlledSyncs::Sync::path), 1) << "checked once";
}

TEST_F(FinishedDownload, AWholePartialFileIsTakenOffTheFrameWithOrWithoutAServer) {
    for (const std::string& server : {std::string(), nginx.Url()}) {
        SCOPED_TRACE(server.empty() ? "offline" : "online");
        StartUp(server);
        ASSERT_FALSE(WriteFileAtomically(Partial(), song));
        syncs.Hold(Songs());
        LoadWhileTheSyncEndsInASecond();
        EXPECT_FALSE(fs::exists(Partial()));
        Drain();

        // The copy is recorded: the next session reads it without asking.
        StartUp();
        EXPECT_NE(Audio("2001"), nullptr);
        EXPECT_EQ(Entry()->state, ResState::ResState_UseDownloaded);
        EXPECT_EQ(SongRequests(), 0u);
        fs::remove_all(Cache());
        StartUp(nginx.Url());
    }
}

/// How a download whose file is being synced is given up.
enum class GivenUp { ByARunsEntry, ByAQuit };

class RenewalGivenUp : public FinishedDownload, public testing::WithParamInterface<GivenUp> {};

TEST_P(RenewalGivenUp, WhileItIsSyncedIsTheCopyThatTheNextOfflineSessionPlays) {
    ASSERT_NE(Audio("2001"), nullptr);
    const std::string renewed = song + "and a newer ending";
    Publish(12, renewed);
    StartUp(nginx.Url());
    ASSERT_TRUE(Entry()->HasNewerListedCopy());
    syncs.Hold(Songs());
    std::optional<ResourceError> finished;
    ResmgrNative::Instance().Download(
        "resources", "Songs/2001.mp3", [&](ResInfo&, const ResourceError& error) { finished = error; },
        [](float, const std::string&) {});
    ASSERT_TRUE(app.AwaitInRealTime([&] { return syncs.Held() > 0; }, 20));
    auto releaser = ReleaseAfter(500ms);
    if (GetParam() == GivenUp::ByARunsEntry) {
        EnterARun();
        EXPECT_TRUE(finished.has_value() && finished->has_value()) << "the download is given up";
        ASSERT_TRUE(app.AwaitInRealTime([&] { return ReadFile(Song()) == renewed; }, 20));
    } else {
        app.Restart();
    }
    releaser.join();

    StartUp();
    EXPECT_NE(Audio("2001"), nullptr);
    EXPECT_TRUE(ReadFile(Song()) == renewed);
    EXPECT_EQ(Entry()->hash, Sha1Base64(renewed));
    EXPECT_EQ(Entry()->size, std::ssize(renewed));
    EXPECT_FALSE(Entry()->needupdate);
    EXPECT_TRUE(Entry()->remotehash.empty());
    Launch();
    EXPECT_EQ(Entry()->hash, Sha1Base64(renewed)) << "the tables are saved";
}

INSTANTIATE_TEST_SUITE_P(Ways, RenewalGivenUp, testing::Values(GivenUp::ByARunsEntry, GivenUp::ByAQuit),
                         [](const auto& info) {
                             return std::string(info.param == GivenUp::ByARunsEntry ? "ByARunsEntry" : "ByAQuit");
                         });

/// Seconds that quitting the game took.
double SecondsToQuit(TestApp& app) {
    const auto start = std::chrono::steady_clock::now();
    app.Restart();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(FinishedDownload, AQuitLeavesASyncThatDoesNotReturnAndTheNextSessionTakesTheWholeFile) {
    std::optional<std::shared_ptr<AudioClip>> clip;
    LoadWhileTheSyncIsHeld(clip);
    EXPECT_LT(SecondsToQuit(app), 5) << "a quit waits for the disk only a while";
    // The abandoned check ends during the next session, which it must leave alone.
    syncs.Release();
    ASSERT_TRUE(app.AwaitInRealTime([&] { return syncs.Held() == 0; }, 20));
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(app.Logged("DownTaskHandler"));
    EXPECT_TRUE(ReadFile(Partial()) == song) << "the whole partial file is left as it was";

    StartUp();
    EXPECT_NE(Audio("2001"), nullptr);
    EXPECT_TRUE(ReadFile(Song()) == song);
    EXPECT_FALSE(fs::exists(Partial()));
    EXPECT_EQ(SongRequests(), 1u);
}

TEST_F(FinishedDownload, AQuitThatLeavesBothADownloadAndTheTablesOnAStuckDiskWaitsForThemOnce) {
    std::optional<std::shared_ptr<AudioClip>> clip;
    LoadWhileTheSyncIsHeld(clip);
    syncs.Hold(Cache());  // The check of the song is held, and so is the save of the tables that comes next.
    ResmgrNative::Instance().verLocal->Save();
    ASSERT_TRUE(app.AwaitInRealTime([&] { return syncs.Held() > 1; }, 20));
    EXPECT_LT(SecondsToQuit(app), 2.5) << "the wait is one for all that the quit leaves on the disk";
}

TEST_F(FinishedDownload, ATableAbandonedAtAQuitIsNeverPutOverTheNextSessionsOwn) {
    // A check of the server saves the tables, and the first of those saves is held.
    Publish(12, song);
    Launch(nginx.Url());
    syncs.HoldFilesIn(Cache());
    Manager().InitRemote(nullptr);
    ASSERT_TRUE(app.AwaitInRealTime([&] { return syncs.Held() > 0; }, 20));
    const fs::path held = syncs.Under(Cache()).back().path;
    syncs.Hold(held);
    EXPECT_LT(SecondsToQuit(app), 5) << "a quit waits for the disk only a while";

    // The next session saves the tables of a newer check, and then the held save ends.
    Publish(13, song);
    StartUp(nginx.Url());
    Files saved = FilesUnder(Cache());
    saved.erase(held.lexically_relative(Cache()));
    syncs.Release();
    ASSERT_TRUE(app.AwaitInRealTime([&] { return !fs::exists(held); }, 20));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(FilesUnder(Cache()), saved);
    EXPECT_FALSE(app.Logged("(ver)Cannot write"));
}

}  // namespace
}  // namespace hm
