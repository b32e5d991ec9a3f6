#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace hm {

/// How the server answers during a session.
enum class Answers { Good, Silent, Stalled, Trickled, Portal, WrongBytes, ConvertedLineEnds, CutShort };

/// What goes wrong with the disk during a session.
/// What goes wrong with the disk. A slow sync holds every sync under the cache; a slow table sync only those of the
/// cache's tables, the files that lie directly in it.
enum class DiskFault { None, FailedSync, SlowSync, Full, SlowDisk, SlowTableSync };

/// One thing that the player does.
struct Action {
    enum class Kind { Home, Preview, Play, EnterRun, Pause };
    Kind kind = Kind::Home;
    std::string song;  ///< For a preview or a play: the song's bare name, such as "1001".
    double seconds = 0;
};

/// All that a session process needs: where the game lives, what the player does and what goes wrong. It travels as a
/// file of "key value" lines.
struct SessionPlan {
    std::filesystem::path data;
    std::filesystem::path install;
    /// Empty for a session without a network.
    std::string server;
    /// Where the session writes its report: an inherited pipe.
    int reportFd = -1;

    DiskFault disk = DiskFault::None;
    /// A failed sync fails the syncs of this path under the cache.
    std::string failedSync;
    /// A slow sync holds every sync under the cache from the start until then, in seconds of the session; a negative
    /// figure holds them until well after the quit has begun.
    double releaseAt = 0;
    /// A full disk starts then; a slow disk is slow from the start.
    double fullAt = 0;

    /// When above zero, the session kills itself this long after the syncs under the cache have reached that count:
    /// the moments just after a download's file or the tables were made durable, or while they are.
    int killAfterSyncs = 0;
    double killDelay = 0;
    /// When above zero, the session kills itself just after the rename under the cache of that count: a download
    /// moved into place or a table replaced, before anything else happens.
    int killAfterRenames = 0;
    /// When above zero, it kills itself just after the rename of that count into a content file of the cache: a
    /// download moved into its place, before the tables record it.
    int killAfterMoves = 0;
    /// When above zero, it kills itself during a save of the tables: at the sync of the table file of that count that
    /// is written aside, before the sync or just after it, and so before its rename.
    int killInSave = 0;
    bool killInSaveAfterSync = false;
    /// Or just after that file's rename into place, before the save writes its last good copy.
    bool killInSaveAfterRename = false;
    /// When above zero, it kills itself on the load callback of that count that it receives: a hand-over, most often
    /// before the tables that record it are saved.
    int killAtHandOver = 0;
    /// Where the session journals what its syncs make durable, for a power cut; empty for none.
    std::filesystem::path journal;

    /// The session kills itself at a moment that the plan names.
    bool KillsItself() const;

    std::vector<Action> actions;
    /// How long the player waits on the loading board before going back.
    double patience = 5;
    /// The player stays until nothing is left to download.
    bool staysUntilDone = false;
    /// An offline start that plays these songs and reads every file that the tables list.
    bool inspect = false;
    std::vector<std::string> songsToPlay;

    std::string Format() const;
    static SessionPlan Parse(const std::string& text);
};

/// What a session saw, as it reported it line by line before it ended or was killed.
struct SessionReport {
    struct Load {
        std::string song;
        bool arrived = false;
        double seconds = 0;
        /// The load was the song's first of the session, and the server's check had called back when it began.
        bool afterCheck = false;
    };
    std::vector<Load> plays;
    std::vector<Load> previews;
    /// Songs that the player waited for in vain to see in the song list.
    std::vector<std::string> unlisted;
    /// Whether the cover picture and the bundle loaded, by "cover" and "bundle", once they called back.
    std::map<std::string, bool> assets;
    /// For each play that started: the digests of what the song's clip streams and of the chart read with it, "-" for
    /// none.
    struct Pair {
        std::string song, songDigest, chartDigest;
    };
    std::vector<Pair> pairs;
    /// The parts of each play, "song" and "chart", that the store handed over.
    std::map<std::string, std::set<std::string>> handedOver;
    /// The digest of what a read of each listed file gave; empty where there was no copy to read.
    std::map<std::string, std::string> reads;
    bool started = false;
    bool ended = false;
    bool drained = false;
    double longestFrame = 0;
    /// Syncs of files under the cache that ran on the frame's thread, and the first of them.
    int frameSyncs = 0;
    std::string frameSync;
    /// Renames under the cache and digests of content files that ran on the frame's thread, and the first of each.
    int frameRenames = 0;
    std::string frameRename;
    int frameDigests = 0;
    std::size_t frameDigestBytes = 0;
    /// A check of the server answered, and its listing was saved.
    bool serverAnswered = false;
    /// How many times each partial file under the cache was synced, by its path under the cache.
    std::map<std::string, int> partialSyncs;
    double quitSeconds = 0;
    long peakKilobytes = 0;
    std::vector<std::string> exceptions;

    static SessionReport Parse(const std::string& text);
};

/// Runs the session that the file describes, in this process, and returns the process's exit status.
int RunSession(const std::filesystem::path& planFile);

}  // namespace hm
