#include "history/session.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "content/resources/controlled_syncs.h"
#include "content/resources/download_signals.h"
#include "content/resources/resmgr_native.h"
#include "content/resources/resource_manager.h"
#include "data/constants/const.h"
#include "data/songs/song_data_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/logbook.h"
#include "engine/host/host_settings.h"
#include "engine/storage/digest.h"
#include "framework/boards/window_manager.h"
#include "history/disk_windows.h"
#include "support/full_disk.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* actionNames[] = {"home", "preview", "play", "enter", "pause"};

/// How long the player's own steps wait at the most: a start, or the queue's end for one who stays.
constexpr double startSeconds = 10;
constexpr double staySeconds = 30;
/// How long a slow disk takes for a sync at the most.
constexpr double slowDiskSeconds = 0.15;
/// A sync held "for ever" is let go this long after the quit has begun, so that a hung quit shows as a long one.
constexpr double heldPastQuitSeconds = 5;

/// The digest of bytes that the game read, taken on a thread of its own, so that the frame's thread digests nothing
/// for the test; "-" for none.
std::string DigestAside(const std::string* bytes) {
    std::string digest = "-";
    if (bytes) std::jthread([&] { digest = Sha1Base64(*bytes); }).join();
    return digest;
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string OneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// Sends lines to the parent one write at a time, so that a kill loses no line that was sent.
class Reporter {
public:
    explicit Reporter(int fd) : fd_(fd) {}
    void Line(const std::string& line) const {
        const std::string whole = line + "\n";
        if (write(fd_, whole.data(), whole.size()) != std::ssize(whole)) _exit(3);
    }

private:
    int fd_;
};

/// A game started on the plan's folders, whose frames run on the real clock.
class Session {
public:
    explicit Session(const SessionPlan& plan) : plan_(plan), report_(plan.reportFd) {
        Environment environment;
        environment.dataFolder = plan.data;
        environment.installFolder = plan.install;
        app_.emplace(environment);
        app_->Logs().onLine.ConnectForever([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Exception) report_.Line("exception " + OneLine(std::string(text)));
        });
        Global<HostSettings>().resourceServerUrl = plan.server;
        boards_ = SceneObject::Create("boards")->Add<WindowManager>();
        boards_->SetEnabled(false);
    }

    void Frame() {
        if (plan_.disk == DiskFault::Full && !fullDisk_ && Since(start_) >= plan_.fullAt) fullDisk_.emplace();
        const auto began = Clock::now();
        const double delta = std::max(std::chrono::duration<double>(began - lastFrame_).count(), 1e-4);
        lastFrame_ = began;
        app_->RunFrame(delta);
        longestFrame_ = std::max(longestFrame_, Since(began));
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }

    bool FramesUntil(const std::function<bool()>& condition, double seconds) {
        const auto began = Clock::now();
        while (!condition()) {
            if (Since(began) > seconds) return false;
            Frame();
        }
        return true;
    }

    void Start() {
        bool local = false;
        ResourceManager::Instance()->BeginInit([&] { local = true; });
        FramesUntil([&] { return local; }, startSeconds);
        const auto configured = LoadConfiguration();
        if (!plan_.server.empty()) ResourceManager::Instance()->InitRemote([this] { checked_ = true; });
        ParseSongTable(*configured);
        report_.Line("started");
        LoadCoverAndBundle();
    }

    /// As the home screen does: a cover picture and a bundle, each reported when it has called back.
    void LoadCoverAndBundle() {
        ResourceManager::Instance()->LoadTexture("cover", [this](const SpritePtr& sprite) {
            report_.Line(fmt::format("asset cover {}", static_cast<int>(sprite != nullptr)));
            ++assetsLoaded_;
        });
        ResmgrNative::Instance().LoadAssetBundleAsync(
            Const::RES_GROUP_RES, "Bundles/effects.zip", "", [this](const auto& bundle, const std::string&) {
                report_.Line(fmt::format("asset bundle {}", static_cast<int>(bundle != nullptr)));
                ++assetsLoaded_;
            });
    }

    /// Reads the tables as the game's start-up does, and returns what turns true once they have been read.
    static std::shared_ptr<bool> LoadConfiguration() {
        auto loaded = std::make_shared<bool>(false);
        ResourceManager::Instance()->LoadAllConfig([loaded] { *loaded = true; });
        return loaded;
    }

    /// The song table, which pairs each song's audio with its chart, is parsed once the tables have been read, as at
    /// the game's start; the server's check runs meanwhile.
    void ParseSongTable(const bool& configured) {
        FramesUntil([&] { return configured; }, startSeconds);
        SongDataManager::Instance().Reload();
    }

    void Act(const Action& action) {
        const auto resources = ResourceManager::Instance();
        switch (action.kind) {
            case Action::Kind::Home: FramesUntil([] { return false; }, action.seconds); return;
            case Action::Kind::Preview: {
                if (!AwaitListed(action.song)) return;
                const auto began = Clock::now();
                resources->LoadAudio(
                    action.song,
                    [this, began, song = action.song, checked = FirstAfterCheck(action.song)](const auto& clip) {
                        DiskWindows::HandedOver();
                        report_.Line(fmt::format("preview {} {} {} {}", song, static_cast<int>(clip != nullptr),
                                                 Since(began), static_cast<int>(checked)));
                    },
                    [](float, const std::string&) {});
                return;
            }
            case Action::Kind::Play: return Play(action.song);
            case Action::Kind::EnterRun:
                // The game's entry gives up the previews; then the play board stands, and the queue with it.
                DownloadSignals::Instance().isEnteringGame = [] { return true; };
                Frame();
                DownloadSignals::Instance().isEnteringGame = nullptr;
                boards_->currentBoard = WndName::gameplay;
                FramesUntil([] { return false; }, action.seconds);
                boards_->currentBoard = WndName::gameOver;
                return;
            case Action::Kind::Pause:
                boards_->currentBoard = WndName::pause;
                FramesUntil([] { return false; }, action.seconds);
                boards_->currentBoard = WndName::gameOver;
                return;
        }
    }

    /// As the loading board asks: the song and its chart, until both have arrived or the player gives up.
    void Play(const std::string& song) {
        if (!AwaitListed(song)) return;
        const auto resources = ResourceManager::Instance();
        const std::string chart = Const::GetNotePath(song);
        const auto began = Clock::now();
        const bool checked = FirstAfterCheck(song);
        resources->LoadAudio(song, [this, song](const auto& clip) { HandedOver(song, "song", clip != nullptr); });
        resources->LoadText(chart,
                            [this, song](const auto& text) { HandedOver(song, "chart", text && !text->empty()); });
        const bool arrived = FramesUntil(
            [&] {
                const auto text = resources->LoadText(chart);
                return resources->IsLoaded(song) && text && !text->empty();
            },
            plan_.patience);
        report_.Line(
            fmt::format("play {} {} {} {}", song, static_cast<int>(arrived), Since(began), static_cast<int>(checked)));
        if (arrived) ReportPair(song);
    }

    /// The digests of the bytes that the song's clip streams and of the chart that the play read, which must be of one
    /// release. They are taken on a thread of their own, so that the frame's thread reads no cache file for the test.
    void ReportPair(const std::string& song) {
        const auto resources = ResourceManager::Instance();
        const auto clip = resources->LoadAudio(song);
        const auto chart = resources->LoadText(Const::GetNotePath(song));
        std::shared_ptr<const std::string> streamed;
        std::jthread([&] { streamed = clip ? clip->StreamedBytes() : nullptr; }).join();
        report_.Line(
            fmt::format("pair {} {} {}", song, DigestAside(streamed.get()), DigestAside(chart ? &*chart : nullptr)));
    }

    /// Reports a part of a play that the store handed over before the session may be killed for it, so that a song
    /// whose parts both came counts as played.
    void HandedOver(const std::string& song, const char* part, bool arrived) {
        report_.Line(fmt::format("handed {} {} {}", song, part, static_cast<int>(arrived)));
        DiskWindows::HandedOver();
    }

    /// The store is asked for the song for the first time in this session, and the server has listed what is new. A
    /// later request takes the clip that the game keeps.
    bool FirstAfterCheck(const std::string& song) { return asked_.insert(song).second && checked_; }

    /// The song list shows a song once a table lists its file: the player waits at home for that, but not for ever.
    bool AwaitListed(const std::string& song) {
        const std::string file = Const::GetSongPath(song);
        const bool listed = FramesUntil(
            [&] { return ResmgrNative::Instance().CheckResInfoExist(Const::RES_GROUP_RES, file); }, plan_.patience);
        if (!listed) report_.Line(fmt::format("unlisted {}", song));
        return listed;
    }

    void StayUntilDone() {
        bool done = false;
        ResourceManager::Instance()->WaitforFinish([&] { done = true; });
        report_.Line(fmt::format("drained {}", static_cast<int>(FramesUntil([&] { return done; }, staySeconds))));
    }

    /// Reads every file that the tables list and that has a copy here, and reports its digest.
    void ReadEveryFile() {
        FramesUntil([&] { return assetsLoaded_ == 2; }, staySeconds);
        auto& store = ResmgrNative::Instance();
        auto pending = std::make_shared<int>(0);
        for (const std::string& group : {Const::RES_GROUP_CONFIG(), std::string(Const::RES_GROUP_RES)}) {
            const VerInfo* table = store.GetVerInfo(group);
            if (!table) continue;
            for (const auto& entry : table->listfiles) {
                const std::string path = entry->RelativePath();
                if (!store.HasReadableCopy(*entry)) {
                    report_.Line(fmt::format("read {} -", path));
                    continue;
                }
                ++*pending;
                store.LoadAssetByteAsync(group, entry->name, "", [this, path, pending](const auto& bytes, auto&) {
                    --*pending;
                    report_.Line(
                        fmt::format("read {} {}", path, DigestAside(bytes && !bytes->empty() ? &*bytes : nullptr)));
                });
            }
        }
        FramesUntil([&] { return *pending == 0; }, staySeconds);
    }

    void Quit(ControlledSyncs& syncs) {
        const fs::path cache = plan_.data / "vercache";
        const auto frameThread = std::this_thread::get_id();
        std::string first;
        int count = 0;
        for (const auto& sync : syncs.Under(cache)) {
            if (sync.thread != frameThread) continue;
            if (count++ == 0) first = sync.path.string();
        }
        report_.Line(fmt::format("frame {}", longestFrame_));
        report_.Line(fmt::format("framesyncs {} {}", count, first.empty() ? "-" : first));
        // Each check of a whole download syncs its partial file once.
        std::map<std::string, int> partialSyncs;
        for (const auto& sync : syncs.Under(cache)) {
            if (sync.path.extension() == ".temp") ++partialSyncs[sync.path.lexically_relative(cache).string()];
        }
        for (const auto& [path, syncCount] : partialSyncs)
            report_.Line(fmt::format("partialsyncs {} {}", path, syncCount));
        for (const auto& line : DiskWindows::FrameWork(syncs, cache, frameThread)) report_.Line(line);
        report_.Line(fmt::format("answered {}", static_cast<int>(ResmgrNative::Instance().HasServerAnswered())));
        const auto began = Clock::now();
        app_.reset();
        report_.Line(fmt::format("quit {}", Since(began)));
        fullDisk_.reset();
    }

    Clock::time_point Started() const { return start_; }

private:
    const SessionPlan& plan_;
    Reporter report_;
    std::optional<Application> app_;
    Ref<WindowManager> boards_;
    std::optional<FullDisk> fullDisk_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastFrame_ = Clock::now();
    double longestFrame_ = 0;
    /// The server's check has called back.
    bool checked_ = false;
    std::set<std::string> asked_;
    int assetsLoaded_ = 0;
};

