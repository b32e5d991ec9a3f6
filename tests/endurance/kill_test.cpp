/*
 * Kills the game at random moments while it buys, settles a run or downloads, and checks what the
 * next start finds. A forked child plays and sends its ledger down a pipe around each commit,
 * while the parent collects these reports until the child dies. The parent then starts the game on
 * the same folder and accepts either the last committed ledger or the last one reported.
 * ReportFramesTo has to run before the play that arms the kill, or changes would go unreported.
 */
#include <csignal>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "content/resources/resource_fixture.h"
#include "data/cars/car_data_manager.h"
#include "data/currency/diamonds_manager.h"
#include "data/state/data_manager.h"
#include "endurance/endurance.h"
#include "engine/net/http_transfer.h"
#include "engine/storage/files.h"
#include "gameplay/flow/game_manager.h"
#include "screens/home/garage/color_data.h"
#include "screens/home/garage/purchases.h"
#include "screens/play/result/game_over_wnd.h"
#include "services/analytics/analytic_helper.h"
#include "support/nginx_server.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What the player has, in figures that purchases and settlements change together.
struct Ledger {
    // Compares every figure, the mileage exactly, so a purchase or settlement stored by halves
    // does not match.
    bool operator==(const Ledger&) const = default;

    int diamonds = 0;
    int crowns = 0;
    float mileage = 0;
    // Rises by the price as diamonds falls by it, so a payment without its goods shows up.
    int worthOfGarage = 0;
    int songsPlayed = 0;
    int bestScores = 0;
    int songCrowns = 0;
};

std::ostream& operator<<(std::ostream& out, const Ledger& ledger) {
    return out << fmt::format(
               "{} diamonds, {} crowns, {} miles, a garage worth {}, {} songs played, scores of {} and "
               "crowns of {}",
               ledger.diamonds, ledger.crowns, ledger.mileage, ledger.worthOfGarage, ledger.songsPlayed,
               ledger.bestScores, ledger.songCrowns);
}

/// Calls for each car and each colour that costs diamonds.
void ForEachPriced(const std::function<void(const CarPtr&)>& onCar,
                   const std::function<void(const ColorData&, int)>& onColor) {
    // The ledger and the buying test both use this walk, so whatever can be bought is also
    // counted.
    for (const auto& [group, cars] : CarDataManager::Instance().GetCarGroups()) {
        for (const CarPtr& car : cars) {
            if (car->LockType() == CARLOCKTYPE::DIAMOND) onCar(car);
            const ColorData colors = ColorData::Of(*car);
            for (int i = 0; i < colors.Count(); ++i) {
                if (colors.ColorLockType[i] == ColorData::diamondLock) onColor(colors, i);
            }
        }
    }
}

Ledger ReadLedger() {
    Ledger ledger{.diamonds = DiamondsManager::Instance()->Diamonds(),
                  .crowns = DiamondsManager::Instance()->Trophy(),
                  .mileage = DataManager::Mileage(),
                  .songsPlayed = DataManager::PlayerAllPlaySongNumber()};
    // A locked item counts as 0 and an unlocked one as its price: an open car for 500 adds 500.
    ForEachPriced(
        [&](const CarPtr& car) { ledger.worthOfGarage += car->IsUnLock() * car->CarLockNum; },
        [&](const ColorData& colors, int i) { ledger.worthOfGarage += colors.IsUnlocked(i) * colors.PriceOf(i); });
    for (const SongPtr& song : PlayedGame::Songs()) {
        ledger.bestScores += song->ScoreNum();
        ledger.songCrowns += song->CrownNum();
    }
    return ledger;
}

/// The doomed process tells of each frame that changes the ledger: before its commit, and again after.
struct Report {
    // Goes through the pipe as raw bytes, so it may hold plain values only, no pointers or
    // strings.
    Ledger ledger;
    bool committed = false;
};

