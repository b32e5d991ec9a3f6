#include "history/history.h"

#include <csignal>
#include <fstream>
#include <numeric>
#include <random>
#include <ranges>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/resources/resource_fixture.h"
#include "content/resources/versions/version_files.h"
#include "engine/render/picture.h"
#include "engine/storage/digest.h"
#include "engine/storage/files.h"
#include "history/power_cut.h"
#include "history/session.h"
#include "support/audio_files.h"
#include "support/scripted_server.h"
#include "support/zip_bytes.h"

extern char** environ;

namespace hm {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int firstBuild = 10;
/// The song table, which the game reads as SongDataManager::TableName() gives it, pairs each song's audio with its
/// chart.
constexpr char songTablePath[] = "config-147/Tables/SoundData_cn.txt";
const std::vector<std::string> configPaths = {"config-147/Tables/a.txt", "config-147/Tables/b.txt"};
const std::vector<std::string> groups = {"config-147", "resources"};
constexpr char indexPath[] = "vercache.ver.txt";
/// The index as the server publishes it.
constexpr char serverIndexPath[] = "allver-147.ver.txt";
/// A cover picture and a bundle, which the game loads at its start as the home screen does; they are renewed with the
/// song table.
constexpr char coverPath[] = "resources/Images/cover.png";
constexpr char bundlePath[] = "resources/Bundles/effects.zip";
const std::vector<std::string> songNames = {"1001", "1002", "1003", "1004", "1005", "1006"};
constexpr std::size_t firstSongs = 4;  ///< The first version has the first four songs; later ones add the rest.
constexpr char portalPage[] = "<html><body>Sign in to use this network.</body></html>";

/// What a player feels: the run starts within a second, and a quit takes no longer than its bound and a margin.
constexpr double playSeconds = 1;
constexpr double quitSeconds = 3;
/// A frame that took this long waited for something: the tightest hold of a sync is a second.
constexpr double frameSeconds = 0.5;
/// Several times what a session of these few small songs needs (some 20 MB, and twice that under the thread sanitizer).
/// The address sanitizer keeps up to 256 MB of freed memory aside, to catch its later use.
#ifdef __SANITIZE_THREAD__
constexpr long peakKilobytes = 480'000;
#elif defined(__SANITIZE_ADDRESS__)
constexpr long peakKilobytes = 1'000'000;
#else
constexpr long peakKilobytes = 120'000;
#endif
/// A session that runs this long has hung.
constexpr double sessionSeconds = 150;

std::string SongFile(const std::string& song) {
    return "resources/Songs/" + song + ".mp3";
}

std::string ChartFile(const std::string& song) {
    return "resources/Notes/" + song + ".txt";
}

bool IsText(const std::string& path) {
    return path.ends_with(".txt");
}

/// The bytes of each revision of each file; songs are real recordings, each its own tone, of a size that a player's
/// songs have, so that work on them that lands on the frame's thread costs a frame what it costs a player. The song
/// table's revision is the number of songs that it lists.
class Catalogue {
public:
    explicit Catalogue(fs::path scratch) : scratch_(std::move(scratch)) {}

    const std::string& Bytes(const std::string& path, int revision) {
        std::string& bytes = made_[{path, revision}];
        if (!bytes.empty()) return bytes;
        if (path == songTablePath) {
            bytes = "captions\nSongId\tSortId\tName\tUnlockType\tNote\tFile\n";
            for (int song = 0; song < revision; ++song) {
                bytes += fmt::format("{0}\t{1}\tSong {0}\t0\t{0}\t{0}\n", songNames.at(song), song + 1);
            }
        } else if (path == coverPath) {
            const fs::path file = scratch_ / "cover.png";
            if (!Picture(64, 64, Color::FromBytes(static_cast<std::uint8_t>(revision * 40), 90, 200, 255))
                     .SavePng(file)) {
                throw std::runtime_error("cannot write a cover");
            }
            bytes = ReadFile(file).value();
        } else if (path == bundlePath) {
            bytes = ZipBytes({{"effect.txt", fmt::format("effect revision {}\n", revision)}});
        } else if (IsText(path)) {
            // A revision adds lines, so that no two revisions have one length.
            bytes = fmt::format("{} revision {}\n", path, revision);
            for (int line = 0; line < 24 + revision; ++line) {
                bytes += fmt::format("{}\t{}\t{}\n", line, revision, path.size());
            }
        } else {
            bytes = Song(path, revision);
        }
        revisions_[{path, Sha1Base64(bytes)}] = revision;
        return bytes;
    }

