#include <chrono>
#include <csignal>
#include <mutex>
#include <sstream>

#include <unistd.h>

#include "content/audio/sound_manager.h"
#include "content/resources/controlled_syncs.h"
#include "content/resources/resmgr_native.h"
#include "content/resources/resource_fixture.h"
#include "content/resources/resource_manager.h"
#include "content/resources/versions/version_files.h"
#include "data/constants/const.h"
#include "endurance/endurance.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/digest.h"
#include "engine/storage/files.h"
#include "engine/ui/events/ui_queries.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/road/data_manager1.h"
#include "screens/play/result/game_over_wnd.h"
#include "services/analytics/event_names.h"
#include "support/scripted_server.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int firstSong = 1001, secondSong = 1002;

std::string SongFile(int id) {
    return "resources/" + Const::GetSongPath(std::to_string(id));
}

std::string ChartFile(int id) {
    return "resources/" + Const::GetNotePath(std::to_string(id));
}

/// What the server does when it is asked for a renewal.
enum class Network { Silent, StalledAfter1000Bytes, TricklingAt10BytesASecond };

void PrintTo(Network network, std::ostream* out) {
    constexpr const char* names[] = {"Silent", "StalledAfter1000Bytes", "TricklingAt10BytesASecond"};
    *out << names[static_cast<int>(network)];
}

ScriptedServer::Answer Answer(Network network, const std::string& bytes) {
    switch (network) {
        case Network::Silent: return ScriptedServer::Silence();
        case Network::StalledAfter1000Bytes: return ScriptedServer::CutOff(bytes, 1000, true);
        case Network::TricklingAt10BytesASecond: return ScriptedServer::Trickle(100ms);
    }
    return {};
}