/// The most memory that this process has held since it started. Not what `getrusage` reports, which also counts the
/// history's own memory at the moment that it started the session.
long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
}

Action::Kind KindNamed(const std::string& name) {
    for (int kind = 0; kind < std::ssize(actionNames); ++kind) {
        if (name == actionNames[kind]) return static_cast<Action::Kind>(kind);
    }
    throw std::invalid_argument("no action " + name);
}

}  // namespace

std::string SessionPlan::Format() const {
    std::string text = fmt::format("data {}\ninstall {}\nreport {}\ndisk {}\nreleaseat {}\nfullat {}\n", data.string(),
                                   install.string(), reportFd, static_cast<int>(disk), releaseAt, fullAt);
    if (!server.empty()) text += fmt::format("server {}\n", server);
    if (!failedSync.empty()) text += fmt::format("failedsync {}\n", failedSync);
    if (killAfterSyncs > 0) text += fmt::format("killafter {} {}\n", killAfterSyncs, killDelay);
    if (killAfterRenames > 0) text += fmt::format("killafterrename {}\n", killAfterRenames);
    if (killAfterMoves > 0) text += fmt::format("killaftermove {}\n", killAfterMoves);
    if (killInSave > 0) {
        text += fmt::format("killinsave {} {} {}\n", killInSave, static_cast<int>(killInSaveAfterSync),
                            static_cast<int>(killInSaveAfterRename));
    }
    if (killAtHandOver > 0) text += fmt::format("killathandover {}\n", killAtHandOver);
    if (!journal.empty()) text += fmt::format("journal {}\n", journal.string());
    for (const Action& action : actions) {
        text += fmt::format("action {} {} {}\n", actionNames[static_cast<int>(action.kind)],
                            action.song.empty() ? "-" : action.song, action.seconds);
    }
    text += fmt::format("patience {}\nstays {}\ninspect {}\n", patience, static_cast<int>(staysUntilDone),
                        static_cast<int>(inspect));
    for (const std::string& song : songsToPlay) text += fmt::format("song {}\n", song);
    return text;
}