void ReportFramesTo(int pipe) {
    // Shared by both handlers, which stay connected after this function has returned.
    const auto last = std::make_shared<Report>(Report{ReadLedger(), false});
    const auto send = [=](Report report) {
        *last = report;
        // A write this small enters a pipe whole or not at all, so a kill cannot leave half a
        // report. The abort ends the child by another signal, which the parent's check notices.
        if (write(pipe, &report, sizeof report) != sizeof report) std::abort();
    };
    // The state at the start counts as committed, so a kill before the first change has something
    // to be compared with.
    send({last->ledger, true});
    App().At(Phase::Destroy).ConnectForever([=] {
        // A change from A to B is sent as B uncommitted, and as B committed after the commit. A
        // kill between the two may leave A or B on the disk, and both are right.
        if (const Ledger ledger = ReadLedger(); ledger != last->ledger) send({ledger, false});
    });
    App().At(Phase::Commit).ConnectForever([=] {
        if (!last->committed) send({last->ledger, true});
    });
}

/// A game whose songs are only on a server, and which is killed at random moments.
class Killed : public testing::TestWithParam<int> {
protected:
    Killed() {
        // Seed 0 unlocks no songs or cars, which leaves the most to buy with the 100,000 diamonds.
        WriteAdvancedSave(data_.Path(), 0, 100'000);
        fs::remove_all(data_.Path() / "vercache");  // It lists the songs as installed.
        InstallWithoutSongs();
    }

    /// Plays in a process of its own, which `play` dooms, and then checks what the next start finds.
    void KillAndRestart(const std::function<void(PlayedGame&)>& play) {
        const std::vector<Report> reports = PlayUntilKilled(play);
        ASSERT_FALSE(reports.empty());
        // The first report is a committed one, so in a list that is not empty the search always
        // finds something.
        const Ledger committed = std::ranges::find(reports.rbegin(), reports.rend(), true, &Report::committed)->ledger;

        PlayedGame game(Installed());
        TapTheWayHome(game.player);
        EXPECT_THAT(ReadLedger(), testing::AnyOf(committed, reports.back().ledger));
        for (const auto& file : fs::recursive_directory_iterator(data_.Path())) {
            EXPECT_THAT(file.path().filename().string(), testing::Not(testing::StartsWith("store-damaged")));
            // A song may be missing after the kill, but a file under its final name must be
            // complete.
            if (file.path().extension() != ".mp3") continue;
            EXPECT_TRUE(ReadFile(file) == ReadFile(content_ / "resources/Songs" / file.path().filename())) << file;
        }
        // A download that was killed between its last byte and its renaming costs one attempt.
        GameManager::Instance()->EnterGame(Song(), Event_Type::btn_main_play);
        game.WaitForBoard(WndName::loading);
        const auto board = [] { return WindowManager::Instance()->currentBoard; };
        game.WaitFor(
            "the end of the load", [&] { return board() != WndName::loading; }, 120);
        // Back on the home board, the first attempt has failed, and the second must succeed.
        if (board() == WndName::level) game.Load(Song());
        game.Begin();
    }

    /// The kernel kills this process at some moment within that time.
    void DoomWithin(std::chrono::nanoseconds longest) {
        // SIGKILL cannot be caught, so no destructor or handler tidies up, and the timer can
        // strike in the middle of any call.
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        // For 12 ms this gives 1 to 12,000,000 ns. The 1 matters because a time of zero would
        // disarm the timer, and tv_nsec must stay below a second, so longest must too.
        const itimerspec when{.it_value{.tv_nsec = 1 + static_cast<long>(random_() % longest.count())}};
        timer_t timer;
        // Without a timer the child would step for ever, so a failure here ends it.
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
            std::abort();
    }

    SongPtr Song() const { return PlayedGame::Songs().at(GetParam() % PlayedGame::Songs().size()); }

private:
    GameSetup Installed() const {
        GameSetup setup = ReturningPlayer(data_.Path());
        setup.environment.installFolder = install_.Path();
        setup.settings.resourceServerUrl = server_.Url();
        return setup;
    }

    void InstallWithoutSongs() const {
        Files files = FilesUnder(content_);
        std::erase_if(files, [](const auto& file) { return file.first.ends_with(".ver.txt"); });
        // The server offers everything, songs included, while the installed copy below is
        // published without them, so the game has to download what it plays.
        for (const auto& [path, bytes] : Published(2, files)) server_.Put("android/" + path, bytes);

        std::erase_if(files, [](const auto& file) { return file.first.ends_with(".mp3"); });
        for (const auto& [path, bytes] : Published(1, files))
            ASSERT_FALSE(WriteFileAtomically(install_.Path() / "content/android" / path, bytes));
        fs::create_directory_symlink(ProgramFolder() / "assets", install_.Path() / "assets");
    }

    std::vector<Report> PlayUntilKilled(const std::function<void(PlayedGame&)>& play) {
        int ends[2];
        // The empty list makes the caller's assertion fail.
        if (pipe(ends) != 0) return {};
        const pid_t child = fork();
        // Never returns, so the child does not run the parent's code below.
        if (child == 0) BeKilled(play, ends[1]);
        // While the parent held this end open, its read would never see the end of the pipe.
        close(ends[1]);

        std::vector<Report> reports;
        // Ends when the child's death closes the other end. Reading comes before waitpid, as a
        // child blocked on a full pipe would never get as far as its kill.
        for (Report report; read(ends[0], &report, sizeof report) == sizeof report;) reports.push_back(report);
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        return reports;
    }

    [[noreturn]] void BeKilled(const std::function<void(PlayedGame&)>& play, int pipe) {
        try {
            PlayedGame game(Installed());
            TapTheWayHome(game.player);
            ReportFramesTo(pipe);
            play(game);
            // Keeps the child alive when play is done before the timer strikes.
            for (;;) game.player.Step();
        } catch (const std::exception& error) {
            fmt::print(stderr, "before the kill: {}\n", error.what());
        }
        _exit(1);
    }

    const fs::path content_ = ProgramFolder() / "content/android";
    TempFolder data_;
    TempFolder install_;
    NginxServer server_;
    // The same seed gives the same song and the same delay, though not the same point in the code.
    std::mt19937 random_{static_cast<std::uint32_t>(GetParam())};
};

TEST_P(Killed, WhileBuying) {
    KillAndRestart([&](PlayedGame& game) {
        DoomWithin(12ms);
        ForEachPriced(
            [&](const CarPtr& car) {
                // Payment and goods fall into one frame, and the Step after them commits both
                // together. What cannot be paid for is passed over.
                if (PayForCar(car, {})) CompleteCarPurchase(*car);
                game.player.Step();
            },
            [&](const ColorData& colors, int i) {
                if (PayForColor(colors, i, {})) colors.AdvanceUnlock(i);
                game.player.Step();
            });
    });
}

TEST_P(Killed, WhileSettling) {
    KillAndRestart([&](PlayedGame& game) {
        GameManager::Instance()->isAutoDrive = true;
        game.Load(Song());
        game.Begin();
        game.player.Wait(8);
        // Armed only now, so that the kill falls into the settlement and not into the eight
        // seconds of driving.
        DoomWithin(8ms);
        GameOverWnd::Instance()->CallGameOverPanel();
    });
}

TEST_P(Killed, WhileDownloading) {
    KillAndRestart([&](PlayedGame& game) {
        GameManager::Instance()->EnterGame(Song(), Event_Type::btn_main_play);
        // Arming the timer earlier could spend the 70 ms before any byte was on its way.
        game.player.WaitUntil(HttpTransfer::AnyUnderWay, 2);
        DoomWithin(70ms);
    });
}

// Range leaves out its end: the short form runs seed 1 alone, the long one seeds 1 to 67, which
// makes 201 kills over the three tests.
INSTANTIATE_TEST_SUITE_P(Seed, Killed, testing::Range(1, IsLongForm() ? 68 : 2), testing::PrintToStringParamName());

}  // namespace
}  // namespace hm