/// A returning player who fetched the first two songs of the list, their audio and their charts, from a server that
/// has since published renewals of all four files.
class RenewedSongs : public testing::Test {
protected:
    RenewedSongs() {
        WriteAdvancedSave(data_.Path(), 0, 100'000);
        fs::remove_all(data_.Path() / "vercache");  // It lists the songs as installed.
        Files files = FilesUnder(ProgramFolder() / "content/android");
        std::erase_if(files, [](const auto& file) { return file.first.ends_with(".ver.txt"); });
        renewed_ = files;
        for (const int id : {firstSong, secondSong}) {
            renewed_[SongFile(id)] = files.at(SongFile(id + 2));
            const std::string& chart = files.at(ChartFile(id));
            renewed_[ChartFile(id)] = chart.substr(0, chart.rfind('\n', chart.size() - 2) + 1);
        }
        for (const auto& [path, bytes] : Published(2, files)) server_.On("/android/" + path, Reply(bytes));

        for (const auto& path : Renewed()) files.erase(path);
        for (const auto& [path, bytes] : Published(1, files)) {
            EXPECT_FALSE(WriteFileAtomically(install_.Path() / "content/android" / path, bytes));
        }
        fs::create_directory_symlink(ProgramFolder() / "assets", install_.Path() / "assets");
    }

    static std::vector<std::string> Renewed() {
        return {SongFile(firstSong), ChartFile(firstSong), SongFile(secondSong), ChartFile(secondSong)};
    }
    static ScriptedServer::Answer Reply(const std::string& bytes) { return ScriptedServer::Reply(200, bytes); }

    GameSetup Installed() const {
        GameSetup setup = ReturningPlayer(data_.Path());
        setup.environment.installFolder = install_.Path();
        setup.settings.resourceServerUrl = server_.Url();
        return setup;
    }

    fs::path Cached(const std::string& path) const { return data_.Path() / "vercache" / path; }
    std::size_t Requests(const std::string& path) const { return server_.Requests("/android/" + path).size(); }

    /// The first session fetches the four files; then the server publishes their renewals, and answers for each as
    /// `answer` says.
    void FetchTheSongsAndRenewThem(PlayedGame& game, const std::function<ScriptedServer::Answer(std::string)>& answer) {
        TapTheWayHome(game.player);
        for (const int id : {firstSong, secondSong}) {
            ResourceManager::Instance()->LoadAudio(std::to_string(id), nullptr);
            ResourceManager::Instance()->LoadText(Const::GetNotePath(std::to_string(id)), nullptr);
        }
        game.WaitFor("the songs to arrive", [] { return HasLoaded(Song(firstSong)) && HasLoaded(Song(secondSong)); });
        for (const auto& [path, bytes] : Published(3, renewed_)) server_.On("/android/" + path, Reply(bytes));
        for (const auto& path : Renewed()) server_.On("/android/" + path, answer(renewed_.at(path)));
    }

    /// Starts the next session, and waits until its check of the server has listed the renewals.
    static void NextSession(PlayedGame& game) {
        game.player.Restart();
        game.WaitFor("the renewals to be listed", [] {
            const auto& store = ResmgrNative::Instance();
            return std::ranges::all_of(Renewed(), [&](const std::string& path) {
                const auto entry = store.GetResInfo("resources", path.substr(path.find('/') + 1));
                return entry && entry->HasNewerListedCopy();
            });
        });
        TapTheWayHome(game.player);
    }

    static SongPtr Song(int id) {
        const auto& songs = PlayedGame::Songs();
        const auto found = std::ranges::find(songs, id, &SongLevelData::SongId);
        return found == songs.end() ? nullptr : *found;
    }

    static bool HasLoaded(const SongPtr& song) {
        const auto resources = ResourceManager::Instance();
        const auto chart = resources->LoadText(Const::GetNotePath(song->Note));
        return resources->IsLoaded(song->File) && chart && !chart->empty();
    }

    static void TapOn(PlayedGame& game, const std::string& path) {
        const auto target = FindObject(path);
        game.WaitFor(path, [&] { return target && UiQueries::TapPoint(*target).has_value(); });
        game.player.Tap(FlipY(UiQueries::TapPoint(*target).value()));
    }

    /// Seconds of real time from the press until the song's audio and chart are in, up to a minute.
    static double SecondsToLoad(PlayedGame& game, int id, const std::function<void()>& press) {
        const auto pressed = std::chrono::steady_clock::now();
        press();
        game.player.WaitUntil([&] { return HasLoaded(Song(id)); }, 60);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count();
    }

    static double PressPlayInTheSongList(PlayedGame& game, int id) {
        return SecondsToLoad(game, id, [&] { TapOn(game, fmt::format("song_{}/card/mUnlockInfo/mBtnEnter", id)); });
    }

    /// Ends the run that shows, and presses the result board's next song.
    static double PressTheNextSong(PlayedGame& game, int id) {
        GameOverWnd::Instance()->CallGameOverPanel();
        game.WaitForBoard(WndName::gameOver);
        game.player.Wait(3);
        // The first result of a launch brings an offer over the board.
        if (const auto close = FindObject("NewBgPopCloseBtn"); close && UiQueries::TapPoint(*close)) {
            TapOn(game, "NewBgPopCloseBtn");
            game.player.Wait(1);
        }
        EXPECT_EQ(GameOverWnd::Instance()->NextSongLevelData, Song(id));
        return SecondsToLoad(game, id, [&] { TapOn(game, "NextBtn"); });
    }

    static void EndTheRun(PlayedGame& game) {
        GameOverWnd::Instance()->CallGameOverPanel();
        TapTheWayHome(game.player);
    }

    TempFolder data_;
    TempFolder install_;
    ScriptedServer server_;
    Files renewed_;
};

class RenewalOnABadNetwork : public RenewedSongs, public testing::WithParamInterface<Network> {};

TEST_P(RenewalOnABadNetwork, PressingPlayOnACachedSongStartsItAtOnceAndTheRenewalIsReadOnceAGoodServerGaveIt) {
    PlayedGame game(Installed());
    const Files older = [&] {
        Files files;
        FetchTheSongsAndRenewThem(game, [&](const std::string& bytes) { return Answer(GetParam(), bytes); });
        for (const auto& path : Renewed()) files[path] = ReadFile(Cached(path)).value();
        return files;
    }();

    NextSession(game);
    EXPECT_LE(PressPlayInTheSongList(game, firstSong), 1) << "the song list's play button";
    game.WaitForBoard(WndName::gameplay);
    EXPECT_LE(PressTheNextSong(game, secondSong), 1) << "the result board's next song";
    game.WaitForBoard(WndName::gameplay);
    EndTheRun(game);
    EXPECT_TRUE(ReadFile(Cached(SongFile(firstSong))) == older.at(SongFile(firstSong)));

    // A good server gives the renewals in the background of a run of the older copies.
    for (const auto& path : Renewed()) server_.On("/android/" + path, Reply(renewed_.at(path)));
    NextSession(game);
    EXPECT_LE(PressPlayInTheSongList(game, firstSong), 1);
    EXPECT_EQ(ResourceManager::Instance()->LoadAudio(std::to_string(firstSong))->Length(),
              AudioClip::Stream("older", older.at(SongFile(firstSong)))->Length());
    game.WaitForBoard(WndName::gameplay);
    EndTheRun(game);
    game.WaitFor("the renewals to arrive", [&] {
        return ReadFile(Cached(SongFile(firstSong))) == renewed_.at(SongFile(firstSong)) &&
               ReadFile(Cached(ChartFile(firstSong))) == renewed_.at(ChartFile(firstSong));
    });

    // The next session reads them, with nothing to fetch.
    const std::size_t asked = Requests(SongFile(firstSong));
    for (const auto& path : Renewed()) server_.On("/android/" + path, Answer(GetParam(), renewed_.at(path)));
    game.player.Restart();
    TapTheWayHome(game.player);
    EXPECT_LE(PressPlayInTheSongList(game, firstSong), 1);
    EXPECT_EQ(ResourceManager::Instance()->LoadAudio(std::to_string(firstSong))->Length(),
              AudioClip::Stream("renewed", renewed_.at(SongFile(firstSong)))->Length());
    EXPECT_TRUE(ResourceManager::Instance()->LoadText(Const::GetNotePath(std::to_string(firstSong))) ==
                renewed_.at(ChartFile(firstSong)));
    game.WaitForBoard(WndName::gameplay);
    EXPECT_EQ(Requests(SongFile(firstSong)), asked);
}

INSTANTIATE_TEST_SUITE_P(Networks, RenewalOnABadNetwork,
                         testing::Values(Network::Silent, Network::StalledAfter1000Bytes,
                                         Network::TricklingAt10BytesASecond),
                         [](const auto& info) { return testing::PrintToString(info.param); });

/// The same player, who has also fetched three more songs, while the last song of the list is still only on the
/// server; the server renews all five songs, and none of the five renewals can come through.
class PreviewsOfRenewedSongs : public RenewedSongs {
protected:
    PreviewsOfRenewedSongs() {
        Files files = FilesUnder(ProgramFolder() / "content/android");
        std::erase_if(files, [](const auto& file) { return file.first.ends_with(".ver.txt"); });
        for (const auto& path : Renewed()) files.erase(path);
        for (const int id : moreRenewals) files.erase(SongFile(id));
        files.erase(SongFile(newSong));
        fs::remove_all(install_.Path() / "content/android");
        for (const auto& [path, bytes] : Published(1, files)) {
            EXPECT_FALSE(WriteFileAtomically(install_.Path() / "content/android" / path, bytes));
        }
        for (const int id : moreRenewals) renewed_[SongFile(id)] = renewed_.at(SongFile(id + 10));
    }