SessionPlan SessionPlan::Parse(const std::string& text) {
    SessionPlan plan;
    std::istringstream lines(text);
    for (std::string key; lines >> key;) {
        if (key == "data") lines >> plan.data;
        if (key == "install") lines >> plan.install;
        if (key == "server") lines >> plan.server;
        if (key == "report") lines >> plan.reportFd;
        if (key == "failedsync") lines >> plan.failedSync;
        if (key == "releaseat") lines >> plan.releaseAt;
        if (key == "fullat") lines >> plan.fullAt;
        if (key == "killafter") lines >> plan.killAfterSyncs >> plan.killDelay;
        if (key == "killafterrename") lines >> plan.killAfterRenames;
        if (key == "killaftermove") lines >> plan.killAfterMoves;
        if (key == "killinsave") lines >> plan.killInSave >> plan.killInSaveAfterSync >> plan.killInSaveAfterRename;
        if (key == "killathandover") lines >> plan.killAtHandOver;
        if (key == "journal") lines >> plan.journal;
        if (key == "patience") lines >> plan.patience;
        if (key == "stays") lines >> plan.staysUntilDone;
        if (key == "inspect") lines >> plan.inspect;
        if (key == "disk") {
            int disk = 0;
            lines >> disk;
            plan.disk = static_cast<DiskFault>(disk);
        }
        if (key == "song") {
            std::string song;
            lines >> song;
            plan.songsToPlay.push_back(song);
        }
        if (key == "action") {
            std::string kind, song;
            Action action;
            lines >> kind >> song >> action.seconds;
            action.kind = KindNamed(kind);
            if (song != "-") action.song = song;
            plan.actions.push_back(action);
        }
    }
    return plan;
}