    /// The revision of a file that these bytes are; none for bytes never made.
    std::optional<int> Revision(const std::string& path, const std::string& digest) const {
        const auto found = revisions_.find({path, digest});
        return found == revisions_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    /// A short recording repeated: a stream of frames, as long as a song. Each revision begins with its own tone, so
    /// its bytes differ from the start, and is longer than the one before, as a new mix often is, so that no two
    /// revisions have one length.
    std::string Song(const std::string& path, int revision) const {
        constexpr std::size_t songBytes = 1 << 20;
        const auto song = std::ranges::find_if(songNames, [&](const auto& name) { return path == SongFile(name); });
        const double hertz = 220 + 10.0 * static_cast<double>(song - songNames.begin()) + 100.0 * revision;
        const fs::path file = scratch_ / "tone.mp3";
        WriteAudioFile(file, Tone(0.4, 22'050, 1, hertz));
        const std::string recording = ReadFile(file).value();
        std::string bytes;
        while (bytes.size() < songBytes) bytes += recording;
        for (int more = 0; more < revision; ++more) bytes += recording;
        return bytes;
    }

    fs::path scratch_;
    std::map<std::pair<std::string, int>, std::string> made_;
    std::map<std::pair<std::string, std::string>, int> revisions_;
};

/// One published version of the whole content: each file's revision.
using Release = std::map<std::string, int>;

std::string LineEnds(std::string text, std::string_view end) {
    std::string converted;
    for (const char c : text) converted += c == '\n' ? std::string(end) : std::string(1, c);
    return converted;
}

const char* AnswersName(Answers answers) {
    constexpr const char* names[] = {
        "good", "silent", "stalled", "trickled", "a portal page", "wrong bytes", "converted line ends", "cut short"};
    return names[static_cast<int>(answers)];
}

struct Drawn {
    SessionPlan plan;
    Answers answers = Answers::Good;
    bool tablesGood = false;  ///< Only the content files answer badly.
    bool offline = false;
    std::optional<double> killAt;
    /// A good server, no fault, and a player who stays until nothing is left to fetch.
    bool calm = false;
    /// Files answered otherwise than the rest, and how far a stalled answer goes for each file, as a share of it.
    std::map<std::string, Answers> answersByFile;
    std::map<std::string, double> stallShare;
    /// The server publishes its next version this long after the session began.
    std::optional<double> publishAt;
    /// Or once this watch of the session asks for it: it is called every few milliseconds with the seconds since the
    /// start, and may hold and release the server's answers. What it does is told with the rest.
    std::function<bool(double)> watch;
    std::string watchTold;
    /// The paths that the server holds, all released once the session has ended.
    std::vector<std::string> held;
    /// How many milliseconds each file's answer waits before it begins.
    std::map<std::string, int> lateBy;
    /// What the history does to the cache before the session: which kind of damage (none when negative), how, and a
    /// number that picks the file. A version file cut short may be cut where a line ends, and a session that follows
    /// damage to one may be offline, so that nothing from a server can make up for what the game read of it.
    int damageKind = -1;
    int damageHow = 0;
    int damagePick = 0;
    bool damageAtLineEnd = false;
    bool offlineAfterDamage = false;
    std::string damage;
    /// The power fails at the session's kill, or just after its quit.
    bool powerCut = false;
    /// What the history set up on purpose, told before the rest.
    std::string episode;
};

enum DamageKind { DownloadedFile, VersionFile, FolderInPlace, WriteLeftovers };
constexpr const char* damageNames[] = {"deletes", "empties", "cuts short", "zeroes"};

class History {
public:
    History(fs::path program, std::uint32_t seed)
        : program_(std::move(program)),
          random_(seed),
          changes_(seed ^ 0x5bd1e995u),
          moments_(seed ^ 0x9e3779b9u),
          plots_(seed ^ 0x85ebca6bu),
          nextTelling_(seed * TellingStride()),
          root_(Root(seed)),
          catalogue_(root_) {
        for (const char* folder : {"data", "install", "home", "plans"}) fs::create_directories(root_ / folder);
        Release first;
        for (const auto& path : configPaths) first[path] = 1;
        for (std::size_t song = 0; song < firstSongs; ++song) {
            first[SongFile(songNames[song])] = first[ChartFile(songNames[song])] = 1;
        }
        releases_.push_back(first);  // Version 9.
        shipped_ = {"1001", "1002"};
        build_ = firstBuild;
        serverVersion_ = firstBuild - 1 + Below(3);
        Ship();
        Publish();
    }

    /// Plays a session and inspects what it left; false when a check failed.
    /// A skipped session is drawn and its updates and publications happen, but it is not played.
    bool PlaySession(int number, bool skipped, HistoryOutcome& outcome) {
        std::vector<std::string>& story = outcome.story;
        std::vector<std::string>& faults = outcome.faults;
        std::string events;
        if (!plot_) StartPlot();
        if (plot_) {
            events += PlotEvents();
        } else {
            if (Chance(0.15)) {
                UpdateTheGame();
                events += fmt::format("the game updates to version {}; ", build_);
                if (ExtraChance(0.5) && ShipsAListedRenewal()) events += ForgetCopyVersions();
            }
            if (Chance(0.3)) {
                ++serverVersion_;
                Publish();
                events += fmt::format("the server publishes version {}; ", serverVersion_);
            }
            events += UpdateOverRenewals();
        }
        Drawn drawn = Draw();
        DrawAnswersAndChanges(drawn);
        DrawEpisodes(drawn);
        if (plot_) PlotSession(drawn);
        const std::function<void()> publishDuring = [&] {
            ++serverVersion_;
            Publish();
            Answer(drawn);
        };
        if (skipped) {
            story.push_back(fmt::format("session {}: {}skipped", number, events));
            for (const auto& path : drawn.held) server_.Release(path);
            if (drawn.publishAt) publishDuring();
            plot_.reset();
            return true;
        }
        Damage(drawn);
        story.push_back(fmt::format("session {}: {}{}{}", number, events + drawn.damage + drawn.episode,
                                    Describe(drawn), DescribeAnswersAndChanges(drawn)));

        Answer(drawn);
        const auto readable = Readable();
        // A server behind the build is taken to have nothing newer, and so lists nothing for the game.
        const auto served = serverVersion_ >= build_ ? SongsOf(ReleaseOf(serverVersion_)) : std::vector<std::string>{};
        const auto requestsBefore = RequestCounts();
        const auto leftovers = Leftovers();
        const auto partialsBefore = Partials();
        const auto unversionedAtStart = Unversioned();
        faults_ = &faults;
        std::optional<PowerCut> power;
        if (drawn.powerCut) power.emplace(Cache(), drawn.plan.journal);
        const std::optional<SessionReport> report =
            Run(drawn.plan, drawn.killAt, drawn.publishAt, drawn.publishAt ? publishDuring : nullptr, drawn.watch);
        for (const auto& path : drawn.held) server_.Release(path);
        if (!report) return false;
        const std::string lost = power ? power->Cut() : "";
        const auto requested = RequestedSince(requestsBefore);
        CheckSession(drawn, *report, readable);
        CheckEachDownloadCheckedOnce(drawn, *report, requestsBefore, partialsBefore);
        CheckKeptCopies(drawn, *report);
        CheckAgainstAGoodServer(drawn, *report, served);
        for (const auto& song : report->unlisted) {
            if (readable.contains(song))
                Fault(fmt::format("{}, which has a copy on the device, is not in the song list", song));
        }
        CheckPairs("in the session", *report, unversionedAtStart);
        CheckTablesParse();
        CheckRecordedPairs();
        for (const auto& play : report->plays) {
            if (!play.arrived) continue;
            played_.insert(play.song);
            brokenPairs_.erase(play.song);
        }
        // A kill at a hand-over may come before the play is reported: both parts have come, so it could have begun.
        for (const auto& [song, parts] : report->handedOver) {
            if (parts.size() == 2) played_.insert(song);
        }
        // Damage after the session, which the plays in it do not heal.
        const std::string between = LoseThePartialBetweenTheMoves();
        const bool finished = report->ended;
        if (finished) {
            outcome.longestFrame = std::max(outcome.longestFrame, report->longestFrame);
            outcome.peakKilobytes = std::max(outcome.peakKilobytes, report->peakKilobytes);
        }
        if (!finished) story.back() += " (killed)";
        for (const auto& play : report->plays) {
            story.back() += play.arrived ? fmt::format("; {} started after {:.2f} s", play.song, play.seconds)
                                         : fmt::format("; {} did not start", play.song);
        }
        if (power) story.back() += "; " + lost;
        story.back() += between;

        SessionPlan inspection = Base();
        inspection.inspect = true;
        inspection.songsToPlay.assign(played_.begin(), played_.end());
        for (const auto& song : shipped_) {
            if (!played_.contains(song)) inspection.songsToPlay.push_back(song);
        }
        const bool calm = drawn.calm && finished && !drawn.publishAt;
        const auto inspected = Run(inspection, std::nullopt);
        if (inspected) {
            CheckInspection(*inspected, calm ? std::optional(Touched(drawn.plan, *report)) : std::nullopt);
            const auto unversioned = Unversioned();
            CheckPairs("offline", *inspected, unversioned);
            CheckNoOlderThanBuiltIn(*inspected, unversioned);
            if (calm) CheckNoOlderThanBefore(*inspected);
            lastReads_ = inspected->reads;
            for (const auto& [asset, loaded] : inspected->assets) {
                if (!loaded) Fault(fmt::format("offline, the {} did not load, though the build ships it", asset));
            }
            for (const auto& song : inspected->unlisted) {
                Fault(fmt::format("offline, {} is not in the song list, though it played before or is built in", song));
            }
        }
        // Until it is fetched again, a song whose pair the history broke need not play offline.
        for (const auto& song : brokenPairs_) played_.erase(song);
        CheckFolders();
        CheckDiskUse(leftovers);
        CheckNothingFetchedAgain(calm, requested);
        ForgetHealed();
        if (plot_) AdvancePlot();
        return faults.empty();
    }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    // The draws added after the first histories come from a stream of their own, so that the named seeds still draw
    // the sessions that found their faults.
    bool ExtraChance(double p) { return std::bernoulli_distribution(p)(changes_); }
    int ExtraBelow(int n) { return std::uniform_int_distribution(0, n - 1)(changes_); }
    double ExtraBetween(double low, double high) { return std::uniform_real_distribution(low, high)(changes_); }
    int Below(int n) { return std::uniform_int_distribution(0, n - 1)(random_); }
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    template <typename T>
    const T& Pick(const std::vector<T>& from) {
        return from.at(Below(static_cast<int>(from.size())));
    }

    void Fault(std::string text) { faults_->push_back(std::move(text)); }

    const Release& ReleaseOf(int version) {
        while (version - (firstBuild - 1) >= std::ssize(releases_)) {
            Release next = releases_.back();
            for (auto& [path, revision] : next) {
                if (Chance(0.4)) ++revision;
            }
            const auto missing =
                std::ranges::find_if(songNames, [&](const auto& s) { return !next.contains(SongFile(s)); });
            if (missing != songNames.end() && Chance(0.5)) next[SongFile(*missing)] = next[ChartFile(*missing)] = 1;
            releases_.push_back(next);
        }
        return releases_.at(version - (firstBuild - 1));
    }

    std::vector<std::string> SongsOf(const Release& release) const {
        std::vector<std::string> songs;
        for (const auto& song : songNames) {
            if (release.contains(SongFile(song))) songs.push_back(song);
        }
        return songs;
    }

    /// The files that the build ships: the tables and its songs, of its version.
    Files BuiltIn() {
        Files files;
        for (const auto& [path, revision] : ReleaseOf(build_)) {
            const bool song = path.starts_with("resources/");
            const bool shippedSong = std::ranges::any_of(
                shipped_, [&](const auto& s) { return path == SongFile(s) || path == ChartFile(s); });
            if (!song || shippedSong) files[path] = catalogue_.Bytes(path, revision);
        }
        AddSongTable(ReleaseOf(build_), files);
        return files;
    }

    Files OnTheServer() {
        Files files;
        for (const auto& [path, revision] : ReleaseOf(serverVersion_)) files[path] = catalogue_.Bytes(path, revision);
        AddSongTable(ReleaseOf(serverVersion_), files);
        return files;
    }

    /// A release's song table lists all of its songs, including those that a build does not ship.
    void AddSongTable(const Release& release, Files& files) {
        const int songs = static_cast<int>(SongsOf(release).size());
        for (const char* path : {songTablePath, coverPath, bundlePath}) files[path] = catalogue_.Bytes(path, songs);
    }

    void Allow(const Files& files) {
        for (const auto& [path, bytes] : files) {
            allowed_[path].insert(Sha1Base64(bytes));
            largest_[path] = std::max(largest_[path], bytes.size());
        }
        for (const auto& song : songNames) {
            const auto audio = files.find(SongFile(song)), chart = files.find(ChartFile(song));
            if (audio != files.end() && chart != files.end()) {
                pairs_[song].emplace(Sha1Base64(audio->second), Sha1Base64(chart->second));
            }
        }
    }

    void Ship() {
        const Files files = BuiltIn();
        Allow(files);
        fs::remove_all(Install() / "content");
        for (const auto& [path, bytes] : Published(build_, files)) {
            if (WriteFileAtomically(Install() / "content/android" / path, bytes)) throw std::runtime_error("install");
        }
        installed_ = FilesUnder(Install());
    }

    void Publish() { Allow(OnTheServer()); }

    void UpdateTheGame() {
        const Files shippedBefore = BuiltIn();
        build_ += 1 + Below(2);
        const auto songs = SongsOf(ReleaseOf(build_));
        if (Chance(0.5) && shipped_.size() > 1) {
            const std::string dropped = Pick(std::vector(shipped_.begin(), shipped_.end()));
            shipped_.erase(dropped);
            played_.erase(dropped);
            dropped_.insert(dropped);
            // The copies of it that the earlier build shipped have gone with it: what a server behind that build still
            // has is the newest there is.
            for (const auto& path : {SongFile(dropped), ChartFile(dropped)}) {
                const auto read = lastReads_.find(path);
                const auto built = shippedBefore.find(path);
                if (read != lastReads_.end() && built != shippedBefore.end() &&
                    read->second == Sha1Base64(built->second)) {
                    lastReads_.erase(read);
                }
            }
        } else {
            const std::string added = Pick(songs);
            shipped_.insert(added);
            dropped_.erase(added);
        }
        Ship();
    }

    fs::path Data() const { return root_ / "data"; }
    fs::path Install() const { return root_ / "install"; }
    fs::path Home() const { return root_ / "home"; }
    fs::path Cache() const { return Data() / "vercache"; }

    SessionPlan Base() const {
        SessionPlan plan;
        plan.data = Data();
        plan.install = Install();
        return plan;
    }

    Drawn Draw() {
        Drawn drawn;
        drawn.plan = Base();
        SessionPlan& plan = drawn.plan;
        drawn.calm = Chance(0.35);
        if (!drawn.calm) {
            drawn.offline = Chance(0.1);
            drawn.answers = static_cast<Answers>(Below(7));
            drawn.tablesGood = Chance(0.5);
            const int kill = Below(8);
            if (kill < 1) drawn.killAt = Between(0.05, 3);
            if (kill >= 1 && kill < 3) {
                plan.killAfterSyncs = 1 + Below(8);
                plan.killDelay = Chance(0.5) ? 0 : Between(0, 0.03);
            }
            const int disk = Below(10);
            if (disk < 2) {
                plan.disk = DiskFault::FailedSync;
                plan.failedSync = Pick(std::vector<std::string>{"resources/Songs", "resources", "vercache.ver.txt",
                                                                "resources.ver.txt", "config-147/Tables"});
            } else if (disk < 4) {
                plan.disk = DiskFault::SlowSync;
                plan.releaseAt = Chance(0.3) ? -1 : Between(1, 3);
            } else if (disk < 5) {
                plan.disk = DiskFault::Full;
                plan.fullAt = Chance(0.5) ? 0 : Between(0.1, 1.5);
            } else if (disk < 6) {
                plan.disk = DiskFault::SlowDisk;
            }
        }
        if (!drawn.offline) plan.server = server_.Url();
        plan.staysUntilDone = drawn.calm;
        const auto songs = SongsOf(ReleaseOf(std::max(serverVersion_, build_)));
        // A player often stays home a while, so that the server's check has answered when the songs are asked for.
        if (Chance(0.5)) plan.actions.push_back({Action::Kind::Home, "", Between(0.1, 1)});
        const int actions = 1 + Below(5);
        for (int i = 0; i < actions; ++i) {
            const int kind = Below(10);
            if (kind < 3) {
                plan.actions.push_back({Action::Kind::Preview, Pick(songs), 0});
            } else if (kind < 7) {
                plan.actions.push_back({Action::Kind::Play, Pick(songs), 0});
            } else if (kind < 8) {
                plan.actions.push_back({Action::Kind::EnterRun, "", Between(0.2, 1)});
            } else if (kind < 9) {
                plan.actions.push_back({Action::Kind::Pause, "", Between(0.2, 1)});
            } else {
                plan.actions.push_back({Action::Kind::Home, "", Between(0.1, 1)});
            }
        }
        if (!drawn.calm) DrawDiskWindows(drawn);
        return drawn;
    }

    /// Kills aimed at the disk's narrow moments, when no other kill is drawn, and power cuts.
    void DrawDiskWindows(Drawn& drawn) {
        SessionPlan& plan = drawn.plan;
        if (!drawn.killAt && plan.killAfterSyncs == 0) {
            const int window = Below(10);
            if (window == 0) plan.killAfterRenames = 1 + Below(6);
            if (window == 1) {
                plan.killInSave = 1 + Below(4);
                plan.killInSaveAfterSync = Chance(0.5);
            }
            if (window == 2) plan.killAtHandOver = 1 + Below(4);
        }
        // Not on a disk whose syncs fail: the game cannot make anything durable there, and says so.
        drawn.powerCut = plan.disk != DiskFault::FailedSync && Chance(0.25);
        if (drawn.powerCut) plan.journal = root_ / "journal";
    }

    std::string Describe(const Drawn& drawn) const {
        const SessionPlan& plan = drawn.plan;
        std::string text = fmt::format("build {}, server {}, ", build_, serverVersion_);
        if (drawn.offline) {
            text += "offline";
        } else {
            text += fmt::format("answers {}{}", AnswersName(drawn.answers),
                                drawn.tablesGood && drawn.answers != Answers::Good ? " for content files" : "");
        }
        if (plan.disk == DiskFault::FailedSync) text += ", syncs of " + plan.failedSync + " fail";
        if (plan.disk == DiskFault::SlowSync) {
            text += plan.releaseAt < 0 ? ", syncs hang" : fmt::format(", syncs held until {:.2f} s", plan.releaseAt);
        }
        if (plan.disk == DiskFault::SlowTableSync)
            text += fmt::format(", the tables' syncs held until {:.2f} s", plan.releaseAt);
        if (plan.disk == DiskFault::Full) text += fmt::format(", the disk is full from {:.2f} s", plan.fullAt);
        if (plan.disk == DiskFault::SlowDisk) text += ", the disk is slow";
        if (drawn.killAt) text += fmt::format(", a kill at {:.2f} s", *drawn.killAt);
        if (plan.killAfterSyncs > 0) {
            text += fmt::format(", a kill {:.3f} s after sync {} of the cache", plan.killDelay, plan.killAfterSyncs);
        }
        if (plan.killAfterRenames > 0)
            text += fmt::format(", a kill just after rename {} in the cache", plan.killAfterRenames);
        if (plan.killAfterMoves > 0)
            text += fmt::format(", a kill just after download {} moves into its place", plan.killAfterMoves);
        if (plan.killInSave > 0) {
            text += fmt::format(", a kill as table file {} is written aside, {} its sync", plan.killInSave,
                                plan.killInSaveAfterRename ? "after its rename, before its kept copy, not after"
                                : plan.killInSaveAfterSync ? "after"
                                                           : "before");
        }
        if (plan.killAtHandOver > 0) text += fmt::format(", a kill at hand-over {}", plan.killAtHandOver);
        if (drawn.powerCut) text += ", the power fails at the end";
        text += "; the player:";
        for (const Action& action : plan.actions) {
            switch (action.kind) {
                case Action::Kind::Home: text += fmt::format(" stays home {:.2f} s,", action.seconds); break;
                case Action::Kind::Preview: text += " previews " + action.song + ","; break;
                case Action::Kind::Play: text += " plays " + action.song + ","; break;
                case Action::Kind::EnterRun: text += fmt::format(" runs {:.2f} s,", action.seconds); break;
                case Action::Kind::Pause: text += fmt::format(" pauses {:.2f} s,", action.seconds); break;
            }
        }
        text += drawn.calm ? " stays until all is fetched and quits" : " quits";
        return text;
    }

    /// Sets the server's answer to every file of its version, and to the version files.
    void Answer(const Drawn& drawn) {
        for (const auto& [path, bytes] : Published(serverVersion_, OnTheServer())) {
            const bool versionFile = path.ends_with(".ver.txt");
            const auto byFile = drawn.answersByFile.find(path);
            const Answers answers = byFile != drawn.answersByFile.end() ? byFile->second
                                    : versionFile && drawn.tablesGood   ? Answers::Good
                                                                        : drawn.answers;
            const std::string url = "/android/" + path;
            const auto share = drawn.stallShare.find(path);
            const double stalledAt = share == drawn.stallShare.end() ? 0.5 : share->second;
            ScriptedServer::Answer answer;
            switch (answers) {
                case Answers::Good: answer = ScriptedServer::Ranged(bytes); break;
                case Answers::Silent: answer = ScriptedServer::Silence(); break;
                case Answers::Stalled:
                    answer = ScriptedServer::Ranged(
                        bytes, static_cast<std::size_t>(stalledAt * static_cast<double>(bytes.size())), true);
                    break;
                case Answers::CutShort: answer = ScriptedServer::Reply(200, bytes.substr(0, bytes.size() / 2)); break;
                case Answers::Trickled: answer = ScriptedServer::Trickle(std::chrono::milliseconds(100)); break;
                case Answers::Portal: answer = ScriptedServer::Reply(200, portalPage); break;
                case Answers::WrongBytes: {
                    std::string wrong = bytes;
                    for (char& c : wrong) c = static_cast<char>(c ^ 0x5a);
                    answer = ScriptedServer::Reply(200, wrong);
                    break;
                }
                case Answers::ConvertedLineEnds:
                    answer = ScriptedServer::Reply(200, IsText(path) ? LineEnds(bytes, "\r\n") : bytes);
                    break;
            }
            if (const auto late = drawn.lateBy.find(path); late != drawn.lateBy.end()) {
                answer = ScriptedServer::Late(std::move(answer), std::chrono::milliseconds(late->second));
            }
            server_.On(url, std::move(answer));
        }
    }

    /// The songs that have a readable copy on the device: those that the build ships, and those that have played.
    std::set<std::string> Readable() const {
        std::set<std::string> songs = played_;
        songs.insert(shipped_.begin(), shipped_.end());
        for (const auto& song : brokenPairs_) songs.erase(song);
        return songs;
    }

    std::map<std::string, std::size_t> RequestCounts() const {
        std::map<std::string, std::size_t> counts;
        for (const auto& [path, revision] : releases_.back())
            counts[path] = server_.Requests("/android/" + path).size();
        for (const char* path : {songTablePath, coverPath, bundlePath})
            counts[path] = server_.Requests(fmt::format("/android/{}", path)).size();
        return counts;
    }

    std::set<std::string> RequestedSince(const std::map<std::string, std::size_t>& before) const {
        std::set<std::string> requested;
        for (const auto& [path, count] : RequestCounts()) {
            const auto earlier = before.find(path);
            if (count > (earlier == before.end() ? 0 : earlier->second)) requested.insert(path);
        }
        return requested;
    }

    /// Runs a session process, killed at `killAt` seconds if it is still running then. Nothing when it could not run.
    /// `change`, when given, runs `changeAt` seconds into the session, or once `watch` asks for it, or after the
    /// session when it ends first. `watch` is called every few milliseconds with the seconds since the start.
    std::optional<SessionReport> Run(SessionPlan plan, std::optional<double> killAt,
                                     std::optional<double> changeAt = std::nullopt,
                                     const std::function<void()>& change = nullptr,
                                     const std::function<bool(double)>& watch = nullptr) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            Fault("cannot make a pipe");
            return std::nullopt;
        }
        fcntl(ends[1], F_SETFD, 0);
        plan.reportFd = ends[1];
        const fs::path planFile = root_ / "plans" / fmt::format("{}.plan", plans_++);
        if (WriteFileAtomically(planFile, plan.Format())) {
            Fault("cannot write a plan");
            return std::nullopt;
        }

        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable) {
            if (!std::string_view(*variable).starts_with("HOME=")) environment.emplace_back(*variable);
        }
        environment.push_back("HOME=" + Home().string());
        std::vector<char*> envp;
        for (auto& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);
        std::string self = program_.string(), flag = "--session", planArgument = planFile.string();
        char* argv[] = {self.data(), flag.data(), planArgument.data(), nullptr};
        pid_t child = 0;
        const int spawned = posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data());
        close(ends[1]);
        if (spawned != 0) {
            close(ends[0]);
            Fault("cannot start a session");
            return std::nullopt;
        }