    static constexpr int moreRenewals[] = {1003, 1004, 1005};
    static constexpr int newSong = 1020;
};

TEST_F(PreviewsOfRenewedSongs, PreviewingSongsWhoseRenewalsHangLeavesTheQueueToTheSongThatThePlayerEnters) {
    PlayedGame game(Installed());
    TapTheWayHome(game.player);
    for (const int id : moreRenewals) ResourceManager::Instance()->LoadAudio(std::to_string(id), nullptr);
    game.WaitFor("the songs to arrive", [] {
        return std::ranges::all_of(moreRenewals,
                                   [](int id) { return ResourceManager::Instance()->IsLoaded(Song(id)->File); });
    });
    FetchTheSongsAndRenewThem(game, [](const std::string&) { return ScriptedServer::Silence(); });
    for (const int id : moreRenewals) server_.On("/android/" + SongFile(id), ScriptedServer::Silence());
    NextSession(game);
    for (const int id : moreRenewals) {
        const auto entry = ResmgrNative::Instance().GetResInfo("resources", Const::GetSongPath(std::to_string(id)));
        ASSERT_TRUE(entry && entry->HasNewerListedCopy()) << id << " " << (entry ? entry->ToString() : "none");
    }

    // The song list plays a preview of each song that the player stops at.
    for (const int id : {firstSong, secondSong, 1003, 1004, 1005}) {
        SoundManager::Instance()->PlayMusic(Const::GetSongPath(Song(id)->File), 1, 0, 0, true);
        game.player.Wait(0.5);
        EXPECT_TRUE(ResourceManager::Instance()->IsLoaded(Song(id)->File)) << "the preview of " << id << " plays";
    }
    const double seconds = SecondsToLoad(
        game, newSong, [&] { GameManager::Instance()->EnterGame(Song(newSong), Event_Type::btn_main_play); });
    EXPECT_LE(seconds, 3) << "the good server's song waits behind the hanging renewals";
    game.WaitForBoard(WndName::gameplay);
}

TEST_F(RenewedSongs, ASongRenewedAfterItsPreviewIsPlayedInTheNextSessionWithTheChartRenewedWithIt) {
    PlayedGame game(Installed());
    FetchTheSongsAndRenewThem(game, [](const std::string& bytes) { return Reply(bytes); });
    NextSession(game);

    // The player listens to the song in the song list, and leaves without playing it.
    SoundManager::Instance()->PlayMusic(Const::GetSongPath(Song(firstSong)->File), 1, 0, 0, true);
    const std::string song = SongFile(firstSong);
    game.WaitFor("the song's renewal", [&] { return ReadFile(Cached(song)) == renewed_.at(song); });
    game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });

    game.player.Restart();
    TapTheWayHome(game.player);
    EXPECT_LE(PressPlayInTheSongList(game, firstSong), 1);
    EXPECT_EQ(ResourceManager::Instance()->LoadAudio(std::to_string(firstSong))->Length(),
              AudioClip::Stream("renewed", renewed_.at(song))->Length());
    EXPECT_TRUE(ResourceManager::Instance()->LoadText(Const::GetNotePath(std::to_string(firstSong))) ==
                renewed_.at(ChartFile(firstSong)))
        << "the renewed song is played with the chart that it had before";
}

/// A song and its chart renewed together, whose renewals each fail or land in their own way.
class RenewedPair : public RenewedSongs {
protected:
    const std::string song = SongFile(firstSong);
    const std::string chart = ChartFile(firstSong);

    /// The first session fetches the songs; then the server publishes their renewals. Returns the copies fetched.
    Files FetchTheOlderPair(PlayedGame& game) {
        FetchTheSongsAndRenewThem(game, [](const std::string& bytes) { return Reply(bytes); });
        Files files;
        for (const auto& path : Renewed()) files[path] = ReadFile(Cached(path)).value();
        return files;
    }

    /// The song's renewal has come whole, in its place or beside it.
    bool SongRenewalCame() const {
        return ReadFile(Cached(song)) == renewed_.at(song) ||
               ReadFile(Cached(song).string() + ".temp") == renewed_.at(song);
    }

    /// Presses play on the song in the song list and tells of which releases the clip and the chart that it reads are,
    /// by the file that the clip streams and by the chart's text.
    std::string PlayedPair(PlayedGame& game, const Files& older) const {
        PressPlayInTheSongList(game, firstSong);
        return KeptPair(older);
    }

    /// Of which releases the clip and the chart that the run keeps for the song are.
    std::string KeptPair(const Files& older, int id = firstSong) const {
        const std::string songPath = SongFile(id), chartPath = ChartFile(id);
        const auto clip = ResourceManager::Instance()->LoadAudio(std::to_string(id));
        const auto text = ResourceManager::Instance()->LoadText(Const::GetNotePath(std::to_string(id)));
        const auto length = [](const std::string& bytes) { return AudioClip::Stream("song", bytes)->Length(); };
        EXPECT_NE(length(older.at(songPath)), length(renewed_.at(songPath))) << "the story needs releases told apart";
        const std::string songRead = !clip                                             ? "no song"
                                     : clip->Length() == length(older.at(songPath))    ? "old song"
                                     : clip->Length() == length(renewed_.at(songPath)) ? "new song"
                                                                                       : "another song";
        const std::string chartRead = !text                             ? "no chart"
                                      : *text == older.at(chartPath)    ? "old chart"
                                      : *text == renewed_.at(chartPath) ? "new chart"
                                                                        : "another chart";
        return songRead + ", " + chartRead;
    }

    /// A session without a server, and one with it, each play the song from one release.
    void NextSessionsPlayOnePair(const Files& older) {
        {
            GameSetup offline = Installed();
            offline.settings.resourceServerUrl.clear();
            PlayedGame game(offline);
            TapTheWayHome(game.player);
            EXPECT_THAT(PlayedPair(game, older), OnePair()) << "offline";
        }
        PlayedGame game(Installed());
        TapTheWayHome(game.player);
        EXPECT_THAT(PlayedPair(game, older), OnePair()) << "online";
    }

    static testing::Matcher<std::string> OnePair() {
        return testing::AnyOf("old song, old chart", "new song, new chart");
    }
    /// Fetches the older pair; the next session previews the song and quits once the song's renewal has come and the
    /// chart's has been asked for, which the server holds. Returns the older pair.
    Files QuitAfterTheSongsRenewal() {
        PlayedGame game(Installed());
        const Files older = FetchTheOlderPair(game);
        server_.Hold("/android/" + chart);
        NextSession(game);
        Preview(firstSong);
        game.WaitFor("the song's renewal, and the request of its chart's",
                     [&] { return SongRenewalCame() && Requests(chart) > 1; });
        return older;
    }

    static void Preview(int id) {
        SoundManager::Instance()->PlayMusic(Const::GetSongPath(Song(id)->File), 1, 0, 0, true);
    }
};

TEST_F(RenewedPair, AQuitAfterTheSongsRenewalAndBeforeItsChartsLeavesTheNextSessionsOnePair) {
    const Files older = QuitAfterTheSongsRenewal();
    server_.Release("/android/" + chart);
    NextSessionsPlayOnePair(older);
}

TEST_F(RenewedPair, ASongWhoseChartsRenewalFailsKeepsItsOlderPair) {
    Files older;
    {
        PlayedGame game(Installed());
        older = FetchTheOlderPair(game);
        server_.On("/android/" + chart, ScriptedServer::Reply(404, "Not Found"));
        NextSession(game);
        Preview(firstSong);
        game.WaitFor("the renewals to be tried", [&] { return SongRenewalCame() && Requests(chart) > 1; });
        game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
        EXPECT_THAT(PlayedPair(game, older), OnePair()) << "in the session of the failure";
    }
    NextSessionsPlayOnePair(older);
}