bool SessionPlan::KillsItself() const {
    return killAfterSyncs > 0 || killAfterRenames > 0 || killAfterMoves > 0 || killInSave > 0 || killAtHandOver > 0;
}

SessionReport SessionReport::Parse(const std::string& text) {
    SessionReport report;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "started") report.started = true;
        if (key == "end") report.ended = true;
        if (key == "drained") words >> report.drained;
        if (key == "frame") words >> report.longestFrame;
        if (key == "framesyncs") words >> report.frameSyncs >> report.frameSync;
        if (key == "handed") {
            std::string song, part;
            bool arrived = false;
            words >> song >> part >> arrived;
            if (arrived) report.handedOver[song].insert(part);
        }
        if (key == "framerenames") words >> report.frameRenames >> report.frameRename;
        if (key == "framedigests") words >> report.frameDigests >> report.frameDigestBytes;
        if (key == "answered") words >> report.serverAnswered;
        if (key == "partialsyncs") {
            std::string path;
            words >> path;
            words >> report.partialSyncs[path];
        }
        if (key == "quit") words >> report.quitSeconds;
        if (key == "peak") words >> report.peakKilobytes;
        if (key == "exception") report.exceptions.push_back(line.substr(key.size()));
        if (key == "asset") {
            std::string name;
            words >> name;
            words >> report.assets[name];
        }
        if (key == "unlisted") words >> report.unlisted.emplace_back();
        if (key == "pair") {
            Pair pair;
            words >> pair.song >> pair.songDigest >> pair.chartDigest;
            report.pairs.push_back(pair);
        }
        if (key == "play" || key == "preview") {
            Load load;
            words >> load.song >> load.arrived >> load.seconds >> load.afterCheck;
            (key == "play" ? report.plays : report.previews).push_back(load);
        }
        if (key == "read") {
            std::string path, digest;
            words >> path >> digest;
            report.reads[path] = digest == "-" ? "" : digest;
        }
    }
    return report;
}