        std::string text;
        const auto began = Clock::now();
        bool killed = false, open = true, changed = !change;
        int status = 0;
        for (bool exited = false; !exited || open;) {
            pollfd wanted{ends[0], POLLIN};
            if (open && poll(&wanted, 1, 5) > 0) {
                char buffer[4096];
                const auto count = read(ends[0], buffer, sizeof buffer);
                if (count <= 0) open = false;
                if (count > 0) text.append(buffer, count);
            } else if (!open) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
            const bool asked = watch && watch(seconds);
            if (!changed && ((changeAt && seconds >= *changeAt) || asked)) {
                change();
                changed = true;
            }
            if (!killed && ((killAt && seconds >= *killAt) || seconds > sessionSeconds)) {
                if (!killAt || seconds < *killAt) Fault(fmt::format("the session still ran after {} s", seconds));
                kill(child, SIGKILL);
                killed = true;
            }
            if (!exited && waitpid(child, &status, WNOHANG) == child) exited = true;
        }
        close(ends[0]);
        if (!changed) change();
        SessionReport report = SessionReport::Parse(text);
        const bool killedItself = plan.KillsItself() && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!killed && !killedItself && !(WIFEXITED(status) && WEXITSTATUS(status) == 0 && report.ended)) {
            Fault(fmt::format("the session ended with status {}: {}", status, text.substr(0, 400)));
        }
        for (const auto& exception : report.exceptions) Fault("a callback threw:" + exception);
        return report;
    }

    void CheckSession(const Drawn& drawn, const SessionReport& report, const std::set<std::string>& readable) {
        for (const auto& play : report.plays) {
            if (!readable.contains(play.song)) continue;
            if (!play.arrived || play.seconds > playSeconds) {
                Fault(fmt::format("pressing play on {}, which has a copy on the device, {}", play.song,
                                  play.arrived ? fmt::format("started the run after {:.2f} s", play.seconds)
                                               : fmt::format("did not start the run in {:.0f} s", play.seconds)));
            }
        }
        if (!report.ended) return;
        if (report.longestFrame > frameSeconds) Fault(fmt::format("a frame took {:.2f} s", report.longestFrame));
        if (report.frameSyncs > 0) {
            Fault(fmt::format("{} syncs under the cache ran on the frame's thread, the first of {}", report.frameSyncs,
                              report.frameSync));
        }
        if (report.frameRenames > 0) {
            Fault(fmt::format("{} renames under the cache ran on the frame's thread, the first into {}",
                              report.frameRenames, report.frameRename));
        }
        if (report.frameDigests > 0) {
            Fault(fmt::format("{} digests of content files ran on the frame's thread, the first of {} bytes",
                              report.frameDigests, report.frameDigestBytes));
        }
        if (report.quitSeconds > quitSeconds) Fault(fmt::format("the quit took {:.2f} s", report.quitSeconds));
        if (report.peakKilobytes > peakKilobytes) {
            Fault(fmt::format("the session's memory peaked at {} kB", report.peakKilobytes));
        }
        if (drawn.calm && !report.drained) Fault("against a good server the downloads did not end");
    }

    /// The files that a calm session read once the server had listed what is new, which must now read their newest
    /// copy, and the tables, which the background update brings.
    static std::set<std::string> Touched(const SessionPlan& plan, const SessionReport& report) {
        std::set<std::string> paths(configPaths.begin(), configPaths.end());
        paths.insert(songTablePath);
        // Entering a run gives up the downloads of previews, and may give up their renewals too.
        const bool entered = std::ranges::any_of(plan.actions, [](const Action& action) {
            return action.kind == Action::Kind::EnterRun || action.kind == Action::Kind::Pause;
        });
        for (const auto& load : report.previews) {
            if (load.afterCheck && load.arrived && !entered) paths.insert(SongFile(load.song));
        }
        for (const auto& load : report.plays) {
            if (load.afterCheck && load.arrived) paths.insert({SongFile(load.song), ChartFile(load.song)});
        }
        return paths;
    }

    /// The digests of the copies that a file may read after a calm session: the newest that the build or the server
    /// offers. The build's copy is the newest unless a server ahead of the build lists the file; a server behind the
    /// build is taken to have nothing newer, even for a file that the build does not ship. None for a file that is not
    /// judged.
    std::set<std::string> Fresh(const std::string& path) {
        const Files built = BuiltIn();
        const Files served = OnTheServer();
        const auto fromBuild = built.find(path);
        const auto fromServer = served.find(path);
        std::set<std::string> fresh;
        if (fromBuild != built.end() && (serverVersion_ <= build_ || fromServer == served.end())) {
            fresh.insert(Sha1Base64(fromBuild->second));
        }
        if (fromServer != served.end() && serverVersion_ >= build_) {
            fresh.insert(Sha1Base64(fromServer->second));
        }
        return fresh;
    }

    void CheckInspection(const SessionReport& report, const std::optional<std::set<std::string>>& touched) {
        for (const auto& play : report.plays) {
            if (!play.arrived && brokenPairs_.contains(play.song)) continue;
            if (!play.arrived || play.seconds > playSeconds) {
                Fault(fmt::format("offline, {} {}", play.song,
                                  play.arrived ? fmt::format("started only after {:.2f} s", play.seconds)
                                               : "does not play, though it played before or is built in"));
            }
        }
        for (const auto& [path, digest] : report.reads) {
            if (digest.empty() || damaged_.contains(path)) continue;
            if (!allowed_[path].contains(digest)) Fault("offline, a read of " + path + " gave bytes never published");
        }
        if (!touched) return;
        for (const auto& path : *touched) {
            const auto fresh = Fresh(path);
            if (fresh.empty()) continue;
            const auto read = report.reads.find(path);
            if (read == report.reads.end() || !fresh.contains(read->second)) {
                Fault(fmt::format("after a calm session, {} reads {} rather than the newest copy", path,
                                  read == report.reads.end() || read->second.empty() ? "nothing" : "an older copy"));
            }
        }
    }

    void CheckFolders() {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(Cache(), missing)) {
            if (!entry.is_regular_file()) continue;
            const std::string path = entry.path().lexically_relative(Cache());
            // Partial downloads, the tables and what a kill left of a table's atomic replacement.
            const bool content = !path.ends_with(".temp") && !path.ends_with(".ver.txt") &&
                                 !entry.path().filename().string().starts_with(".writing-");
            if (!content || damaged_.contains(path)) continue;
            const auto bytes = ReadFile(entry.path());
            if (!bytes || !allowed_[path].contains(Sha1Base64(*bytes))) {
                Fault(fmt::format("the cache holds {} of {} bytes, which is no published copy", path,
                                  bytes ? bytes->size() : 0));
            }
        }
        if (FilesUnder(Install()) != installed_) Fault("the install folder changed");
        if (!fs::is_empty(Home())) Fault("something was written in the home folder");
        for (const auto& entry : fs::directory_iterator(Data())) {
            const std::string name = entry.path().filename();
            if (name != "vercache" && name != "harrowmede.log") Fault("the data folder gained " + name);
        }
    }

    /// A calm session after a calm one, with nothing published between, fetches again no file that the first brought
    /// into the cache.
    void CheckNothingFetchedAgain(bool calm, const std::set<std::string>& requested) {
        if (!calm) return lastCalm_.reset();
        const std::pair versions(build_, serverVersion_);
        if (lastCalm_ && lastCalm_->first == versions) {
            for (const auto& path : requested) {
                if (lastCalm_->second.contains(path)) Fault(path + " was fetched again by a second calm session");
            }
        } else {
            lastCalm_.emplace(versions, std::set<std::string>{});
        }
        const Files served = OnTheServer();
        for (const auto& path : requested) {
            const auto cached = ReadFile(Cache() / path);
            const auto copy = served.find(path);
            if (cached && copy != served.end() && *cached == copy->second) lastCalm_->second.insert(path);
        }
    }

    /// After an update of the game, a cache that holds renewals of built-in files meets a build that may be ahead of
    /// them or behind; such updates come more often than others.
    std::string UpdateOverRenewals() {
        const Files built = BuiltIn();
        const bool renewed = std::ranges::any_of(built, [&](const auto& file) {
            const auto cached = ReadFile(Cache() / file.first);
            return cached && *cached != file.second;
        });
        if (!renewed || !ExtraChance(0.25)) return "";
        // The update draws from the stream of the later draws, so that the earlier draws stay as they were.
        std::swap(random_, changes_);
        UpdateTheGame();
        std::swap(random_, changes_);
        const std::string older = ExtraChance(0.5) && ShipsAListedRenewal() ? ForgetCopyVersions() : "";
        return fmt::format("the game updates to version {} over renewed built-in files; ", build_) + older;
    }

    /// A table of the cache as it lies, when it parses.
    static std::optional<GroupTable> CachedTable(const fs::path& file) {
        const auto text = ReadFile(file);
        if (!text) return std::nullopt;
        try {
            return ParseGroupTable(*text, TableSource::Cache);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    /// The build ships the listed renewal of a copy in the cache: the one case in which a cache without versions still
    /// tells the game which copy to read. Other updates keep the versions, which the game needs to tell the rest.
    bool ShipsAListedRenewal() {
        for (const auto& [path, built] : BuiltIn()) {
            const auto line = CachedLine(path);
            if (line && line->listedHash == Sha1Base64(built) && line->hash != line->listedHash) return true;
        }
        return false;
    }

    /// The line of a file in its group's table in the cache, if the table parses and lists it.
    std::optional<GroupTable::File> CachedLine(const std::string& path) const {
        const std::string group = path.substr(0, path.find('/'));
        const auto table = CachedTable(Cache() / GroupTableName(group));
        if (!table) return std::nullopt;
        const auto line = std::ranges::find(table->files, path.substr(group.size() + 1), &GroupTable::File::name);
        return line == table->files.end() ? std::nullopt : std::optional(*line);
    }

    /// The tables never record copies of a song and its chart, both in the cache, that were not published together:
    /// the next start would read them as a pair.
    void CheckRecordedPairs() {
        for (const auto& song : songNames) {
            std::optional<std::string> digests[2];
            for (int file = 0; file < 2; ++file) {
                const std::string path = file == 0 ? SongFile(song) : ChartFile(song);
                const auto line = CachedLine(path);
                const auto bytes = ReadFile(Cache() / path);
                // A file that damage hit is judged again once a published copy of it is recorded in its place.
                if (!line || !bytes || line->hash != Sha1Base64(*bytes)) break;
                if (damaged_.contains(path) && !allowed_[path].contains(line->hash)) break;
                digests[file] = line->hash;
            }
            if (!digests[0] || !digests[1] || pairs_[song].contains({*digests[0], *digests[1]})) continue;
            Fault(fmt::format(
                "the tables record {}'s song of {} with its chart of {}, which were never published "
                "together",
                song, RevisionName(SongFile(song), *digests[0]), RevisionName(ChartFile(song), *digests[1])));
        }
    }

    /// The copy that a line of a table lists: the one still to be fetched, or else the one that it has.
    static const std::string& ListedDigest(const GroupTable::File& line) {
        return line.listedHash.empty() ? line.hash : line.listedHash;
    }

    /// The update comes over a cache that an earlier build of the game wrote, which kept no versions of its copies: the
    /// tables, and their kept copies, lose them. Without them the game cannot tell a cached copy that an older listing
    /// brought from a newer one, unless its listed renewal is the very copy that the build ships: until the game
    /// replaces such a copy, it is not judged against the build.
    std::string ForgetCopyVersions() {
        for (const auto& group : groups) {
            for (const fs::path& file :
                 {Cache() / GroupTableName(group), Cache() / "Ver:last-good" / GroupTableName(group)}) {
                auto table = CachedTable(file);
                if (!table) continue;
                for (auto& line : table->files) {
                    line.cachedVer = line.listedVer = std::nullopt;
                    const std::string path = group + "/" + line.name;
                    const auto cached = ReadFile(Cache() / path);
                    if (cached) unversioned_[path] = Sha1Base64(*cached);
                    // A copy still to be fetched under a listing without its version is as untold once it comes.
                    const std::string& listed = line.listedHash.empty() && !cached ? line.hash : line.listedHash;
                    if (!listed.empty()) unversionedListings_[path] = listed;
                }
                if (WriteFileAtomically(file, FormatGroupTable(*table)))
                    throw std::runtime_error("cannot write a table");
            }
        }
        return "the cache was written by a build that kept no versions of its copies; ";
    }

    /// Answers file by file, a version published while the player is in the game, and damage to the cache before it.
    void DrawAnswersAndChanges(Drawn& drawn) {
        const Files published = Published(serverVersion_, OnTheServer());
        for (const auto& [path, bytes] : published) drawn.stallShare[path] = ExtraChance(0.25) ? 1 : ExtraBetween(0, 1);
        if (!drawn.offline && ExtraChance(0.2)) drawn.publishAt = ExtraBetween(0.2, 4);
        // A far or busy server answers each file late, so that a check of it may end while a file is on its way.
        if (!drawn.offline && ExtraChance(0.3)) {
            for (const auto& [path, bytes] : published) drawn.lateBy[path] = ExtraBelow(1500);
            // A press may wait for the index, a table and the file, and then for them again under a newer listing.
            drawn.plan.patience += 6 * std::ranges::max(drawn.lateBy | std::views::values) / 1000.0;
        }
        if (ExtraChance(0.35)) {
            // The tables and the index, small and rewritten often, are hit the most.
            constexpr int weights[] = {3, 5, 1, 1};
            drawn.damageKind = std::discrete_distribution<int>(std::begin(weights), std::end(weights))(changes_);
            drawn.damageHow = ExtraBelow(4);
            drawn.damagePick = ExtraBelow(1000);
            drawn.damageAtLineEnd = ExtraChance(0.8);
            drawn.offlineAfterDamage = ExtraChance(0.7);
        }
        if (drawn.calm || drawn.offline || !ExtraChance(0.4)) return;
        const auto badAnswer = [&] { return static_cast<Answers>(1 + ExtraBelow(7)); };
        const std::string table = ExtraChance(0.5) ? "config-147.ver.txt" : "resources.ver.txt";
        switch (ExtraBelow(3)) {
            case 0:
                drawn.answersByFile[serverIndexPath] = Answers::Good;
                drawn.answersByFile[table] = badAnswer();
                break;
            case 1: drawn.answersByFile[table] = Answers::CutShort; break;
            default:
                for (const auto& [path, bytes] : published) {
                    if (!path.ends_with(".ver.txt"))
                        drawn.answersByFile[path] = ExtraChance(0.5) ? Answers::Good : badAnswer();
                }
        }
    }

    /// Moments that the actions drawn seldom meet, set up on purpose now and then: a song that an update no longer
    /// ships, pressed at once while the server's index is on its way; a download given up while its check waits for
    /// the disk, and asked for again before that check has ended; a kill just after a download has moved into place.
    void DrawEpisodes(Drawn& drawn) {
        const std::set<std::string> dropped = std::exchange(dropped_, {});
        // After a kill between a table's rename and its kept copy, the next session saves the server's listing on a
        // sound disk, most often without changing it.
        if (std::exchange(calmNext_, false)) {
            Calm(drawn);
            drawn.episode = "a calm session after a kill between a table's rename and its kept copy; ";
            return;
        }
        if (!dropped.empty() && ExtraChance(0.6)) {
            Calm(drawn);
            drawn.damageKind = -1;
            const int late = 300 + ExtraBelow(900);
            drawn.lateBy[serverIndexPath] = std::max(drawn.lateBy[serverIndexPath], late);
            drawn.plan.patience += 6 * late / 1000.0;
            drawn.plan.actions.insert(drawn.plan.actions.begin(), {Action::Kind::Play, *dropped.begin(), 0});
            drawn.episode = "the player presses a song that the update dropped at once; ";
            return;
        }
        // Most often over a disk that was to be slow to sync anyway.
        if (!drawn.offline && !drawn.calm && ExtraChance(drawn.plan.disk == DiskFault::SlowSync ? 0.5 : 0.08) &&
            AskTwiceDuringACheck(drawn)) {
            return;
        }
        if (std::bernoulli_distribution(0.08)(moments_) && PublishDuringTheFirstCheck(drawn)) return;
        // A kill just after a download has moved into its place, over a good network: most often the renewal of a song
        // that plays, which the server has renewed since its copy came.
        SessionPlan& plan = drawn.plan;
        if (drawn.offline || drawn.calm || drawn.killAt || plan.KillsItself()) return;
        // Or one just after a table's newest copy is renamed into place, before its kept copy is written.
        if (!ExtraChance(0.3)) {
            if (ExtraChance(0.4)) {
                plan.killInSave = 1 + ExtraBelow(3);
                plan.killInSaveAfterRename = true;
                calmNext_ = true;
            }
            return;
        }
        drawn.answers = Answers::Good;
        drawn.answersByFile.clear();
        plan.killAfterMoves = 1 + ExtraBelow(2);
        const Files onTheServer = OnTheServer();
        std::vector<std::string> renewed;
        for (const auto& song : Readable()) {
            for (const auto& path : {SongFile(song), ChartFile(song)}) {
                const auto served = onTheServer.find(path);
                const auto cached = ReadFile(Cache() / path);
                if (served != onTheServer.end() && cached && *cached != served->second) renewed.push_back(song);
            }
        }
        if (!renewed.empty()) {
            const std::string song = renewed.at(ExtraBelow(static_cast<int>(renewed.size())));
            plan.actions.insert(plan.actions.begin(), {{Action::Kind::Home, "", 0.5}, {Action::Kind::Play, song, 0}});
        }
        drawn.episode = "a kill just after a download moves into its place; ";
    }

    /// A calm session whose server answers late and publishes its next version during the run's first check, while the
    /// player has pressed a song that has no copy here.
    bool PublishDuringTheFirstCheck(Drawn& drawn) {
        // A song that an earlier check listed, so that the song list shows it though this check fails.
        std::vector<std::string> toFetch;
        for (const auto& song : SongsOf(ReleaseOf(serverVersion_))) {
            if (!Readable().contains(song) && CachedLine(SongFile(song))) toFetch.push_back(song);
        }
        if (drawn.offline || toFetch.empty() || serverVersion_ < build_) return false;
        Calm(drawn);
        const std::string song =
            toFetch.at(std::uniform_int_distribution<std::size_t>(0, toFetch.size() - 1)(moments_));
        const int late = std::uniform_int_distribution(300, 900)(moments_);
        for (const auto& [path, bytes] : Published(serverVersion_, OnTheServer())) {
            drawn.lateBy[path] = std::max(drawn.lateBy[path], late);
        }
        drawn.plan.patience += 6 * std::ranges::max(drawn.lateBy | std::views::values) / 1000.0;
        drawn.publishAt = std::uniform_real_distribution(0.1, 1.5 * late / 1000.0)(moments_);
        drawn.plan.actions.insert(drawn.plan.actions.begin(), {Action::Kind::Play, song, 0});
        drawn.episode =
            fmt::format("the player presses {} at once, and the server publishes during the first check; ", song);
        return true;
    }

    /// Holds the server's answers to these files from the start of the session, each made when it is released, or when
    /// it was asked for.
    void HoldFromTheStart(Drawn& drawn, const std::vector<std::string>& files, bool answerAsReleased = true) {
        for (const auto& file : files) {
            drawn.held.push_back("/android/" + file);
            server_.Hold(drawn.held.back(), answerAsReleased);
        }
    }

    /// A watch that publishes as soon as the session's first request for the index has come, which the server holds
    /// from the start until the `awaited` file has been asked for and half a second more, or for six seconds. The index
    /// answered is the one that it had when asked, so that the check lists nothing of the publication.
    void PublishOnTheIndex(Drawn& drawn, const std::string& awaited) {
        const std::string index = std::string("/android/") + serverIndexPath;
        HoldFromTheStart(drawn, {serverIndexPath}, false);
        struct Watch {
            std::size_t indexAsked, awaitedAsked;
            bool published = false, held = true;
            std::optional<double> releaseAt;
        };
        auto watch = std::make_shared<Watch>(Watch{server_.Requests(index).size(), Asked(awaited)});
        drawn.publishAt = sessionSeconds;
        drawn.watch = [this, watch, index, awaited](double seconds) {
            const bool publish = !watch->published && server_.Requests(index).size() > watch->indexAsked;
            if (publish) watch->published = true;
            if (watch->published && !watch->releaseAt && Asked(awaited) > watch->awaitedAsked) {
                watch->releaseAt = seconds + 0.5;
            }
            if (watch->held && ((watch->releaseAt && seconds >= *watch->releaseAt) || seconds > 6)) {
                server_.Release(index);
                watch->held = false;
            }
            return publish;
        };
        drawn.watchTold = fmt::format(
            ", the server publishes its next version once the index is asked for, and holds the index until {} has "
            "been asked for",
            awaited);
    }

    /// A watch that publishes once `when` holds, and then releases the held answers `releaseAfter` seconds later, or
    /// all of them after six seconds.
    void PublishOnceSo(Drawn& drawn, std::function<bool()> when, double releaseAfter, std::string told) {
        struct Watch {
            bool published = false, held = true;
            double releaseAt = 6;
        };
        auto watch = std::make_shared<Watch>();
        drawn.publishAt = sessionSeconds;
        drawn.watch = [this, watch, when = std::move(when), releaseAfter, held = drawn.held](double seconds) {
            const bool publish = !watch->published && seconds < 6 && when();
            if (publish) {
                watch->published = true;
                watch->releaseAt = seconds + releaseAfter;
            }
            // The publication comes once the watch has returned, and the answers held only after it.
            if (watch->held && !publish && seconds >= watch->releaseAt) {
                for (const auto& path : held) server_.Release(path);
                watch->held = false;
            }
            return publish;
        };
        drawn.watchTold = ", the server publishes its next version " + std::move(told);
    }

    /// How many requests for the file have come so far.
    std::size_t Asked(const std::string& file) const { return server_.Requests("/android/" + file).size(); }

    /// The newest version that the history has drawn: no build and no server has offered a later one.
    int LatestRelease() const { return firstBuild - 1 + static_cast<int>(releases_.size()) - 1; }

    /// Which files of a song a renewal renews.
    enum class Renews { Audio, Chart, Both };

    /// The next version of the server, still to be published, renews those files of the song; alone, it renews nothing
    /// else.
    void RenewInTheNextRelease(const std::string& song, Renews renews, bool alone = false) {
        ReleaseOf(serverVersion_ + 1);
        Release& next = releases_.at(serverVersion_ + 1 - (firstBuild - 1));
        const Release& now = releases_.at(serverVersion_ - (firstBuild - 1));
        if (alone) next = now;
        for (const auto& path : {SongFile(song), ChartFile(song)}) {
            if (renews != (path == SongFile(song) ? Renews::Chart : Renews::Audio)) {
                next[path] = std::max(next[path], now.at(path) + 1);
            }
        }
    }

    std::string PublishRenewalOf(const std::string& song, Renews renews, bool alone = false) {
        RenewInTheNextRelease(song, renews, alone);
        ++serverVersion_;
        Publish();
        constexpr const char* what[] = {"'s song", "'s chart", " and its chart"};
        return fmt::format("the server publishes version {}, which renews {}{}; ", serverVersion_, song,
                           what[static_cast<int>(renews)]);
    }

    /// The songs that only the server has, whose files the tables here list as the server has them now, and of which
    /// the device holds no copy: they are fetched under a listing that a check left.
    std::vector<std::string> ListedWithoutACopy() {
        std::vector<std::string> songs;
        if (serverVersion_ < build_ || LatestRelease() != serverVersion_) return songs;
        const Files served = OnTheServer();
        for (const auto& song : SongsOf(ReleaseOf(serverVersion_))) {
            if (Readable().contains(song)) continue;
            const auto listed = [&](const std::string& path) {
                const auto line = CachedLine(path);
                std::error_code ignored;
                return line && ListedDigest(*line) == Sha1Base64(served.at(path)) &&
                       !fs::exists(Cache() / path, ignored) && !fs::exists(Cache() / (path + ".temp"), ignored);
            };
            if (listed(SongFile(song)) && listed(ChartFile(song))) songs.push_back(song);
        }
        return songs;
    }

    /// The songs of the server's newest version that the build does not ship, whether or not they have come here, which
    /// the server can renew in its next version.
    std::vector<std::string> ServedAlone() {
        std::vector<std::string> songs;
        if (serverVersion_ < build_ || LatestRelease() != serverVersion_) return songs;
        for (const auto& song : SongsOf(ReleaseOf(serverVersion_))) {
            if (!shipped_.contains(song) && !brokenPairs_.contains(song)) songs.push_back(song);
        }
        return songs;
    }

    /// Where a table's text can be cut at a line end after both of a song's lines, before the line of another file
    /// that the build ships, which a start then lists from the build, taking the build's version for the table.
    std::optional<std::size_t> CutAfterThePair(const std::string& text, const std::string& song) {
        const std::string audio = "\n" + SongFile(song).substr(SongFile(song).find('/') + 1) + "|";
        const std::string chart = "\n" + ChartFile(song).substr(ChartFile(song).find('/') + 1) + "|";
        if (text.find(audio) == std::string::npos || text.find(chart) == std::string::npos) return std::nullopt;
        const Files built = BuiltIn();
        for (auto end = text.find('\n', std::max(text.find(audio), text.find(chart)) + 1);
             end != std::string::npos && end + 1 < text.size(); end = text.find('\n', end + 1)) {
            if (built.contains(groups[1] + "/" + text.substr(end + 1, text.find('|', end + 1) - end - 1))) {
                return end + 1;
            }
        }
        return std::nullopt;
    }

    /// The songs that the build ships and the server has, which the server can renew in its next version.
    std::vector<std::string> RenewableBuiltIn() {
        std::vector<std::string> songs;
        if (serverVersion_ < build_ || LatestRelease() != serverVersion_) return songs;
        for (const auto& song : SongsOf(ReleaseOf(serverVersion_))) {
            if (shipped_.contains(song)) songs.push_back(song);
        }
        return songs;
    }

    /// The songs that the song list of the next session can show: its catalogue is the songs' table as the start reads
    /// it, the build's or the cache's copy, and stays so for the session. A song that only a later table lists is not
    /// shown, and nothing links its audio with its chart, so the game cannot keep them of one release.
    std::set<std::string> Catalogued() const {
        const auto songsIn = [](const std::optional<std::string>& table) {
            std::set<std::string> songs;
            std::istringstream lines(table.value_or(""));
            for (std::string line; std::getline(lines, line);) {
                const std::string id = line.substr(0, line.find('\t'));
                if (std::ranges::find(songNames, id) != songNames.end()) songs.insert(id);
            }
            return songs;
        };
        std::set<std::string> songs = songsIn(ReadFile(Install() / "content/android" / songTablePath));
        std::error_code ignored;
        if (fs::exists(Cache() / songTablePath, ignored)) {
            const auto cached = songsIn(ReadFile(Cache() / songTablePath));
            std::erase_if(songs, [&](const auto& song) { return !cached.contains(song); });
        }
        return songs;
    }

    /// The songs that the song list of the next session shows, that only the server has, and whose files no check
    /// has listed here yet, when the next version is still to be drawn.
    std::vector<std::string> ShownButNeverListed() {
        std::vector<std::string> songs;
        if (serverVersion_ < build_ || LatestRelease() != serverVersion_) return songs;
        const auto catalogued = Catalogued();
        for (const auto& song : SongsOf(ReleaseOf(serverVersion_))) {
            if (catalogued.contains(song) && !shipped_.contains(song) && !CachedLine(SongFile(song))) {
                songs.push_back(song);
            }
        }
        return songs;
    }

    /// The songs' table and its kept copy both end with the file's line.
    bool LastInTheSongsTable(const std::string& path) const {
        return std::ranges::all_of(SongsTableCopies(), [&](const fs::path& table) {
            const std::string text = ReadFile(table).value_or("");
            const auto last = text.size() < 2 ? std::string::npos : text.rfind('\n', text.size() - 2);
            return last != std::string::npos && text.ends_with('\n') &&
                   text.substr(last + 1).starts_with(path.substr(path.find('/') + 1) + "|");
        });
    }

    std::vector<fs::path> SongsTableCopies() const {
        return {Cache() / GroupTableName(groups[1]), Cache() / "Ver:last-good" / GroupTableName(groups[1])};
    }

    /// Now and then, and at most six times a history, a story over the next sessions begins, on a song that it can be
    /// told of. A history tells the stories in turn, from a place that its seed gives (some places on from the seed
    /// before, a stride prime to their number, which meets every place in as many seeds as there are stories), and
    /// passes over those that no song can be told of then: so the histories of a run each tell others, and together
    /// tell every story about as often, however seldom the draws would meet it.
    void StartPlot() {
        if (plotsLeft_ == 0 || !std::bernoulli_distribution(0.5)(plots_)) return;
        std::vector<std::vector<std::string>> songs(kindsOfPlot, ListedWithoutACopy());
        // The pair's downloads in turn need the link between them, which the song's record gives.
        std::erase_if(songs[static_cast<int>(Plot::Kind::PublishBetweenThePairsDownloads)],
                      [catalogued = Catalogued()](const auto& song) { return !catalogued.contains(song); });
        songs[static_cast<int>(Plot::Kind::PublishBetweenTheIndexAndTheTables)] = ShownButNeverListed();
        std::erase_if(songs[static_cast<int>(Plot::Kind::LoseTheTablesLastLine)],
                      [this](const auto& song) { return !LastInTheSongsTable(SongFile(song)); });
        // A publication that the kill's session saves, and any song for the calm session after it to press.
        if (serverVersion_ + 1 >= build_) {
            songs[static_cast<int>(Plot::Kind::KillBetweenATablesRenameAndItsKeptCopy)] =
                SongsOf(ReleaseOf(serverVersion_));
        }
        songs[static_cast<int>(Plot::Kind::LoseTheLineOfABuiltInSongsRenewal)] = RenewableBuiltIn();
        // The stories that bring the song in a calm session first may begin on one that has come already.
        for (const auto kind : {Plot::Kind::UpdateBetweenListings, Plot::Kind::UpdateToTheListedRenewal,
                                Plot::Kind::KillAfterTheMoveOfARenewal, Plot::Kind::LoseACopyOfARenewedPair,
                                Plot::Kind::LoseThePartialOfAPairBetweenItsMoves}) {
            songs[static_cast<int>(kind)] = ServedAlone();
        }
        // The publication before the press may begin on a song that has come whole: the history deletes its copies.
        for (const auto& song : ServedAlone()) {
            auto& those = songs[static_cast<int>(Plot::Kind::PublishBeforeThePress)];
            const bool whole = std::ranges::all_of(std::array{SongFile(song), ChartFile(song)}, [&](const auto& path) {
                const auto line = CachedLine(path);
                const auto bytes = ReadFile(Cache() / path);
                return line && bytes && line->hash == Sha1Base64(*bytes);
            });
            if (whole && std::ranges::find(those, song) == those.end()) those.push_back(song);
        }
        songs[static_cast<int>(Plot::Kind::LoseACopyOfABuiltInSongsRenewal)] = RenewableBuiltIn();
        songs[static_cast<int>(Plot::Kind::UpdateOverATableReadInPart)] = RenewableBuiltIn();
        std::erase_if(songs[static_cast<int>(Plot::Kind::UpdateOverATableReadInPart)], [this](const auto& song) {
            return !CutAfterThePair(ReadFile(SongsTableCopies()[0]).value_or(""), song);
        });
        const auto tellings = Tellings();
        for (std::size_t tried = 0; tried < tellings.size(); ++tried) {
            const Telling telling = tellings[nextTelling_++ % tellings.size()];
            const auto& those = songs[static_cast<int>(telling.kind)];
            if (those.empty()) continue;
            --plotsLeft_;
            plot_ = Plot{telling.kind,
                         those.at(std::uniform_int_distribution<std::size_t>(0, those.size() - 1)(plots_)),
                         0,
                         telling.way,
                         telling.heldTables,
                         telling.powerCut};
            return;
        }
    }

    bool UpdatesBetweenListings() const {
        return plot_->kind == Plot::Kind::UpdateBetweenListings ||
               plot_->kind == Plot::Kind::UpdateBetweenListingsFetchedLater ||
               plot_->kind == Plot::Kind::UpdateToTheListedRenewal;
    }

    /// The plot's first stage renews the pair of a song that the build ships, which a calm session brings.
    bool RenewsABuiltInPair() const {
        return plot_->kind == Plot::Kind::LoseTheLineOfABuiltInSongsRenewal ||
               plot_->kind == Plot::Kind::LoseACopyOfABuiltInSongsRenewal ||
               plot_->kind == Plot::Kind::UpdateOverATableReadInPart;
    }

    /// The plot's first session brings the song, pressed in a calm session.
    bool BringsTheSongFirst() const {
        return UpdatesBetweenListings() || plot_->kind == Plot::Kind::KillAfterTheMoveOfARenewal ||
               plot_->kind == Plot::Kind::LoseACopyOfARenewedPair ||
               plot_->kind == Plot::Kind::LoseThePartialOfAPairBetweenItsMoves;
    }

    /// What the plot's stage changes before its session is drawn.
    std::string PlotEvents() {
        const std::string& song = plot_->song;
        if (UpdatesBetweenListings() && plot_->stage == 1) {
            const bool chartToo = std::bernoulli_distribution(0.5)(plots_);
            std::string events = PublishRenewalOf(song, chartToo ? Renews::Both : Renews::Audio);
            return events + PublishRenewalOf(song, chartToo ? Renews::Audio : Renews::Both);
        }
        if (UpdatesBetweenListings() && plot_->stage == 2) {
            // A build between the listing under which the copy came and the one that the cache holds, or a build of
            // the latter that ships its renewal, over a cache that kept no versions.
            const bool listedRenewal = plot_->kind == Plot::Kind::UpdateToTheListedRenewal;
            build_ = listedRenewal ? serverVersion_ : serverVersion_ - 1;
            shipped_.insert(song);
            dropped_.erase(song);
            Ship();
            return fmt::format("the game updates to version {}, which ships {}; ", build_, song) +
                   (listedRenewal ? ForgetCopyVersions() : "");
        }
        if (plot_->kind == Plot::Kind::PreviewThenRenewal && plot_->stage == 1)
            return PublishRenewalOf(song, Renews::Both);
        if (plot_->kind == Plot::Kind::KillAfterTheMoveOfARenewal && plot_->stage == 1) {
            return PublishRenewalOf(song, plot_->heldTables ? Renews::Both : Renews::Audio, true);
        }
        if (plot_->kind == Plot::Kind::LoseThePartialOfAPairBetweenItsMoves && plot_->stage == 1) {
            return PublishRenewalOf(song, Renews::Both, true);
        }
        if (plot_->kind == Plot::Kind::LoseACopyOfARenewedPair && plot_->stage == 1) {
            // The chart's renewal alone, on its way when the song comes again, or the renewal of the pair.
            const bool chartAlone = plot_->way == Plot::Way::PressWhileTheChartsRenewalIsOnItsWay;
            const std::string events = plot_->way == Plot::Way::PressWithNothingRenewed
                                           ? ""
                                           : PublishRenewalOf(song, chartAlone ? Renews::Chart : Renews::Both, true);
            const bool audio =
                plot_->way == Plot::Way::Preview || chartAlone || std::bernoulli_distribution(0.5)(plots_);
            const std::string path = audio ? SongFile(song) : ChartFile(song);
            // A copy that is gone leaves the pair half on the device; an emptied one is still a copy until it is read.
            const bool emptied =
                std::bernoulli_distribution(0.5)(plots_) && plot_->way != Plot::Way::PressBeforeTheCheck;
            plot_->lost = path;
            std::error_code ignored;
            if (emptied) {
                std::ofstream(Cache() / path, std::ios::binary | std::ios::trunc).flush();
            } else {
                fs::remove(Cache() / path, ignored);
            }
            damaged_.insert(path);
            played_.erase(song);
            lastCalm_.reset();
            return events + fmt::format("the history {} {}; ", emptied ? "empties" : "deletes", path);
        }
        if (plot_->kind == Plot::Kind::PublishBeforeThePress) {
            std::error_code ignored;
            bool deleted = false;
            for (const std::string& path : {SongFile(song), ChartFile(song)}) {
                fs::remove(Cache() / (path + ".temp"), ignored);
                if (!fs::remove(Cache() / path, ignored)) continue;
                damaged_.insert(path);
                deleted = true;
            }
            if (!deleted) return "";
            played_.erase(song);
            lastCalm_.reset();
            return fmt::format("the history deletes the copies of {}; ", song);
        }
        if (plot_->kind == Plot::Kind::PressBeforeTheCheckListsARenewal) {
            return PublishRenewalOf(song, Renews::Audio, true);
        }
        if (plot_->kind == Plot::Kind::KillBetweenATablesRenameAndItsKeptCopy && plot_->stage == 0) {
            ++serverVersion_;
            Publish();
            return fmt::format("the server publishes version {}; ", serverVersion_);
        }
        if (plot_->kind == Plot::Kind::UpdateOverATableReadInPart && plot_->stage == 0) {
            const std::string events = PublishRenewalOf(song, Renews::Both, true);
            return events + PublishRenewalOf(song, Renews::Both, true);
        }
        if (RenewsABuiltInPair() && plot_->stage == 0) return PublishRenewalOf(song, Renews::Both, true);
        if (plot_->kind == Plot::Kind::UpdateOverATableReadInPart && plot_->stage == 1) {
            std::string told;
            for (const fs::path& table : SongsTableCopies()) {
                const auto cut = CutAfterThePair(ReadFile(table).value_or(""), song);
                if (!cut) continue;
                fs::resize_file(table, *cut);
                damaged_.insert(fs::path(table).lexically_relative(Cache()));
                told = fmt::format("the songs' table and its kept copy are cut at a line end after the lines of {}; ",
                                   song);
            }
            ForgetGroupOf(GroupTableName(groups[1]));
            lastCalm_.reset();
            return told;
        }
        if (plot_->kind == Plot::Kind::UpdateOverATableReadInPart && plot_->stage == 2) {
            build_ = serverVersion_ - 1;
            Ship();
            return fmt::format("the game updates to version {}, between the two renewals of {}; ", build_, song);
        }
        if (plot_->kind == Plot::Kind::LoseACopyOfABuiltInSongsRenewal && plot_->stage == 1) {
            const std::string path = std::bernoulli_distribution(0.5)(plots_) ? SongFile(song) : ChartFile(song);
            const fs::path file = Cache() / path;
            const std::string bytes = ReadFile(file).value_or("");
            static constexpr const char* hows[] = {"deletes", "empties", "cuts short"};
            const int how = std::uniform_int_distribution(0, 2)(plots_);
            std::error_code ignored;
            if (how == 0) {
                fs::remove(file, ignored);
            } else {
                std::ofstream(file, std::ios::binary | std::ios::trunc)
                    << bytes.substr(0, how == 1 ? 0 : bytes.size() / 2);
            }
            damaged_.insert(path);
            played_.erase(song);
            lastCalm_.reset();
            return fmt::format("the history {} {}; ", hows[how], path);
        }
        if (plot_->kind == Plot::Kind::UpdateShipsASongWhoseChartCameAlone && plot_->stage == 0) {
            const std::string events = PublishRenewalOf(song, Renews::Audio, true);
            return events + PublishRenewalOf(song, Renews::Both, true);
        }
        if (plot_->kind == Plot::Kind::UpdateShipsASongWhoseChartCameAlone && plot_->stage == 1) {
            build_ = serverVersion_ - 1;
            shipped_.insert(song);
            dropped_.erase(song);
            Ship();
            return fmt::format("the game updates to version {}, which ships {}; ", build_, song);
        }
        if (plot_->kind == Plot::Kind::LoseTheLineOfABuiltInSongsRenewal && plot_->stage == 1) {
            const std::string audio = SongFile(song).substr(SongFile(song).find('/') + 1) + "|";
            const std::string chart = ChartFile(song).substr(ChartFile(song).find('/') + 1) + "|";
            for (const fs::path& table : SongsTableCopies()) {
                const std::string text = ReadFile(table).value_or("");
                const auto line = text.find("\n" + audio);
                if (line == std::string::npos || text.find("\n" + chart) > line) continue;
                fs::resize_file(table, line + 1);
                damaged_.insert(fs::path(table).lexically_relative(Cache()));
            }
            ForgetGroupOf(GroupTableName(groups[1]));
            lastCalm_.reset();
            return fmt::format(
                "the songs' table and its kept copy are cut before the line of {}'s audio, after its "
                "chart's; ",
                song);
        }
        if (plot_->kind == Plot::Kind::LoseTheTablesLastLine && plot_->stage == 0) {
            plot_->index = ReadFile(Cache() / indexPath);
            plot_->keptIndex = ReadFile(Cache() / "Ver:last-good" / indexPath);
            for (const fs::path& table : SongsTableCopies()) {
                const std::string text = ReadFile(table).value();
                fs::resize_file(table, text.rfind('\n', text.size() - 2) + 1);
            }
            return fmt::format("the songs' table and its kept copy lose their last line, {}'s audio; ", song);
        }
        return "";
    }

    /// A calm session whose server neither publishes at a time of its own nor answers late: a plot times what it
    /// needs itself.
    void CalmAndUntimed(Drawn& drawn) const {
        Calm(drawn);
        drawn.publishAt.reset();
        drawn.lateBy.clear();
    }

    /// The plot's stage sets the session up.
    void PlotSession(Drawn& drawn) {
        const std::string& song = plot_->song;
        SessionPlan& plan = drawn.plan;
        drawn.damageKind = -1;
        const auto without = [&](std::vector<Action> actions) {
            std::erase_if(plan.actions, [&](const Action& action) { return action.song == song; });
            plan.actions.insert(plan.actions.begin(), actions.begin(), actions.end());
        };
        if (RenewsABuiltInPair() && plot_->stage == 0) {
            CalmAndUntimed(drawn);
            plan.actions = {{Action::Kind::Home, "", 0.5}, {Action::Kind::Play, song, 0}};
            drawn.episode = fmt::format("the player presses {}, whose pair the server has renewed; ", song);
            return;
        }
        switch (plot_->kind) {
            case Plot::Kind::UpdateBetweenListings:
            case Plot::Kind::UpdateBetweenListingsFetchedLater:
            case Plot::Kind::UpdateToTheListedRenewal:
            case Plot::Kind::KillAfterTheMoveOfARenewal:
            case Plot::Kind::LoseACopyOfARenewedPair:
            case Plot::Kind::LoseThePartialOfAPairBetweenItsMoves:
                if (plot_->stage == 0) {
                    CalmAndUntimed(drawn);
                    plan.actions = {{Action::Kind::Home, "", 0.5}, {Action::Kind::Play, song, 0}};
                    if (plot_->kind == Plot::Kind::UpdateBetweenListingsFetchedLater) {
                        // The check fails, and the song comes under the listing that an earlier one left.
                        drawn.calm = false;
                        drawn.answersByFile[serverIndexPath] = Answers::WrongBytes;
                    }
                    drawn.episode = fmt::format("the player presses {}{}; ", song,
                                                Readable().contains(song) ? "" : ", which has no copy here");
                } else if (plot_->kind == Plot::Kind::LoseACopyOfARenewedPair) {
                    // A server that can send the lost copy again, and the renewal of its partner with it.
                    CalmAndUntimed(drawn);
                    plan.actions = {{Action::Kind::Home, "", 0.5}, {Action::Kind::Play, song, 0}};
                    std::string how = "presses";
                    if (plot_->way == Plot::Way::Preview) {
                        // The renewal fails, and the song's audio may not come without it.
                        drawn.calm = false;
                        drawn.answersByFile[ChartFile(song)] = Answers::WrongBytes;
                        plan.actions = {{Action::Kind::Home, "", 0.5},
                                        {Action::Kind::Preview, song, 0},
                                        {Action::Kind::Home, "", 2}};
                        how = "previews";
                    } else if (plot_->way == Plot::Way::PressBeforeTheCheck) {
                        // What the lost file is to be fetched as, and what comes with it, is known once the check
                        // has answered: fetched before, under the listing that the server has replaced since, it
                        // would come in vain and be fetched again.
                        HoldFromTheStart(drawn, {serverIndexPath});
                        plot_->askedBefore = Asked(plot_->lost);
                        drawn.watch = [this, index = drawn.held.back()](double seconds) {
                            if (seconds > 0.8) server_.Release(index);
                            return false;
                        };
                        drawn.watchTold = ", the server holds the index for 0.8 s";
                        plan.actions = {{Action::Kind::Play, song, 0}};
                        plan.patience += 1;
                        how = "presses at once";
                    } else if (plot_->way == Plot::Way::PressAfterAPublication) {
                        // The renewals that the check listed are no longer what the server sends on the press.
                        RenewInTheNextRelease(song, Renews::Both, true);
                        const std::size_t asked = Asked(GroupTableName(groups[1]));
                        PublishOnceSo(
                            drawn, [this, asked] { return Asked(GroupTableName(groups[1])) > asked; }, 0,
                            fmt::format("once {} has been asked for", GroupTableName(groups[1])));
                        plan.actions = {{Action::Kind::Home, "", 2}, {Action::Kind::Play, song, 0}};
                        plan.patience += 4;
                    } else if (plot_->way == Plot::Way::PressWhileTheChartsRenewalIsOnItsWay) {
                        drawn.lateBy[ChartFile(song)] = 800;
                        plan.actions = {{Action::Kind::Home, "", 1}, {Action::Kind::Play, song, 0}};
                        plan.patience += 2;
                    }
                    drawn.episode =
                        plot_->way == Plot::Way::PressWithNothingRenewed
                            ? fmt::format("the player presses {}, which lost a copy; ", song)
                            : fmt::format("the player {} {}, whose pair the server has renewed; ", how, song);
                } else if (plot_->kind == Plot::Kind::KillAfterTheMoveOfARenewal ||
                           plot_->kind == Plot::Kind::LoseThePartialOfAPairBetweenItsMoves) {
                    // The kill comes just after the first move: the renewal of the song's audio, its only download,
                    // before the tables record it; or, of a pair, the chart's, as the moves go in the order of their
                    // paths.
                    const bool pair = plot_->kind == Plot::Kind::LoseThePartialOfAPairBetweenItsMoves;
                    CalmAndUntimed(drawn);
                    drawn.calm = false;
                    plan.killAfterMoves = 1;
                    plan.actions = {{Action::Kind::Home, "", 0.5}, {Action::Kind::Play, song, 0}};
                    drawn.episode = fmt::format("the player presses {}, whose {} the server has renewed; ", song,
                                                pair ? "pair" : "audio");
                    if (plot_->heldTables) {
                        // The renewals come whole while the tables that list them wait for the disk.
                        plan.disk = DiskFault::SlowTableSync;
                        plan.releaseAt = 2.5;
                        plan.killAfterMoves = 2;
                        plan.patience += 3;
                        drawn.episode = fmt::format("the player presses {}, whose pair the server has renewed; ", song);
                        // A power cut then keeps of the moves only what was synced before the kill.
                        drawn.powerCut = plot_->powerCut;
                        if (drawn.powerCut) plan.journal = root_ / "journal";
                    }
                } else if (plot_->stage == 1) {
                    // The cache takes the listing of the second renewal, and the renewal does not come.
                    CalmAndUntimed(drawn);
                    drawn.calm = false;
                    plan.staysUntilDone = false;
                    drawn.answersByFile[SongFile(song)] = drawn.answersByFile[ChartFile(song)] = Answers::Silent;
                    without({{Action::Kind::Home, "", 1.5}});
                    drawn.episode = fmt::format("the server lists the renewals of {}, and does not send them; ", song);
                } else {
                    Offline(drawn);
                    drawn.episode = "";
                }
                break;
            case Plot::Kind::PreviewThenRenewal:
                CalmAndUntimed(drawn);
                if (plot_->stage == 0) {
                    // The preview brings the song's audio; its chart does not come.
                    drawn.calm = false;
                    plan.staysUntilDone = false;
                    drawn.answersByFile[ChartFile(song)] = Answers::Silent;
                    plan.actions = {
                        {Action::Kind::Home, "", 0.5}, {Action::Kind::Preview, song, 0}, {Action::Kind::Home, "", 2}};
                    drawn.episode = fmt::format("the player previews {}, whose chart the server does not send; ", song);
                } else {
                    // The chart is asked for while the renewal of the audio is on its way.
                    drawn.lateBy[SongFile(song)] = 500;
                    plan.patience += 3;
                    without({{Action::Kind::Home, "", 1}, {Action::Kind::Play, song, 0}});
                    drawn.episode =
                        fmt::format("the player presses {}, whose audio alone came with its preview; ", song);
                }
                break;
            case Plot::Kind::PublishBeforeThePress:
                // The press's download comes under the listing that the check under way has not yet replaced, and is
                // not the file that it lists; that check then lists nothing newer.
                CalmAndUntimed(drawn);
                RenewInTheNextRelease(song, Renews::Audio);
                PublishOnTheIndex(drawn, SongFile(song));
                PressWithoutACopy(drawn);
                break;
            case Plot::Kind::PublishBetweenThePairsDownloads: {
                // The first file comes of the listing that the check brought, the second of a release published
                // after it was asked for; the first was read in the meantime.
                CalmAndUntimed(drawn);
                RenewInTheNextRelease(song, Renews::Both);
                const bool clipFirst = std::bernoulli_distribution(0.5)(plots_);
                const std::string first = clipFirst ? SongFile(song) : ChartFile(song);
                const std::string second = clipFirst ? ChartFile(song) : SongFile(song);
                HoldFromTheStart(drawn, {second});
                const std::size_t asked = Asked(second);
                PublishOnceSo(
                    drawn,
                    [this, first, second, asked] {
                        std::error_code ignored;
                        return fs::exists(Cache() / first, ignored) && Asked(second) > asked;
                    },
                    0.3, fmt::format("once {} has come and {} has been asked for, which it holds", first, second));
                PressWithoutACopy(drawn);
                break;
            }
            case Plot::Kind::PressBeforeTheCheckListsARenewal:
                CalmAndUntimed(drawn);
                drawn.lateBy = {{serverIndexPath, 300}, {SongFile(song), 900}};
                without({{Action::Kind::Play, song, 0}});
                plan.patience += 3;
                drawn.episode =
                    fmt::format("the player presses {} at once, whose audio was renewed since its listing; ", song);
                break;
            case Plot::Kind::LoseTheTablesLastLine:
                CalmAndUntimed(drawn);
                if (plot_->stage == 0) {
                    Offline(drawn);
                    plan.actions = {{Action::Kind::Home, "", 1}};
                    drawn.episode = "the game starts offline and reads what is left; ";
                } else {
                    plan.actions = {{Action::Kind::Play, song, 0}};
                    drawn.episode = fmt::format(
                        "the index that vouched for the whole table is back; the player waits for {} at once; ", song);
                }
                break;
            case Plot::Kind::KillBetweenATablesRenameAndItsKeptCopy:
                CalmAndUntimed(drawn);
                if (plot_->stage == 0) {
                    drawn.calm = false;
                    plan.killInSave = std::uniform_int_distribution(1, 3)(plots_);
                    plan.killInSaveAfterRename = true;
                    plan.actions = {{Action::Kind::Home, "", 1}};
                    drawn.episode = "";
                } else {
                    without({{Action::Kind::Home, "", 0.5}, {Action::Kind::Play, song, 0}});
                    drawn.episode = "a calm session, with nothing published since the kill; ";
                }
                break;
            case Plot::Kind::UpdateShipsASongWhoseChartCameAlone:
                if (plot_->stage == 0) {
                    CalmAndUntimed(drawn);
                    drawn.calm = false;
                    drawn.answersByFile[SongFile(song)] = Answers::WrongBytes;
                    plan.actions = {{Action::Kind::Home, "", 0.5}, {Action::Kind::Play, song, 0}};
                    drawn.episode =
                        fmt::format("the player presses {}, whose audio the server answers wrongly; ", song);
                } else {
                    Offline(drawn);
                    plan.actions = {{Action::Kind::Home, "", 1}};
                    drawn.episode = "";
                }
                break;
            case Plot::Kind::UpdateOverATableReadInPart:
                if (plot_->stage == 1) {
                    // No kill or slow disk keeps the start from saving what it read.
                    CalmAndUntimed(drawn);
                    Offline(drawn);
                    plan.actions = {{Action::Kind::Home, "", 1}};
                    drawn.episode = "the game starts offline and reads what is left; ";
                } else {
                    CalmAndUntimed(drawn);
                    plan.actions = {{Action::Kind::Home, "", 1}};
                    drawn.episode = "";
                }
                break;
            case Plot::Kind::LoseACopyOfABuiltInSongsRenewal:
                // The build's pair stands in offline; a calm session brings the lost copy again.
                if (std::bernoulli_distribution(0.5)(plots_)) {
                    Offline(drawn);
                } else {
                    CalmAndUntimed(drawn);
                }
                without({{Action::Kind::Home, "", 0.5}, {Action::Kind::Play, song, 0}});
                drawn.episode = fmt::format("the player presses {}, which lost a copy of its renewal; ", song);
                break;
            case Plot::Kind::LoseTheLineOfABuiltInSongsRenewal:
                Offline(drawn);
                plan.actions = {{Action::Kind::Home, "", 1}};
                drawn.episode = "the game starts offline and reads what is left; ";
                break;
            case Plot::Kind::PublishBetweenTheIndexAndTheTables: {
                // The check reads the index of one version and the tables of the next, which renews the song.
                CalmAndUntimed(drawn);
                RenewInTheNextRelease(song, Renews::Audio);
                const std::vector<std::string> tables = {GroupTableName(groups[0]), GroupTableName(groups[1])};
                HoldFromTheStart(drawn, tables);
                const std::size_t asked = Asked(tables[0]) + Asked(tables[1]);
                PublishOnceSo(
                    drawn, [this, tables, asked] { return Asked(tables[0]) + Asked(tables[1]) > asked; }, 0,
                    "once a table has been asked for, which it holds");
                plan.patience += 4;
                without({{Action::Kind::Play, song, 0}});
                drawn.episode = fmt::format("the player waits for {} in the song list at once; ", song);
                break;
            }
        }
    }

    /// The player presses the plot's song, which has no copy here, a second into the session, and waits longer for it
    /// than for others, as the server publishes meanwhile.
    void PressWithoutACopy(Drawn& drawn) {
        std::erase_if(drawn.plan.actions, [&](const Action& action) { return action.song == plot_->song; });
        drawn.plan.actions.insert(drawn.plan.actions.begin(),
                                  {{Action::Kind::Home, "", 1}, {Action::Kind::Play, plot_->song, 0}});
        drawn.plan.patience += 4;
        drawn.episode = fmt::format("the player presses {}, which has no copy here; ", plot_->song);
    }

    /// Where the plot's session was killed between the moves of the song's pair, with the chart's renewal in its place
    /// and the audio's whole beside it, deletes the audio's: the pair on the device is then of no one release, and the
    /// chart's renewal must wait for the audio's, which only a server can send again. Tells what it did.
    std::string LoseThePartialBetweenTheMoves() {
        if (!plot_ || plot_->kind != Plot::Kind::LoseThePartialOfAPairBetweenItsMoves || plot_->stage != 1) return "";
        const std::string& song = plot_->song;
        const Files served = OnTheServer();
        const fs::path partial = Cache() / (SongFile(song) + ".temp");
        if (ReadFile(Cache() / ChartFile(song)) != served.at(ChartFile(song)) ||
            ReadFile(Cache() / SongFile(song)) == served.at(SongFile(song)) ||
            ReadFile(partial) != served.at(SongFile(song))) {
            return "";
        }
        std::error_code ignored;
        fs::remove(partial, ignored);
        brokenPairs_.insert(song);
        lastCalm_.reset();
        return fmt::format("; the history deletes {}, left beside its place between the moves",
                           SongFile(song) + ".temp");
    }

    /// Moves the plot on when its session left what the next stage needs, and ends it otherwise.
    void AdvancePlot() {
        const std::string& song = plot_->song;
        const Files served = OnTheServer();
        const auto copy = [&](const std::string& path) { return ReadFile(Cache() / path); };
        const auto recorded = [&](const std::string& path) {
            const auto line = CachedLine(path);
            const auto bytes = copy(path);
            return line && bytes && line->hash == Sha1Base64(*bytes);
        };
        bool next = false;
        if (plot_->kind == Plot::Kind::LoseACopyOfARenewedPair && plot_->way == Plot::Way::PressBeforeTheCheck &&
            plot_->stage == 1 && Asked(plot_->lost) > plot_->askedBefore + 1) {
            Fault(fmt::format("{}, lost from a pair half on the device, was fetched {} times in the session",
                              plot_->lost, Asked(plot_->lost) - plot_->askedBefore));
        }
        if (BringsTheSongFirst() && plot_->stage == 0) {
            next = recorded(SongFile(song)) && recorded(ChartFile(song)) &&
                   copy(SongFile(song)) == served.at(SongFile(song));
        } else if (UpdatesBetweenListings() && plot_->stage == 1) {
            const auto line = CachedLine(SongFile(song));
            next = line && line->listedHash == Sha1Base64(served.at(SongFile(song))) &&
                   copy(SongFile(song)) != served.at(SongFile(song));
        } else if (plot_->kind == Plot::Kind::LoseTheTablesLastLine && plot_->stage == 0) {
            // What a kill after the table's save and before the index's leaves.
            next = true;
            for (const auto& [path, bytes] : {std::pair{Cache() / indexPath, plot_->index},
                                              std::pair{Cache() / "Ver:last-good" / indexPath, plot_->keptIndex}}) {
                next = next && bytes && !WriteFileAtomically(path, *bytes);
            }
        } else if (plot_->kind == Plot::Kind::PreviewThenRenewal && plot_->stage == 0) {
            std::error_code ignored;
            next = recorded(SongFile(song)) && !fs::exists(Cache() / ChartFile(song), ignored);
        } else if (plot_->kind == Plot::Kind::KillBetweenATablesRenameAndItsKeptCopy && plot_->stage == 0) {
            // The kill came where it was aimed: a table's kept copy is behind its newest.
            next = std::ranges::any_of(
                std::array{std::string(indexPath), GroupTableName(groups[0]), GroupTableName(groups[1])},
                [&](const std::string& path) { return copy(path) != ReadFile(Cache() / "Ver:last-good" / path); });
        } else if (plot_->kind == Plot::Kind::UpdateShipsASongWhoseChartCameAlone && plot_->stage == 0) {
            std::error_code ignored;
            next = recorded(ChartFile(song)) && copy(ChartFile(song)) == served.at(ChartFile(song)) &&
                   !fs::exists(Cache() / SongFile(song), ignored);
        } else if (RenewsABuiltInPair() &&
                   (plot_->stage == 0 ||
                    (plot_->kind == Plot::Kind::UpdateOverATableReadInPart && plot_->stage == 1))) {
            next = recorded(SongFile(song)) && recorded(ChartFile(song)) &&
                   copy(SongFile(song)) == served.at(SongFile(song)) &&
                   copy(ChartFile(song)) == served.at(ChartFile(song));
        }
        if (next) {
            ++plot_->stage;
        } else {
            plot_.reset();
        }
    }

    /// The player previews a song that has no copy here, enters a run while the download's check waits for the disk,
    /// and presses the song before that check has ended.
    bool AskTwiceDuringACheck(Drawn& drawn) {
        std::vector<std::string> toFetch;
        for (const auto& song : SongsOf(ReleaseOf(serverVersion_))) {
            if (!Readable().contains(song)) toFetch.push_back(song);
        }
        if (toFetch.empty() || serverVersion_ < build_) return false;
        const std::string song = toFetch.at(ExtraBelow(static_cast<int>(toFetch.size())));
        for (const std::string& path : {std::string(serverIndexPath), GroupTableName(groups[0]),
                                        GroupTableName(groups[1]), SongFile(song), ChartFile(song)}) {
            drawn.answersByFile[path] = Answers::Good;
        }
        drawn.stallShare.erase(SongFile(song));
        auto& actions = drawn.plan.actions;
        // The preview's download comes whole while the player waits, and its check waits for the disk, which lets go
        // only a second after the press, and no kill comes before.
        const double home = ExtraBetween(0.6, 1.2), run = ExtraBetween(0.2, 0.6);
        actions.insert(actions.begin(), {{Action::Kind::Home, "", 0.2},
                                         {Action::Kind::Preview, song, 0},
                                         {Action::Kind::Home, "", home},
                                         {Action::Kind::EnterRun, "", run},
                                         {Action::Kind::Play, song, 0}});
        SessionPlan& plan = drawn.plan;
        plan.disk = DiskFault::SlowSync;
        plan.failedSync.clear();
        plan.releaseAt = 0.2 + home + run + 1;
        drawn.lateBy.clear();
        drawn.publishAt.reset();
        drawn.killAt.reset();
        plan.killAfterSyncs = plan.killAfterRenames = plan.killAfterMoves = plan.killInSave = plan.killAtHandOver = 0;
        drawn.episode = fmt::format("the player previews {}, enters a run and presses it; ", song);
        return true;
    }

    /// A good server, a sound disk, no kill, and a player who stays until nothing is left to fetch.
    void Calm(Drawn& drawn) const {
        SessionPlan& plan = drawn.plan;
        drawn.calm = true;
        drawn.offline = false;
        drawn.answers = Answers::Good;
        drawn.tablesGood = false;
        drawn.answersByFile.clear();
        drawn.killAt.reset();
        drawn.powerCut = false;
        plan.journal.clear();
        plan.disk = DiskFault::None;
        plan.failedSync.clear();
        plan.killAfterSyncs = plan.killAfterRenames = plan.killAfterMoves = plan.killInSave = plan.killAtHandOver = 0;
        plan.server = server_.Url();
        plan.staysUntilDone = true;
    }

    std::string DescribeAnswersAndChanges(const Drawn& drawn) const {
        std::string text;
        for (const auto& [path, answers] : drawn.answersByFile) {
            if (answers != drawn.answers) text += fmt::format(", {} answers {}", path, AnswersName(answers));
        }
        if (!drawn.watchTold.empty()) {
            text += drawn.watchTold;
        } else if (drawn.publishAt) {
            text += fmt::format(", the server publishes its next version at {:.2f} s", *drawn.publishAt);
        }
        if (!drawn.lateBy.empty()) {
            text +=
                fmt::format(", answers begin up to {} ms late", std::ranges::max(drawn.lateBy | std::views::values));
        }
        return text;
    }

    /// Applies the damage drawn, to a file picked among those that it can hit. The songs whose files it hits no longer
    /// count as playable offline; damaged files are not judged until they are whole again.
    void Damage(Drawn& drawn) {
        if (drawn.damageKind < 0 || !fs::exists(Cache())) return;
        // A version file is most often cut short, as a write that the disk kept only in part leaves it.
        if (drawn.damageKind == VersionFile && drawn.damagePick / 11 % 2 == 0) drawn.damageHow = 2;
        std::vector<std::string> downloaded, served;
        for (const auto& song : SongsOf(ReleaseOf(serverVersion_))) {
            // A renewal of a song that the build ships is lost too, which the built-in copy then stands in for; a
            // zeroed one is a copy that no read can tell from a sound one short of its digest.
            const bool builtIn = shipped_.contains(song);
            if (!builtIn) served.push_back(song);
            if (builtIn && drawn.damageHow == 3) continue;
            for (const auto& path : {SongFile(song), ChartFile(song)}) {
                if (fs::is_regular_file(Cache() / path)) downloaded.push_back(path);
            }
        }
        const auto pick = [&](const std::vector<std::string>& from) { return from.at(drawn.damagePick % from.size()); };
        const auto damage = [&](const std::string& path) {
            const fs::path file = Cache() / path;
            const auto bytes = ReadFile(file).value_or("");
            std::string how = damageNames[drawn.damageHow];
            std::error_code ignored;
            switch (drawn.damageHow) {
                case 0: fs::remove(file, ignored); break;
                case 1: std::ofstream(file, std::ios::binary | std::ios::trunc).flush(); break;
                case 2: {
                    std::size_t end = bytes.size() / 2;
                    if (drawn.damageAtLineEnd && path.ends_with(".ver.txt")) {
                        const auto line = bytes.rfind('\n', end);
                        end = line == std::string::npos ? 0 : line + 1;
                        how = "cuts at a line end";
                    }
                    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes.substr(0, end);
                    break;
                }
                default: std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(bytes.size(), '\0');
            }
            damaged_.insert(path);
            // What the damage took is fetched again, so the next session is no second calm one.
            lastCalm_.reset();
            drawn.damage = fmt::format("the history {} {}; ", how, path);
        };
        switch (drawn.damageKind) {
            case DownloadedFile: {
                if (downloaded.empty()) return;
                // Often it hits a song whose song and chart the server has both renewed since their copies came, so
                // that the press below must bring the two of one release.
                std::vector<std::string> renewed;
                const Files onTheServer = OnTheServer();
                for (const auto& path : downloaded) {
                    const std::string song = fs::path(path).stem();
                    const auto differs = [&](const std::string& file) {
                        const auto served = onTheServer.find(file);
                        return served != onTheServer.end() && ReadFile(Cache() / file) != served->second;
                    };
                    if (differs(SongFile(song)) && differs(ChartFile(song))) renewed.push_back(path);
                }
                const auto& from = !renewed.empty() && drawn.damagePick / 7 % 3 != 0 ? renewed : downloaded;
                const std::string song = fs::path(pick(from)).stem();
                damage(pick(from));
                // Over a good network, which can send the song and its chart again.
                if (!drawn.offline) {
                    for (const std::string& path : {std::string(serverIndexPath), GroupTableName(groups[0]),
                                                    GroupTableName(groups[1]), SongFile(song), ChartFile(song)}) {
                        drawn.answersByFile[path] = Answers::Good;
                    }
                }
                played_.erase(song);
                // The player asks for the song at last, when a reachable server can send it again on that press.
                drawn.plan.actions.push_back({Action::Kind::Play, song, 0});
                return;
            }
            case VersionFile: {
                const std::string path = pick({indexPath, GroupTableName(groups[0]), GroupTableName(groups[1])});
                if (!fs::exists(Cache() / path)) return;
                const std::string kept = "Ver:last-good/" + path;
                // A kept copy that a kill left behind the newest one lacks what the newest added since.
                const bool keptBehind = ReadFile(Cache() / kept) != ReadFile(Cache() / path);
                damage(path);
                // Now and then the kept copy goes too.
                const bool keptLost = drawn.damagePick / 3 % 2 == 1 && fs::exists(Cache() / kept);
                if (keptLost) {
                    const std::string told = drawn.damage;
                    damage(kept);
                    drawn.damage = told.substr(0, told.size() - 2) + " and its kept copy; ";
                }
                if (keptLost || keptBehind) ForgetGroupOf(path);
                if (drawn.offlineAfterDamage) Offline(drawn);
                return;
            }
            case FolderInPlace: {
                if (served.empty()) return;
                const std::string song = pick(served);
                std::error_code ignored;
                fs::remove(Cache() / SongFile(song), ignored);
                fs::create_directories(Cache() / SongFile(song) / "inside");
                damaged_.insert(SongFile(song));
                played_.erase(song);
                lastCalm_.reset();
                drawn.damage = fmt::format("the history puts a folder in the place of {}; ", SongFile(song));
                return;
            }
            default:
                std::ofstream(Cache() / ".writing-123") << "Ver:1";
                fs::create_directories(Cache() / "resources/Songs");
                std::ofstream(Cache() / "resources/Songs/.writing-4567") << "a table's line";
                std::ofstream(Cache() / "resources/Songs/0999.mp3.temp") << std::string(4096, 'x');
                drawn.damage = "the history leaves what writes leave behind; ";
        }
    }

    /// What a group's table lost with its kept copy costs: the tables still hold every group's files, so losing the
    /// index costs no song. Losing the songs' table costs their downloads, which are to be fetched again; losing the
    /// other group's costs its renewals, and so the songs that only a server's song table lists. Neither costs
    /// anything of the other group.
    void ForgetGroupOf(const std::string& table) {
        if (table == GroupTableName(groups[1])) {
            std::erase_if(played_, [&](const std::string& song) { return !shipped_.contains(song); });
            std::erase_if(lastReads_, [](const auto& read) { return read.first.starts_with("resources/"); });
        } else if (table == GroupTableName(groups[0])) {
            const auto built = SongsOf(ReleaseOf(build_));
            std::erase_if(played_,
                          [&](const std::string& song) { return std::ranges::find(built, song) == built.end(); });
            std::erase_if(lastReads_, [](const auto& read) { return read.first.starts_with("config-147/"); });
        }
    }

    /// The session goes without a network.
    static void Offline(Drawn& drawn) {
        drawn.offline = true;
        drawn.calm = false;
        drawn.plan.server.clear();
        drawn.plan.staysUntilDone = false;
        drawn.publishAt.reset();
        drawn.lateBy.clear();
        drawn.answersByFile.clear();
    }

    /// The partial files in the cache, by their paths under it.
    std::set<std::string> Partials() const {
        std::set<std::string> partials;
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(Cache(), missing)) {
            const std::string path = entry.path().lexically_relative(Cache());
            if (entry.is_regular_file() && path.ends_with(".temp")) partials.insert(path);
        }
        return partials;
    }

    /// A download is checked once: the check syncs its partial file, so a partial file is synced no more often than
    /// its file was fetched, and once more for one that lay in the cache before. A request for a file whose check is
    /// under way takes that check's result. On a disk whose syncs fail, a check that failed is made again.
    void CheckEachDownloadCheckedOnce(const Drawn& drawn, const SessionReport& report,
                                      const std::map<std::string, std::size_t>& requestsBefore,
                                      const std::set<std::string>& partialsBefore) {
        if (!report.ended || drawn.plan.disk == DiskFault::FailedSync) return;
        const auto requests = RequestCounts();
        for (const auto& [partial, syncs] : report.partialSyncs) {
            const std::string path = partial.substr(0, partial.size() - 5);
            const auto now = requests.find(path), before = requestsBefore.find(path);
            const std::size_t fetched =
                (now == requests.end() ? 0 : now->second) - (before == requestsBefore.end() ? 0 : before->second);
            const std::size_t allowed = fetched + (partialsBefore.contains(partial) ? 1 : 0);
            if (static_cast<std::size_t>(syncs) > allowed) {
                Fault(
                    fmt::format("the partial file of {} was synced {} times in the session, which fetched it {} times",
                                path, syncs, fetched));
            }
        }
    }

    /// Each save of the tables writes the last good copies too, so after a session that saved the server's listing on a
    /// sound disk and quit, every version file's kept copy is its newest, whatever an earlier session left undone.
    void CheckKeptCopies(const Drawn& drawn, const SessionReport& report) {
        if (!report.ended || !report.serverAnswered || drawn.plan.disk != DiskFault::None || drawn.powerCut) return;
        for (const std::string& path : {std::string(indexPath), GroupTableName(groups[0]), GroupTableName(groups[1])}) {
            const auto newest = ReadFile(Cache() / path);
            if (newest && ReadFile(Cache() / "Ver:last-good" / path) != newest) {
                Fault(
                    fmt::format("after a session that saved the server's listing, the kept copy of {} is not the "
                                "newest",
                                path));
            }
        }
    }

    /// Files that no listing accounts for, which the game's start is to remove: what a write leaves when it is cut
    /// short, and partial files of no published file.
    std::set<std::string> Leftovers() const {
        std::set<std::string> leftovers;
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(Cache(), missing)) {
            if (!entry.is_regular_file()) continue;
            const std::string path = entry.path().lexically_relative(Cache());
            const bool writing = entry.path().filename().string().starts_with(".writing-");
            const bool strayPartial = path.ends_with(".temp") && !largest_.contains(path.substr(0, path.size() - 5));
            if (writing || strayPartial) leftovers.insert(path);
        }
        return leftovers;
    }

    /// One copy of each file and a partial one at the most, partial files no longer than a listing of their file, and
    /// no leftovers that outlast the starts after them.
    void CheckDiskUse(const std::set<std::string>& leftoversBefore) {
        for (const auto& path : leftoversBefore) {
            if (fs::exists(Cache() / path))
                Fault(path + ", left by a write before the session, outlasted the starts after it");
        }
        std::uintmax_t total = 0, bound = 1 << 20;
        for (const auto& [path, size] : largest_) bound += 2 * size;
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(Cache(), missing)) {
            if (!entry.is_regular_file()) continue;
            total += entry.file_size();
            const std::string path = entry.path().lexically_relative(Cache());
            if (!path.ends_with(".temp")) continue;
            const auto listed = largest_.find(path.substr(0, path.size() - 5));
            if (listed != largest_.end() && entry.file_size() > listed->second) {
                Fault(fmt::format("the partial file {} holds {} bytes, more than any listing of its file ({})", path,
                                  entry.file_size(), listed->second));
            }
        }
        if (total > bound) Fault(fmt::format("the cache holds {} bytes, more than two copies of each file", total));
    }

    /// The index and the tables in the cache parse, unless the history itself damaged them and nothing rewrote them
    /// since: then the offline inspection judges what the game makes of them.
    void CheckTablesParse() {
        const auto check = [&](const std::string& path, const auto& parse) {
            const auto text = ReadFile(Cache() / path);
            if (!text || damaged_.contains(path)) return;
            try {
                if (!parse(*text)) Fault(fmt::format("after the session, {} has no version", path));
            } catch (const std::exception& error) {
                Fault(fmt::format("after the session, {} does not parse: {}", path, error.what()));
            }
        };
        check(indexPath, [](const std::string& text) { return ParseVersionIndex(text).ver.has_value(); });
        for (const auto& group : groups) {
            check(GroupTableName(group),
                  [](const std::string& text) { return ParseGroupTable(text, TableSource::Cache).header.has_value(); });
        }
    }

    /// A song and the chart read with it are a pair that a build or the server published together. A read of a file
    /// that the history damaged is not judged unless it read a published copy, as a built-in copy or one fetched
    /// again is.
    void CheckPairs(std::string_view where, const SessionReport& report,
                    const std::map<std::string, std::string>& unversioned) {
        for (const auto& [song, songDigest, chartDigest] : report.pairs) {
            if (songDigest == "-" || chartDigest == "-") continue;
            const auto damaged = [&](const std::string& path, const std::string& digest) {
                return damaged_.contains(path) && !allowed_[path].contains(digest);
            };
            if (damaged(SongFile(song), songDigest) || damaged(ChartFile(song), chartDigest)) continue;
            if (Untold(unversioned, SongFile(song), songDigest) || Untold(unversioned, ChartFile(song), chartDigest)) {
                continue;
            }
            if (pairs_[song].contains({songDigest, chartDigest})) continue;
            Fault(fmt::format("{}, {} played {} of its song with {} of its chart, which were never published together",
                              where, song, RevisionName(SongFile(song), songDigest),
                              RevisionName(ChartFile(song), chartDigest)));
        }
    }

    /// The copies that a cache without versions holds and that the game has not replaced since.
    std::map<std::string, std::string> Unversioned() {
        std::erase_if(unversionedListings_, [&](const auto& listing) {
            const auto& [path, digest] = listing;
            const auto cached = ReadFile(Cache() / path);
            if (cached && Sha1Base64(*cached) == digest) {
                unversioned_[path] = digest;
                return true;
            }
            // A newer listing, which has its version, replaced it.
            const auto line = CachedLine(path);
            return !line || ListedDigest(*line) != digest;
        });
        std::erase_if(unversioned_, [&](const auto& copy) {
            const auto cached = ReadFile(Cache() / copy.first);
            return !cached || Sha1Base64(*cached) != copy.second;
        });
        return unversioned_;
    }

    /// A read of such a copy, whose listed renewal is not the copy that the build ships.
    bool Untold(const std::map<std::string, std::string>& unversioned, const std::string& path,
                const std::string& digest) {
        const auto found = unversioned.find(path);
        if (found == unversioned.end() || digest != found->second) return false;
        const Files built = BuiltIn();
        const auto builtIn = built.find(path);
        if (builtIn == built.end()) return true;
        const auto line = CachedLine(path);
        return !line || line->listedHash != Sha1Base64(builtIn->second);
    }

    std::string RevisionName(const std::string& path, const std::string& digest) const {
        const auto revision = catalogue_.Revision(path, digest);
        return revision ? fmt::format("revision {}", *revision) : "a copy never published";
    }

    /// No file reads an older copy than the build ships.
    void CheckNoOlderThanBuiltIn(const SessionReport& report, const std::map<std::string, std::string>& unversioned) {
        for (const auto& [path, built] : BuiltIn()) {
            const auto read = report.reads.find(path);
            if (read == report.reads.end() || read->second.empty() || damaged_.contains(path)) continue;
            if (Untold(unversioned, path, read->second)) continue;
            const auto readRevision = catalogue_.Revision(path, read->second);
            const auto builtRevision = catalogue_.Revision(path, Sha1Base64(built));
            if (readRevision && builtRevision && *readRevision < *builtRevision) {
                Fault(fmt::format("offline, {} reads revision {}, older than the build's revision {}", path,
                                  *readRevision, *builtRevision));
            }
        }
    }

    /// After a calm session no file reads an older copy than the inspection before it read, unless the history
    /// damaged it since.
    void CheckNoOlderThanBefore(const SessionReport& report) {
        for (const auto& [path, digest] : report.reads) {
            const auto before = lastReads_.find(path);
            if (digest.empty() || before == lastReads_.end() || before->second.empty() || damaged_.contains(path)) {
                continue;
            }
            // A file whose partner was lost may go back to the build's copy, so that the two are read of one release.
            const std::string song = fs::path(path).stem();
            if (std::ranges::find(songNames, song) != songNames.end() &&
                (brokenPairs_.contains(song) || damaged_.contains(SongFile(song)) ||
                 damaged_.contains(ChartFile(song)))) {
                continue;
            }
            const auto now = catalogue_.Revision(path, digest), then = catalogue_.Revision(path, before->second);
            if (now && then && *now < *then) {
                Fault(
                    fmt::format("after a calm session, {} reads revision {}, older than the revision {} that it read "
                                "before",
                                path, *now, *then));
            }
        }
    }

    /// Against a good server every song that it lists plays on the press, within the player's patience.
    void CheckAgainstAGoodServer(const Drawn& drawn, const SessionReport& report,
                                 const std::vector<std::string>& served) {
        if (!drawn.calm) return;
        const auto listed = [&](const std::string& song) { return std::ranges::find(served, song) != served.end(); };
        for (const auto& play : report.plays) {
            if (listed(play.song) && !play.arrived) {
                Fault(fmt::format("against a good server, pressing play on {} did not start the run in {:.0f} s",
                                  play.song, play.seconds));
            }
        }
        for (const auto& song : report.unlisted) {
            if (listed(song)) Fault(fmt::format("against a good server, {} never showed in the song list", song));
        }
    }

    /// Damaged files that are whole again, or gone, and tables that parse again, are judged again.
    void ForgetHealed() {
        std::erase_if(damaged_, [&](const std::string& path) {
            const auto bytes = ReadFile(Cache() / path);
            if (!path.ends_with(".ver.txt")) return !bytes || allowed_[path].contains(Sha1Base64(*bytes));
            try {
                return bytes && (path == indexPath ? ParseVersionIndex(*bytes).ver.has_value()
                                                   : ParseGroupTable(*bytes, TableSource::Cache).header.has_value());
            } catch (const std::exception&) {
                return false;
            }
        });
    }

    fs::path Root(std::uint32_t seed) {
        if (const char* keep = std::getenv("HISTORY_KEEP")) {
            const fs::path root = fs::path(keep) / std::to_string(seed);
            fs::remove_all(root);
            return root;
        }
        return temporary_.emplace().Path();
    }

    fs::path program_;
    std::mt19937 random_;
    std::mt19937 changes_;
    /// Draws for the moments set up last, from a stream of their own, so that the draws before them stay as they were.
    std::mt19937 moments_;
    /// And for the stories told over several sessions.
    std::mt19937 plots_;
    /// The place in the tellings of the next story to tell.
    std::size_t nextTelling_;
    /// Where the history keeps its folders: a temporary one, or one under HISTORY_KEEP that stays for a look.
    std::optional<TempFolder> temporary_;
    fs::path root_;
    Catalogue catalogue_;
    ScriptedServer server_;
    std::vector<Release> releases_;
    std::set<std::string> shipped_;
    int build_ = 0;
    int serverVersion_ = 0;
    Files installed_;
    /// Every copy of each file that the build or the server has offered.
    std::map<std::string, std::set<std::string>> allowed_;
    /// The largest copy of each file that was offered, and the pairs of a song's and its chart's digests.
    std::map<std::string, std::size_t> largest_;
    std::map<std::string, std::set<std::pair<std::string, std::string>>> pairs_;
    /// Files that the history damaged and that the game has not made whole since.
    std::set<std::string> damaged_;
    /// What each file read in the last offline inspection.
    std::map<std::string, std::string> lastReads_;
    /// Songs that played, and so must play again offline.
    std::set<std::string> played_;
    /// Songs whose pair on the device the history broke, which need not play offline, even once a build ships them,
    /// until a session plays them again.
    std::set<std::string> brokenPairs_;
    /// The copies that a cache without versions holds, by their digests.
    std::map<std::string, std::string> unversioned_;
    /// And the listings without versions of copies still to be fetched, by the digests that they list.
    std::map<std::string, std::string> unversionedListings_;
    /// A story told over the next sessions, on a song that only the server has, for moments that the draws seldom meet
    /// in their order.
    struct Plot {
        enum class Kind {
            /// The song comes under one listing, the server renews it twice, the cache takes the listing of the second
            /// renewal without the renewal, and the game updates, offline, to the build between the two.
            UpdateBetweenListings,
            /// The same, the song coming in a session whose check fails, under the listing that an earlier check left.
            UpdateBetweenListingsFetchedLater,
            /// The same, the game updating to the build that ships the listed renewal, over a cache that an earlier
            /// build wrote without the versions of its copies.
            UpdateToTheListedRenewal,
            /// A preview brings the song's audio alone, the server renews the song and its chart, and a calm session
            /// plays the song while the audio's renewal is on its way.
            PreviewThenRenewal,
            /// One session: the server publishes a renewal of the song as soon as the check has asked for its index,
            /// which it holds, as it was when asked, until the player's press has asked for the song.
            PublishBeforeThePress,
            /// The song comes, the server renews its audio alone, and a session that plays the song is killed just
            /// after the renewal moves into its place, before the tables record it. Or, `heldTables`, the server
            /// renews the audio and the chart, the disk holds the syncs of the tables that list the renewals, and the
            /// session is killed just after the second renewal moves into its place; and, `powerCut`, the power fails.
            KillAfterTheMoveOfARenewal,
            /// The song comes, the server renews its audio and its chart, the history deletes or empties one of the
            /// two copies, and a calm session plays the song, in one of the `Way`s.
            LoseACopyOfARenewedPair,
            /// One session: the player plays the song; once the first of its files has come and the second has been
            /// asked for, the server publishes the renewals of both, and the second comes of them.
            PublishBetweenThePairsDownloads,
            /// One session, on a song that the song list shows and whose files no check has listed here: the server
            /// publishes its next version during the session's first check, between the index's answer and the
            /// tables', while the player waits for the song in the song list.
            PublishBetweenTheIndexAndTheTables,
            /// The songs' table and its kept copy lose their last line, the song's audio; an offline session reads and
            /// saves what is left, and the index that vouched for the whole table is put back, as a kill before the
            /// index's save leaves it; then the player waits for the song in the song list over a good server.
            LoseTheTablesLastLine,
            /// One session: the server has renewed the song's audio since its listing here, and the player presses the
            /// song at once; the check answers while the audio is on its way, which comes of the renewal.
            PressBeforeTheCheckListsARenewal,
            /// The song comes, the server renews its audio and its chart, and a session that plays the song is killed
            /// just after the first renewal, the chart's, moves into its place; the history then deletes the audio's
            /// renewal, whole beside its place, before the offline inspection reads the song.
            LoseThePartialOfAPairBetweenItsMoves,
            /// The server publishes, and a session is killed just after a table's newest copy is renamed into place,
            /// before its kept copy is written; a calm session, with nothing published since, then saves the same
            /// listing, which must leave the kept copy whole again.
            KillBetweenATablesRenameAndItsKeptCopy,
            /// On a song that the build ships: the server renews its audio and its chart, which a calm session brings;
            /// then the songs' table and its kept copy are cut at the line end before the audio's line, so that the
            /// chart's renewal keeps its line and the audio's loses it, and an offline session that does not read the
            /// song reads and saves what is left, before the inspection plays it.
            LoseTheLineOfABuiltInSongsRenewal,
            /// The server renews the song twice, and a session brings its chart alone, the audio's answers being wrong
            /// bytes; the game then updates, offline, to the build between the two renewals, which ships the song.
            UpdateShipsASongWhoseChartCameAlone,
            /// On a song that the build ships: the server renews its audio and its chart, which a calm session brings;
            /// then the history deletes, empties or cuts short one of the two copies, and the player presses the song,
            /// offline or in a calm session, which must read the build's pair or the renewals, never one of each.
            LoseACopyOfABuiltInSongsRenewal,
            /// On a song that the build ships: the server renews its audio and its chart twice, and a calm session
            /// brings the second renewals; the songs' table and its kept copy are cut at a line end after the pair's
            /// lines, and an offline start reads and saves what is left; then the game updates to the build between
            /// the two renewals, in a calm session that does not read the song, whose cached copies outdate the
            /// build's.
            UpdateOverATableReadInPart,
        };
        /// How the session after the loss of a copy of a renewed pair goes.
        enum class Way {
            /// A press once the check has answered.
            Press,
            /// The song's audio is lost, and the player only previews the song, which reads no chart, while the
            /// server sends a wrong chart, so that the pair's renewal fails.
            Preview,
            /// A press at once, before the check has answered.
            PressBeforeTheCheck,
            /// The server publishes newer renewals of the pair after the check has listed the first ones, and the
            /// player presses the song after that.
            PressAfterAPublication,
            /// The song's audio is lost and the server renewed its chart alone, whose renewal answers late, so that it
            /// is still on its way when the song's audio is fetched again with it.
            PressWhileTheChartsRenewalIsOnItsWay,
            /// The server renews nothing, and the player presses the song once the check has answered: the lost copy
            /// alone is fetched again, on that press.
            PressWithNothingRenewed,
        };
        Kind kind;
        std::string song;
        int stage = 0;
        Way way = Way::Press;
        bool heldTables = false;
        /// The kill after the moves is followed by a power cut.
        bool powerCut = false;
        /// The copy that the history took from a renewed pair, and how often the server had been asked for it before
        /// the session after the loss.
        std::string lost;
        std::size_t askedBefore = 0;
        /// The index and its kept copy before the table lost its line.
        std::optional<std::string> index, keptIndex;
    };
    static constexpr int kindsOfPlot = static_cast<int>(Plot::Kind::UpdateOverATableReadInPart) + 1;

    /// A story to tell: its kind, and for the kinds that go several ways, the way.
    struct Telling {
        Plot::Kind kind;
        Plot::Way way = Plot::Way::Press;
        bool heldTables = false;
        bool powerCut = false;
    };

    /// Every story that a history can tell, each way of a kind that goes several ways as a story of its own. The kill
    /// while the tables wait for the disk comes twice, the second time at the end and followed by a power cut, and the
    /// kill after the move of a renewal of the audio alone comes again after it, as their songs must have come in a
    /// calm session first and their sessions must meet the moves before the disk lets go or the kill comes.
    static std::vector<Telling> Tellings() {
        std::vector<Telling> tellings;
        for (int kind = 0; kind < kindsOfPlot; ++kind) {
            const auto told = static_cast<Plot::Kind>(kind);
            if (told == Plot::Kind::LoseACopyOfARenewedPair) {
                for (int way = 0; way <= static_cast<int>(Plot::Way::PressWithNothingRenewed); ++way) {
                    tellings.push_back({told, static_cast<Plot::Way>(way)});
                }
            } else if (told == Plot::Kind::KillAfterTheMoveOfARenewal) {
                tellings.push_back({told});
                tellings.push_back({told, Plot::Way::Press, true});
            } else {
                tellings.push_back({told});
            }
        }
        tellings.push_back({Plot::Kind::KillAfterTheMoveOfARenewal, Plot::Way::Press, true, true});
        tellings.push_back({Plot::Kind::KillAfterTheMoveOfARenewal});
        return tellings;
    }

    /// The places between the first stories of histories of successive seeds: seven, or the next number prime to how
    /// many stories there are.
    static std::size_t TellingStride() {
        std::size_t stride = 7;
        while (std::gcd(stride, Tellings().size()) != 1) ++stride;
        return stride;
    }

    std::optional<Plot> plot_;
    int plotsLeft_ = 6;
    /// The next session is to be calm.
    bool calmNext_ = false;
    /// Songs that updates stopped shipping since the last session was drawn.
    std::set<std::string> dropped_;
    /// The versions of the last calm session and what it fetched, while calm sessions follow it.
    std::optional<std::pair<std::pair<int, int>, std::set<std::string>>> lastCalm_;
    std::vector<std::string>* faults_ = nullptr;
    int plans_ = 0;
};

}  // namespace