TEST_F(RenewedPair, AChartWhoseSongsRenewalIsCutHalfwayKeepsItsOlderPair) {
    Files older;
    {
        PlayedGame game(Installed());
        older = FetchTheOlderPair(game);
        server_.On("/android/" + song, ScriptedServer::CutOff(renewed_.at(song), renewed_.at(song).size() / 2));
        NextSession(game);
        EXPECT_THAT(PlayedPair(game, older), OnePair()) << "the play that starts the renewals";
        game.WaitForBoard(WndName::gameplay);
        EndTheRun(game);
        game.WaitFor("the renewals to be tried", [&] { return Requests(song) > 1 && Requests(chart) > 1; });
        game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
    }
    NextSessionsPlayOnePair(older);
}

TEST_F(RenewedPair, APreviewBeforeTheServersCheckAndAPlayAfterItRenewTheSongWithItsChart) {
    Files older;
    {
        PlayedGame game(Installed());
        older = FetchTheOlderPair(game);
        server_.Hold("/android/allver-147.ver.txt");
        game.player.Restart();
        TapTheWayHome(game.player);
        Preview(firstSong);
        game.WaitFor("the preview", [] { return ResourceManager::Instance()->IsLoaded(std::to_string(firstSong)); });
        server_.Release("/android/allver-147.ver.txt");
        game.WaitFor("the renewals to be listed", [] {
            const auto entry = ResmgrNative::Instance().GetResInfo("resources", Const::GetNotePath("1001"));
            return entry && entry->HasNewerListedCopy();
        });
        EXPECT_THAT(PlayedPair(game, older), OnePair()) << "the play after the check";
        game.WaitForBoard(WndName::gameplay);
        EndTheRun(game);
        game.WaitFor("the chart's renewal", [&] { return ReadFile(Cached(chart)) == renewed_.at(chart); });
        game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
        EXPECT_THAT(PlayedPair(game, older), OnePair()) << "a play after the renewal";
        game.WaitForBoard(WndName::gameplay);
        EndTheRun(game);
    }
    NextSessionsPlayOnePair(older);
}

TEST_F(RenewedPair, ASongWhoseCopyWasLostIsPlayedWithTheRenewalOfItsChart) {
    Files older;
    {
        PlayedGame game(Installed());
        older = FetchTheOlderPair(game);
        // Between the sessions the song's copy is lost; the chart's older copy stays. The song comes from the server,
        // whose newest release is the renewal.
        fs::remove(Cached(song));
        NextSession(game);
        EXPECT_THAT(PlayedPair(game, older), OnePair()) << "the play that fetches the song";
        game.WaitForBoard(WndName::gameplay);
        EndTheRun(game);
        game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
    }
    NextSessionsPlayOnePair(older);
}

TEST_F(RenewedPair, ASongWhoseCopyWasLostIsPlayedThoughItsChartsRenewalWasOnItsWayWhenTheSongCameWithIt) {
    // The second song, which the home screen does not load by itself.
    const std::string id = std::to_string(secondSong);
    const std::string secondClip = SongFile(secondSong), secondChart = ChartFile(secondSong);
    PlayedGame game(Installed());
    const Files older = FetchTheOlderPair(game);
    // The server renews the chart alone, and answers for it slowly. Between the sessions the song's copy is lost.
    Files newer = renewed_;
    newer[secondClip] = older.at(secondClip);
    for (const auto& [path, bytes] : Published(4, newer)) server_.On("/android/" + path, Reply(bytes));
    server_.On("/android/" + secondChart, ScriptedServer::Late(Reply(newer.at(secondChart)), 800ms));
    fs::remove(Cached(secondClip));
    game.player.Restart();
    game.WaitFor("the chart's renewal to be listed", [&] {
        const auto entry = ResmgrNative::Instance().GetResInfo("resources", Const::GetNotePath(id));
        return entry && entry->HasNewerListedCopy();
    });
    TapTheWayHome(game.player);
    // As the loading board asks: the song, whose read finds no copy only once the chart's renewal is on its way, and
    // then the chart.
    std::shared_ptr<AudioClip> clip;
    std::optional<std::string> chartText;
    ResourceManager::Instance()->LoadAudio(id, [&](const auto& loaded) { clip = loaded; });
    ResourceManager::Instance()->LoadText(Const::GetNotePath(id), [&](const auto& loaded) { chartText = loaded; });
    game.WaitFor("the song and its chart", [&] { return clip && chartText; });
    EXPECT_EQ(clip->Length(), AudioClip::Stream("older", older.at(secondClip))->Length()) << "the song, fetched again";
    EXPECT_TRUE(chartText == newer.at(secondChart)) << "with the renewal of its chart";
    game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
    EXPECT_TRUE(ReadFile(Cached(secondClip)) == older.at(secondClip));
    EXPECT_TRUE(ReadFile(Cached(secondChart)) == newer.at(secondChart)) << "the pair that the next sessions read";
}

TEST_F(RenewedPair, ASongWhoseDamagedCopyIsFetchedWithItsChartOnThePressThoughTheServerPublishedSinceItsCheck) {
    // The second song, which the home screen does not load by itself.
    const std::string secondClip = SongFile(secondSong), secondChart = ChartFile(secondSong);
    PlayedGame game(Installed());
    const Files older = FetchTheOlderPair(game);
    // Between the sessions the song's copy is emptied. The next session's check lists the renewals, and the server
    // publishes newer ones before the press, so that what the renewal fetches is not what it was listed as.
    std::ofstream(Cached(secondClip), std::ios::binary | std::ios::trunc).flush();
    NextSession(game);
    Files newer = renewed_;
    newer[secondClip] = FilesUnder(ProgramFolder() / "content/android").at(SongFile(firstSong + 5));
    const std::string& chartBefore = renewed_.at(secondChart);
    newer[secondChart] = chartBefore.substr(0, chartBefore.rfind('\n', chartBefore.size() - 2) + 1);
    for (const auto& [path, bytes] : Published(4, newer)) server_.On("/android/" + path, Reply(bytes));
    renewed_ = newer;
    PressPlayInTheSongList(game, secondSong);
    EXPECT_EQ(KeptPair(older, secondSong), "new song, new chart") << "the press, on the newer listing";
    game.WaitForBoard(WndName::gameplay);
    EndTheRun(game);
    game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
    EXPECT_TRUE(ReadFile(Cached(secondClip)) == newer.at(secondClip));
    EXPECT_TRUE(ReadFile(Cached(secondChart)) == newer.at(secondChart)) << "the pair that the next sessions read";
}