int RunSession(const fs::path& planFile) {
    std::ifstream file(planFile);
    const SessionPlan plan = SessionPlan::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    const fs::path cache = plan.data / "vercache";

    ControlledSyncs syncs;
    const DiskWindows windows(plan, syncs);
    if (plan.disk == DiskFault::FailedSync) syncs.Fail(cache / plan.failedSync, EIO);
    if (plan.disk == DiskFault::SlowSync) syncs.Hold(cache);
    if (plan.disk == DiskFault::SlowTableSync) syncs.HoldFilesIn(cache);
    std::optional<Clock::time_point> quitBegan;
    std::mutex quitMutex;
    std::jthread releaser;
    if (plan.disk == DiskFault::SlowSync || plan.disk == DiskFault::SlowTableSync) {
        const auto began = Clock::now();
        releaser = std::jthread([&, began](std::stop_token stop) {
            while (!stop.stop_requested()) {
                {
                    const std::scoped_lock lock(quitMutex);
                    const bool due = plan.releaseAt >= 0 ? Since(began) >= plan.releaseAt
                                                         : quitBegan && Since(*quitBegan) >= heldPastQuitSeconds;
                    if (due) return syncs.Release();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }

    // A slow disk: each sync waits for the next of the short moments in which the disk is let go.
    std::jthread slowDisk;
    if (plan.disk == DiskFault::SlowDisk) {
        slowDisk = std::jthread([&](std::stop_token stop) {
            while (!stop.stop_requested()) {
                syncs.Hold(cache);
                std::this_thread::sleep_for(std::chrono::duration<double>(slowDiskSeconds));
                syncs.Release();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }

    std::jthread killer;
    if (plan.killAfterSyncs > 0) {
        killer = std::jthread([&](std::stop_token stop) {
            while (!stop.stop_requested()) {
                if (std::ssize(syncs.Under(cache)) >= plan.killAfterSyncs) {
                    std::this_thread::sleep_for(std::chrono::duration<double>(plan.killDelay));
                    raise(SIGKILL);
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }

    Reporter report(plan.reportFd);
    {
        Session session(plan);
        session.Start();
        if (plan.inspect) {
            for (const std::string& song : plan.songsToPlay) session.Play(song);
            session.ReadEveryFile();
        } else {
            for (const Action& action : plan.actions) session.Act(action);
            if (plan.staysUntilDone) session.StayUntilDone();
        }
        {
            const std::scoped_lock lock(quitMutex);
            quitBegan = Clock::now();
        }
        session.Quit(syncs);
    }
    report.Line(fmt::format("peak {}", PeakKilobytes()));
    report.Line("end");
    return 0;
}

}  // namespace hm