std::string HistoryOutcome::Describe(const fs::path& program) const {
    std::string text = fmt::format("history {} {} after {} sessions (longest frame {:.3f} s, memory peak {} MB)\n",
                                   seed, failed ? "FAILED" : "passed", sessions, longestFrame, peakKilobytes / 1024);
    for (const auto& line : story) text += "  " + line + "\n";
    for (const auto& fault : faults) text += "  fault: " + fault + "\n";
    if (failed) {
        text += fmt::format("  replay: {} --seed {} --histories 1 --sessions {}", program.string(), seed, sessions);
        text += skipped.empty() ? "\n" : fmt::format(" --skip {}\n", fmt::join(skipped, ","));
    }
    return text;
}

HistoryOutcome PlayHistory(const fs::path& program, std::uint32_t seed, int sessions, const std::set<int>& skipped) {
    HistoryOutcome outcome;
    outcome.seed = seed;
    outcome.skipped = skipped;
    History history(program, seed);
    for (int session = 1; session <= sessions; ++session) {
        outcome.sessions = session;
        if (!history.PlaySession(session, skipped.contains(session), outcome)) {
            outcome.failed = true;
            break;
        }
    }
    return outcome;
}

HistoryOutcome Shrink(const fs::path& program, const HistoryOutcome& failed) {
    HistoryOutcome shortest = failed;
    for (int session = 1; session < failed.sessions; ++session) {
        std::set<int> skipped = shortest.skipped;
        skipped.insert(session);
        HistoryOutcome outcome = PlayHistory(program, failed.seed, failed.sessions, skipped);
        if (outcome.failed) shortest = std::move(outcome);
    }
    return shortest;
}

}  // namespace hm