/// The second song, which the home screen does not load by itself, of which a first session fetches one file only.
class HalfAPair : public RenewedPair {
protected:
    const std::string id = std::to_string(secondSong);
    const std::string clipFile = SongFile(secondSong);
    const std::string chartFile = ChartFile(secondSong);

    /// The first session asks with `fetch` for one file of the pair while the server refuses `refused`, the other;
    /// then the server publishes the renewals of both.
    void FetchAllBut(PlayedGame& game, const std::string& refused, const std::function<void()>& fetch) {
        server_.On("/android/" + refused, ScriptedServer::Reply(404, "Not Found"));
        TapTheWayHome(game.player);
        fetch();
        game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
        ASSERT_FALSE(fs::exists(Cached(refused)));
        for (const auto& [path, bytes] : Published(3, renewed_)) server_.On("/android/" + path, Reply(bytes));
    }

    /// As the loading board asks: the clip, and then the chart. `meanwhile` runs while they are on their way.
    void LoadThePair(PlayedGame& game, const std::function<void()>& meanwhile = nullptr) {
        std::shared_ptr<AudioClip> clip;
        std::optional<std::string> chartText;
        ResourceManager::Instance()->LoadAudio(id, [&](const auto& loaded) { clip = loaded; });
        ResourceManager::Instance()->LoadText(Const::GetNotePath(id), [&](const auto& loaded) { chartText = loaded; });
        if (meanwhile) meanwhile();
        game.WaitFor("the song and its chart", [&] { return clip && chartText; });
        EXPECT_EQ(clip->Length(), AudioClip::Stream("renewed", renewed_.at(clipFile))->Length()) << "the server's song";
        EXPECT_TRUE(chartText == renewed_.at(chartFile)) << "with the chart of its release";
    }
};

TEST_F(HalfAPair, ASongWhosePreviewFetchedOnlyItsClipIsPlayedWithItsChartOnceTheServerRenewedIt) {
    PlayedGame game(Installed());
    FetchAllBut(game, chartFile, [&] {
        Preview(secondSong);
        game.WaitFor("the preview", [&] { return ResourceManager::Instance()->IsLoaded(id); });
    });

    game.player.Restart();
    game.WaitFor("the song's renewal to be listed", [&] {
        const auto entry = ResmgrNative::Instance().GetResInfo("resources", Const::GetSongPath(id));
        return entry && entry->HasNewerListedCopy();
    });
    TapTheWayHome(game.player);
    // The chart is asked for while the clip is on its way.
    server_.On("/android/" + clipFile, ScriptedServer::Late(Reply(renewed_.at(clipFile)), 500ms));
    LoadThePair(game);
}

TEST_F(HalfAPair, ASongWhoseChartAloneIsOnTheDeviceIsPlayedWithTheChartOfItsReleaseWhenPressedBeforeTheCheck) {
    PlayedGame game(Installed());
    FetchAllBut(game, clipFile, [&] {
        std::optional<std::string> olderChart;
        ResourceManager::Instance()->LoadText(Const::GetNotePath(id), [&](const auto& loaded) { olderChart = loaded; });
        game.WaitFor("the chart", [&] { return olderChart.has_value(); });
    });
    ASSERT_TRUE(fs::exists(Cached(chartFile)));

    // The next session's press comes before its check of the server has answered.
    server_.Hold("/android/allver-147.ver.txt");
    game.player.Restart();
    TapTheWayHome(game.player);
    LoadThePair(game, [&] {
        game.player.Wait(0.3);
        server_.Release("/android/allver-147.ver.txt");
    });
    game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
    EXPECT_TRUE(ReadFile(Cached(clipFile)) == renewed_.at(clipFile));
    EXPECT_TRUE(ReadFile(Cached(chartFile)) == renewed_.at(chartFile)) << "the pair that the next sessions read";
}

/// Which file of the second song comes first, and whether the server then gives its renewal.
struct Turn {
    std::string first;
    bool renewalOfTheFirst = true;
};

void PrintTo(const Turn& turn, std::ostream* out) {
    *out << turn.first << (turn.renewalOfTheFirst ? "First" : "FirstWhoseRenewalIsRefused");
}

class PairDownloadedInTurn : public HalfAPair, public testing::WithParamInterface<Turn> {};

TEST_P(PairDownloadedInTurn, APairWithoutCopiesIsPlayedOfOneReleaseWhenTheServerPublishesBetweenItsDownloads) {
    const std::string first = GetParam().first == "clip" ? clipFile : chartFile;
    const std::string second = GetParam().first == "clip" ? chartFile : clipFile;
    const Files published = FilesUnder(ProgramFolder() / "content/android");
    const Files older = {{clipFile, published.at(clipFile)}, {chartFile, published.at(chartFile)}};
    // Where the newer release cannot be had whole, the song is not played, or is played of the older one.
    const auto expected = GetParam().renewalOfTheFirst
                              ? OnePair()
                              : testing::Not(testing::AnyOf("old song, new chart", "new song, old chart"));
    // Enters the song as the song list's play button does, and tells, once the loading board has ended, of which
    // releases the run's pair is.
    const auto play = [&](PlayedGame& game, const std::function<void()>& meanwhile) {
        GameManager::Instance()->EnterGame(Song(secondSong), Event_Type::btn_main_play);
        game.WaitForBoard(WndName::loading);
        meanwhile();
        game.WaitFor(
            "the loading board to end",
            [] {
                const auto board = WindowManager::Instance()->currentBoard;
                return board != WndName::loading && board != WndName::none;
            },
            60);
        if (GetParam().renewalOfTheFirst) {
            EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::gameplay);
        }
        return KeptPair(older, secondSong);
    };
    {
        PlayedGame game(Installed());
        TapTheWayHome(game.player);
        game.WaitFor("the check and the home screen's downloads", [] {
            return ResmgrNative::Instance().HasServerAnswered() && ResmgrNative::Instance().taskFinished;
        });
        // The server publishes the renewals of the pair between its downloads: the first file comes of the listed
        // release, the second, asked for meanwhile, of the new one.
        Files next = published;
        std::erase_if(next, [](const auto& file) { return file.first.ends_with(".ver.txt"); });
        for (const auto& path : {clipFile, chartFile}) next[path] = renewed_.at(path);
        for (const auto& [path, bytes] : Published(3, next)) server_.On("/android/" + path, Reply(bytes));
        server_.On("/android/" + first, Reply(older.at(first)));
        server_.Hold("/android/" + second);
        const auto publishOnceTheFirstCame = [&] {
            game.WaitFor("the first file of the listed release, and the request of the second",
                         [&] { return ReadFile(Cached(first)) == older.at(first) && Requests(second) > 0; });
            server_.On("/android/" + first, GetParam().renewalOfTheFirst ? Reply(renewed_.at(first))
                                                                         : ScriptedServer::Reply(404, "Not Found"));
            server_.Release("/android/" + second);
        };
        EXPECT_THAT(play(game, publishOnceTheFirstCame), expected) << "the play in that session";
        if (WindowManager::Instance()->currentBoard == WndName::gameplay) EndTheRun(game);
        game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
    }
    GameSetup offline = Installed();
    offline.settings.resourceServerUrl.clear();
    PlayedGame game(offline);
    TapTheWayHome(game.player);
    EXPECT_THAT(play(game, [] {}), expected) << "offline, in the next session";
}

INSTANTIATE_TEST_SUITE_P(Turns, PairDownloadedInTurn, testing::Values(Turn{"clip"}, Turn{"chart"}, Turn{"clip", false}),
                         [](const auto& info) { return testing::PrintToString(info.param); });

TEST_F(RenewedPair, AKillBeforeTheTablesThatListAPairsRenewalReachTheDiskLeavesTheNextSessionsAWholePair) {
    Files older;
    {
        PlayedGame game(Installed());
        older = FetchTheOlderPair(game);
    }
    // The next session's check lists the renewals, and its save of the tables waits for a slow disk while the
    // renewals come whole; the session is killed then.
    const auto came = [&](const std::string& path) {
        return ReadFile(Cached(path).string() + ".temp") == renewed_.at(path) ||
               ReadFile(Cached(path)) == renewed_.at(path);
    };
    ASSERT_TRUE(KilledInItsSession([&] {
        ControlledSyncs syncs;
        syncs.HoldFilesIn(Cached(""));
        PlayedGame game(Installed());
        TapTheWayHome(game.player);
        game.WaitFor("the renewals of the pair", [&] { return came(song) && came(chart); });
        game.player.Wait(0.5);
        kill(getpid(), SIGKILL);
    }));
    NextSessionsPlayOnePair(older);
}

/// The same, of a song and chart that the build ships, which the server has renewed since.
class RenewedBuiltInPair : public RenewedPair {
protected:
    RenewedBuiltInPair() {
        Files files = FilesUnder(ProgramFolder() / "content/android");
        std::erase_if(files, [](const auto& file) { return file.first.ends_with(".ver.txt"); });
        for (const auto& [path, bytes] : Published(1, files)) {
            EXPECT_FALSE(WriteFileAtomically(install_.Path() / "content/android" / path, bytes));
        }
        for (const auto& path : Renewed()) builtIn_[path] = files.at(path);
        for (const auto& [path, bytes] : Published(3, renewed_)) server_.On("/android/" + path, Reply(bytes));
    }

    /// Plays the song of one release, which starts its renewals, and waits after the run until `done`.
    void PlayOnePairUntil(PlayedGame& game, const std::string& what, const std::function<bool()>& done) {
        TapTheWayHome(game.player);
        EXPECT_THAT(PlayedPair(game, builtIn_), OnePair()) << "the play before " << what;
        game.WaitForBoard(WndName::gameplay);
        EndTheRun(game);
        game.WaitFor(what, done);
    }

    Files builtIn_;
};

TEST_F(RenewedBuiltInPair, ATableThatLostTheLineOfTheSongsRenewalButNotItsChartsHasTheSongPlayedWithTheBuildsChart) {
    {
        PlayedGame game(Installed());
        PlayOnePairUntil(game, "the renewals", [&] {
            return ReadFile(Cached(song)) == renewed_.at(song) && ReadFile(Cached(chart)) == renewed_.at(chart);
        });
        game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
    }
    // The songs' table and its kept copy are cut at the end of a line, before the song's: its renewal lies in the
    // cache with nothing to tell which release it is, while the chart's line still lists the chart's renewal.
    const std::string line = song.substr(song.find('/') + 1) + "|";
    for (const fs::path& table : {Cached("resources.ver.txt"), Cached("Ver:last-good/resources.ver.txt")}) {
        const std::string text = ReadFile(table).value();
        ASSERT_NE(text.find("\n" + line), std::string::npos) << text;
        ASSERT_NE(text.find(chart.substr(chart.find('/') + 1) + "|"), std::string::npos) << text;
        fs::resize_file(table, text.find("\n" + line) + 1);
    }
    {
        // An offline start reads what is left and saves it, the built-in copy's line in the place of the lost one; the
        // player leaves before the song list.
        GameSetup offline = Installed();
        offline.settings.resourceServerUrl.clear();
        PlayedGame game(offline);
        game.WaitFor("the table's save", [&] {
            const auto text = ReadFile(Cached("resources.ver.txt"));
            return text && text->find("\n" + line) != std::string::npos;
        });
    }
    NextSessionsPlayOnePair(builtIn_);
    // Once the server's table has listed the lines again, the renewed pair is fetched together.
    PlayedGame game(Installed());
    PlayOnePairUntil(game, "the renewals to be taken", [&] {
        return std::ranges::all_of(std::array{song, chart}, [&](const std::string& path) {
            const auto entry = ResmgrNative::Instance().GetResInfo("resources", path.substr(path.find('/') + 1));
            return entry && entry->state == ResState::ResState_UseDownloaded && !entry->needupdate;
        });
    });
    EXPECT_THAT(PlayedPair(game, builtIn_), OnePair()) << "after the renewal";
}

TEST_F(RenewedBuiltInPair,
       ASongWhoseRenewalLiesInItsPlaceWithoutItsChartsPlaysTheBuildsPairAtOnceOfflineWhileTheDiskHoldsATable) {
    {
        PlayedGame game(Installed());
        PlayOnePairUntil(game, "the renewals", [&] {
            return ReadFile(Cached(song)) == renewed_.at(song) && ReadFile(Cached(chart)) == renewed_.at(chart);
        });
        game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
    }
    // The tables list the pair's renewals over the built-in copies, as a check did before they came; the song's renewal
    // lies in its place unrecorded, as a kill just after its move leaves it, and the chart's is gone. The songs' table
    // has lost the line of a file that the build ships, so that the start saves what it reads, which the disk holds.
    for (const fs::path& table : {Cached("resources.ver.txt"), Cached("Ver:last-good/resources.ver.txt")}) {
        GroupTable read = ParseGroupTable(ReadFile(table).value(), TableSource::Cache);
        for (auto& line : read.files) {
            const std::string path = "resources/" + line.name;
            if (path != song && path != chart) continue;
            line.storedState =
                static_cast<int>(ResState::ResState_UseLocal) + static_cast<int>(ResState::ResState_NeedUpdate);
            line.hash = Sha1Base64(builtIn_.at(path));
            line.size = static_cast<int>(builtIn_.at(path).size());
            line.listedHash = Sha1Base64(renewed_.at(path));
            line.listedSize = static_cast<int>(renewed_.at(path).size());
            line.cachedVer.reset();
            line.listedVer = 3;
        }
        std::string text = FormatGroupTable(read);
        const auto lost = text.find("\nAudio/Sfx/coin.wav|");
        ASSERT_NE(lost, std::string::npos) << text;
        text.erase(lost + 1, text.find('\n', lost + 1) - lost);
        ASSERT_FALSE(WriteFileAtomically(table, text));
    }
    ASSERT_TRUE(fs::remove(Cached(chart)));
    ASSERT_TRUE(ReadFile(Cached(song)) == renewed_.at(song));
    ControlledSyncs syncs;
    syncs.HoldFilesIn(Cached(""));
    GameSetup offline = Installed();
    offline.settings.resourceServerUrl.clear();
    PlayedGame game(offline);
    TapTheWayHome(game.player);
    game.WaitFor("the start's save of the tables", [&] { return syncs.Held() > 0; });
    EXPECT_LT(PressPlayInTheSongList(game, firstSong), 5) << "the press does not wait for the disk";
    EXPECT_EQ(KeptPair(builtIn_), "old song, old chart");
}

TEST_F(RenewedBuiltInPair, ALostCopyOfARenewalHasTheSongPlayedOfOneReleaseOfflineAndOnline) {
    {
        PlayedGame game(Installed());
        PlayOnePairUntil(game, "the renewals", [&] {
            return ReadFile(Cached(song)) == renewed_.at(song) && ReadFile(Cached(chart)) == renewed_.at(chart);
        });
        game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
    }
    const Files renewedHere = FilesUnder(data_.Path() / "vercache");
    for (const std::string& lost : {song, chart}) {
        for (const std::string how : {"deleted", "emptied", "cut short"}) {
            SCOPED_TRACE(how + ": " + lost);
            fs::remove_all(data_.Path() / "vercache");
            for (const auto& [path, bytes] : renewedHere) {
                ASSERT_FALSE(WriteFileAtomically(data_.Path() / "vercache" / path, bytes));
            }
            // The built-in copy stands in for the lost one, which is of an older release than its partner's renewal.
            if (how == "deleted") fs::remove(Cached(lost));
            if (how != "deleted") {
                const auto length = how == "emptied" ? 0 : renewed_.at(lost).size() / 2;
                ASSERT_FALSE(WriteFileAtomically(Cached(lost), renewed_.at(lost).substr(0, length)));
            }
            NextSessionsPlayOnePair(builtIn_);
        }
    }
}

TEST_F(RenewedBuiltInPair, AChartTakenAloneUnderTheListingOfItsSongsRenewalIsNotReadWithTheBuiltInSong) {
    {
        PlayedGame game(Installed());
        PlayOnePairUntil(game, "the renewals", [&] {
            return ReadFile(Cached(song)) == renewed_.at(song) && ReadFile(Cached(chart)) == renewed_.at(chart);
        });
        game.WaitFor("the downloads to end", [] { return ResmgrNative::Instance().taskFinished; });
    }
    // What the tables hold once a chart came alone, its song having no copy here, under the listing that still names
    // the song's renewal, and an update then shipped the song: the built-in song, flagged for the listed renewal.
    const std::string songName = song.substr(song.find('/') + 1), chartName = chart.substr(chart.find('/') + 1);
    fs::remove(Cached(song));
    for (const fs::path& table : {Cached("resources.ver.txt"), Cached("Ver:last-good/resources.ver.txt")}) {
        std::istringstream lines(ReadFile(table).value());
        std::string text, chartVersion;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(chartName + "|")) chartVersion = line.substr(line.rfind('|') + 1);
        }
        ASSERT_FALSE(chartVersion.empty());
        lines = std::istringstream(ReadFile(table).value());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(songName + "|")) {
                const std::string& built = builtIn_.at(song);
                const std::string& listed = renewed_.at(song);
                line = fmt::format("{}|{}|{}|17|{}|{}||{}", songName, Sha1Base64(built), built.size(),
                                   Sha1Base64(listed), listed.size(), chartVersion);
            }
            text += line + "\n";
        }
        ASSERT_FALSE(WriteFileAtomically(table, text));
    }
    NextSessionsPlayOnePair(builtIn_);
}

TEST_F(RenewedPair, ASessionThatEndedBetweenTheMovesOfAPairLeavesTheNextSessionTheRenewedPair) {
    const Files older = QuitAfterTheSongsRenewal();
    // What a kill between the moves leaves: the song's renewal in its place, then the chart's too, unrecorded.
    const auto partial = [&](const std::string& path) { return fs::path(Cached(path).string() + ".temp"); };
    ASSERT_FALSE(WriteFileAtomically(partial(chart), renewed_.at(chart)));
    if (fs::exists(partial(song))) fs::rename(partial(song), Cached(song));
    const Files moved = FilesUnder(data_.Path() / "vercache");
    for (const auto& [chartMoved, chartFirst] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
        fs::remove_all(data_.Path() / "vercache");
        for (const auto& [path, bytes] : moved) {
            ASSERT_FALSE(WriteFileAtomically(data_.Path() / "vercache" / path, bytes));
        }
        if (chartMoved) fs::rename(partial(chart), Cached(chart));
        GameSetup offline = Installed();
        offline.settings.resourceServerUrl.clear();
        PlayedGame game(offline);
        TapTheWayHome(game.player);
        if (chartFirst) {
            const std::string note = Const::GetNotePath(std::to_string(firstSong));
            ResourceManager::Instance()->LoadText(note, nullptr);
            game.WaitFor("the chart", [&] { return ResourceManager::Instance()->LoadText(note).has_value(); });
        }
        EXPECT_EQ(PlayedPair(game, older), "new song, new chart")
            << (chartMoved ? "both moved" : "the song moved") << (chartFirst ? ", the chart read first" : "");
    }
}

TEST_F(RenewedPair, AChartRenewedInItsPlaceWhoseSongsRenewalAPowerCutUndidIsNeverReadWithTheOlderSong) {
    const Files older = QuitAfterTheSongsRenewal();
    server_.Release("/android/" + chart);
    // A kill after both moves, and a power cut that undid only the song's: the chart's renewal lies in its place,
    // unrecorded, beside the song's older copy, whose renewal is gone or was never whole.
    const fs::path partial = Cached(song).string() + ".temp";
    ASSERT_TRUE(ReadFile(Cached(song)) == older.at(song));
    ASSERT_FALSE(WriteFileAtomically(Cached(chart), renewed_.at(chart)));
    fs::remove(partial);
    const Files left = FilesUnder(data_.Path() / "vercache");
    const auto recordsTheRenewal = [&](const std::string& path) {
        const auto entry = ResmgrNative::Instance().GetResInfo("resources", path.substr(path.find('/') + 1));
        return entry->state == ResState::ResState_UseDownloaded && !entry->needupdate &&
               std::cmp_equal(entry->size, renewed_.at(path).size());
    };
    for (const bool cut : {false, true}) {
        fs::remove_all(data_.Path() / "vercache");
        for (const auto& [path, bytes] : left) {
            ASSERT_FALSE(WriteFileAtomically(data_.Path() / "vercache" / path, bytes));
        }
        const std::string& bytes = renewed_.at(song);
        if (cut) {
            ASSERT_FALSE(WriteFileAtomically(partial, bytes.substr(0, bytes.size() / 2)));
        }
        {
            // Offline nothing renews the song, so the chart's renewal is left unread and unrecorded.
            GameSetup offline = Installed();
            offline.settings.resourceServerUrl.clear();
            PlayedGame game(offline);
            TapTheWayHome(game.player);
            EXPECT_NE(PlayedPair(game, older), "old song, new chart") << "offline" << (cut ? ", the song's cut" : "");
            EXPECT_TRUE(ReadFile(Cached(chart)) == renewed_.at(chart)) << "the chart's renewal is kept for the song's";
            EXPECT_EQ(recordsTheRenewal(song), recordsTheRenewal(chart))
                << "offline" << (cut ? ", the song's cut" : "");
        }
        PlayedGame game(Installed());
        TapTheWayHome(game.player);
        EXPECT_EQ(PlayedPair(game, older), "new song, new chart") << "online" << (cut ? ", the song's cut" : "");
    }
}

TEST_F(RenewedPair, APairsRenewalsLieOnTheDiskBesideTheirPlacesBeforeEitherMovesIntoIt) {
    Files older;
    {
        PlayedGame game(Installed());
        older = FetchTheOlderPair(game);
    }
    // A power loss keeps a move only once its folder is synced, and the two files lie in two folders: were the
    // second renewal not on the disk beside its place before the first move, a loss after that move would leave the
    // moved file with the other's older copy and nothing to renew it with.
    std::mutex guard;
    std::vector<std::pair<std::string, fs::path>> events;
    const auto record = [&](std::string what, const fs::path& path) {
        const std::scoped_lock lock(guard);
        events.emplace_back(std::move(what), fs::weakly_canonical(path));
    };
    ControlledSyncs syncs;
    syncs.Observe({.afterSync = [&](const fs::path& path) { record("sync", path); },
                   .afterRename = [&](const fs::path&, const fs::path& to) { record("move", to); }});
    PlayedGame game(Installed());
    TapTheWayHome(game.player);
    EXPECT_THAT(PlayedPair(game, older), OnePair());
    game.WaitFor("the pair in its places", [&] {
        return ReadFile(Cached(song)) == renewed_.at(song) && ReadFile(Cached(chart)) == renewed_.at(chart);
    });

    const std::scoped_lock lock(guard);
    const auto place = [&](const std::string& path) { return fs::weakly_canonical(Cached(path)); };
    const auto firstMove = std::ranges::find_if(events, [&](const auto& event) {
        return event.first == "move" && (event.second == place(song) || event.second == place(chart));
    });
    ASSERT_NE(firstMove, events.end());
    for (const auto& path : {song, chart}) {
        const fs::path partial = place(path).string() + ".temp";
        for (const auto& synced : {partial, partial.parent_path()}) {
            EXPECT_TRUE(std::find(events.begin(), firstMove, std::pair{std::string("sync"), synced}) != firstMove)
                << synced.filename() << " was not synced before the first move";
        }
    }
}

bool MusicPlays(const AudioClipPtr& clip) {
    const auto music = DataManager1::Instance()->GetCurrentAudioClip();
    return music && music->Clip() == clip && music->IsPlaying() && music->Time() > 0;
}

TEST_F(RenewedSongs, ARenewalThatLandsWhileARunIsPausedLeavesTheRunItsSongThroughResumeAndReplay) {
    PlayedGame game(Installed());
    const std::string song = SongFile(firstSong);
    FetchTheSongsAndRenewThem(game, [](const std::string& bytes) { return Reply(bytes); });
    server_.Hold("/android/" + song);
    NextSession(game);
    EXPECT_LE(PressPlayInTheSongList(game, firstSong), 1);
    const AudioClipPtr clip = ResourceManager::Instance()->LoadAudio(std::to_string(firstSong));
    game.WaitForBoard(WndName::gameplay);
    game.Begin();
    game.WaitFor("the song to start", [&] { return MusicPlays(clip); });
    game.WaitFor("the request of the renewal", [&] { return Requests(song) > 1; });

    GameManager::Instance()->OnClickSetPause();
    game.WaitForBoard(WndName::pause);
    server_.Release("/android/" + song);
    game.WaitFor("the renewal to take the older copy's place",
                 [&] { return ReadFile(Cached(song)) == renewed_.at(song); });
    EXPECT_EQ(WindowManager::Instance()->currentBoard, WndName::pause);

    GameManager::Instance()->OnClickResume();
    game.WaitFor("the run to go on", PlayedGame::IsPlaying);
    const float resumedAt = DataManager1::Instance()->GetCurrentAudioClip()->Time();
    game.player.Wait(1);
    EXPECT_TRUE(MusicPlays(clip));
    EXPECT_GT(DataManager1::Instance()->GetCurrentAudioClip()->Time(), resumedAt + 0.5f);

    // The result board's replay plays the same clip from its start again.
    GameOverWnd::Instance()->CallGameOverPanel();
    game.WaitForBoard(WndName::gameOver);
    GameManager::Instance()->OnClickGameRestart();
    game.WaitForBoard(WndName::gameplay);
    game.Begin();
    game.WaitFor("the song to start again", [&] { return MusicPlays(clip); });
}

}  // namespace
}  // namespace hm
