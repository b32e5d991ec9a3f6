/*
 * Works out what a cache folder would hold after a power cut and rewrites it to that state. During
 * a session, the journal half logs syncs under the cache, either as a copy of a file's bytes or as
 * a folder's entries. The other half must be built before the session, since it clears the journal
 * folder and records the cache's names, inodes and bytes. At the cut it replays the log over that
 * picture, walks down from the root and writes the result back. Folders are keyed by path relative
 * to the cache and files by inode, so bytes follow a file through a rename.
 */
#include "history/power_cut.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/files.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

constexpr char logName[] = "log";
constexpr char keptFolder[] = "kept";

// Compares whole path components, so "/a/cache2" is not within "/a/cache", while the folder itself
// is. The test is on spelling alone and resolves no links.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

bool WriteWhole(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

/// Copies what the descriptor's file holds now into a new file; false when it could not.
bool CopyBytes(int file, const fs::path& copy) {
    // Opening through /proc gives a separate descriptor that can read even when the caller's is
    // write-only, and it reaches the same file after a rename.
    const int from = open(("/proc/self/fd/" + std::to_string(file)).c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return false;
    const int to = open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool whole = to >= 0;
    char block[1 << 16];
    for (off_t at = 0; whole;) {
        const ssize_t count = pread(from, block, sizeof block, at);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // A count of 0 is the end of the file and means success; a negative one is a read
            // error.
            whole = count == 0;
            break;
        }
        whole = WriteWhole(to, {block, static_cast<std::size_t>(count)});
        at += count;
    }
    close(from);
    if (to >= 0) close(to);
    return whole;
}

// One line for each entry, with the name last so that it may hold spaces. The closing "end" lets
// the reader tell a whole listing from one cut short.
std::string ListingRecord(const fs::path& folder, const fs::path& relative) {
    std::string record = fmt::format("folder\t{}\n", relative.string());
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator(folder, unreadable)) {
        struct stat status {};
        if (lstat(entry.path().c_str(), &status) != 0) continue;
        record += fmt::format("{}\t{}\t{}\n", status.st_ino, S_ISDIR(status.st_mode) ? 'd' : 'f',
                              entry.path().filename().string());
    }
    return record + "end\n";
}

fs::path Relative(const fs::path& path, const fs::path& cache) {
    const fs::path relative = path.lexically_relative(cache);
    return relative.empty() ? fs::path(".") : relative;
}

}  // namespace

// The cache may not exist yet, hence the weak form. The journal folder must exist already, or the
// log does not open and nothing is recorded.
PowerJournal::PowerJournal(const fs::path& cache, fs::path folder)
    : cache_(fs::weakly_canonical(cache)), folder_(std::move(folder)) {
    log_ = open((folder_ / logName).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

PowerJournal::~PowerJournal() {
    if (log_ >= 0) close(log_);
}

void PowerJournal::Append(const std::string& record) const {
    // A journal that cannot be written makes the power cut keep too little, which the history then shows as a fault.
    if (log_ >= 0) WriteWhole(log_, record);
}

void PowerJournal::BeforeSync(const fs::path& path, int file) {
    if (!IsWithin(path, cache_)) return;
    struct stat status {};
    if (fstat(file, &status) != 0) return;
    if (S_ISDIR(status.st_mode)) return Append(ListingRecord(path, Relative(path, cache_)));
    if (!S_ISREG(status.st_mode)) return;
    // The counter is atomic, so syncs on different threads get different copy names.
    const std::string copy = fmt::format("copy-{}", copies_++);
    if (CopyBytes(file, folder_ / copy)) Append(fmt::format("file\t{}\t{}\n", status.st_ino, copy));
}

PowerCut::PowerCut(fs::path cache, fs::path journal) : cache_(std::move(cache)), journal_(std::move(journal)) {
    fs::remove_all(journal_);
    fs::create_directories(journal_ / keptFolder);
    existed_ = fs::is_directory(cache_);
    if (!existed_) return;
    // Indexing alone creates an empty listing, so an empty folder still counts as known.
    listedBefore_[fs::path(".")];
    for (const auto& entry : fs::recursive_directory_iterator(cache_)) {
        struct stat status {};
        if (lstat(entry.path().c_str(), &status) != 0) continue;
        const bool folder = S_ISDIR(status.st_mode);
        listedBefore_[Relative(entry.path().parent_path(), cache_)].push_back(
            {entry.path().filename().string(), status.st_ino, folder});
        if (folder) {
            listedBefore_[Relative(entry.path(), cache_)];
            continue;
        }
        if (!S_ISREG(status.st_mode)) continue;
        // The bytes are read into memory because the hard link below shares the inode, and would
        // show a later write in place.
        bytesBefore_[status.st_ino] = ReadFile(entry.path()).value_or("");
        std::error_code linked;
        fs::create_hard_link(entry.path(), journal_ / keptFolder / std::to_string(status.st_ino), linked);
    }
}

PowerCut::~PowerCut() {
    std::error_code ignored;
    fs::remove_all(journal_, ignored);
}

std::string PowerCut::LastingBytes(unsigned long inode) const {
    // The last synced copy wins over the bytes from before the session. An inode found in neither
    // was made during the session and never synced, so it is empty.
    if (const auto copy = copyAtSync_.find(inode); copy != copyAtSync_.end()) {
        return ReadFile(journal_ / copy->second).value_or("");
    }
    if (const auto before = bytesBefore_.find(inode); before != bytesBefore_.end()) return before->second;
    return "";
}

void PowerCut::Rebuild(const fs::path& folder, std::map<fs::path, std::string>& files,
                       std::vector<fs::path>& folders) const {
    folders.push_back(folder);
    Listing entries;
    if (const auto synced = listedAtSync_.find(folder); synced != listedAtSync_.end()) {
        entries = synced->second;
    } else if (const auto before = listedBefore_.find(folder); before != listedBefore_.end()) {
        entries = before->second;
    }
    std::error_code missing;
    // Adds folders that exist now but that the chosen listing lacks. Inode 0 is never looked up,
    // as folders take the recursive branch.
    for (const auto& now : fs::directory_iterator(cache_ / folder, missing)) {
        const std::string name = now.path().filename().string();
        const bool listed = std::ranges::any_of(entries, [&](const Entry& entry) { return entry.name == name; });
        if (now.is_directory() && !now.is_symlink() && !listed) entries.push_back({name, 0, true});
    }
    for (const Entry& entry : entries) {
        // Normalizing turns "./a" into "a", the form that the listings and the current files use
        // as keys.
        const fs::path path = (folder / entry.name).lexically_normal();
        if (entry.folder) {
            Rebuild(path, files, folders);
        } else {
            // Example: inode 7 is synced as a.temp, its folder is synced, then it is renamed to
            // a.bin. Without another folder sync, a.temp comes back with its synced bytes and
            // a.bin is gone.
            files[path] = LastingBytes(entry.inode);
        }
    }
}

std::string PowerCut::Cut() {
    if (!existed_ && !fs::is_directory(cache_)) return "the power cut finds no cache";
    std::istringstream log(ReadFile(journal_ / logName).value_or(""));
    for (std::string line; std::getline(log, line);) {
        std::istringstream words(line);
        std::string kind;
        std::getline(words, kind, '\t');
        if (kind == "file") {
            unsigned long inode = 0;
            std::string copy;
            words >> inode >> copy;
            // Reaching the end of the log here means that the line had no newline, so the record
            // is incomplete and is dropped.
            if (!log.eof()) copyAtSync_[inode] = copy;
        }
        if (kind == "folder") {
            std::string folder;
            std::getline(words, folder);
            Listing entries;
            bool whole = false;
            for (std::string entry; std::getline(log, entry);) {
                if (entry == "end") {
                    whole = !log.eof();
                    break;
                }
                std::istringstream fields(entry);
                Entry listed;
                char type = 'f';
                fields >> listed.inode >> type;
                // Skips the tab after the type, so that the rest of the line is the name.
                fields.ignore(1);
                std::getline(fields, listed.name);
                listed.folder = type == 'd';
                entries.push_back(listed);
            }
            // Records are replayed in order, so a later listing of the same folder replaces the
            // earlier one.
            if (whole) listedAtSync_[fs::path(folder)] = entries;
        }
    }

    std::map<fs::path, std::string> lasting;
    std::vector<fs::path> folders;
    Rebuild(".", lasting, folders);

    // The current files must be read, and the lasting ones worked out, before the cache is removed
    // below.
    std::map<fs::path, std::string> now;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(cache_, missing)) {
        if (entry.is_regular_file()) now[Relative(entry.path(), cache_)] = ReadFile(entry.path()).value_or("");
    }
    std::vector<std::string> lost;
    for (const auto& [path, bytes] : now) {
        const auto kept = lasting.find(path);
        if (kept == lasting.end()) {
            lost.push_back(path.string() + " gone");
        } else if (kept->second != bytes) {
            lost.push_back(path.string() + (kept->second.empty() ? " emptied" : " as it was before"));
        }
    }
    for (const auto& [path, bytes] : lasting) {
        // A name that lasts but is not there now was removed or renamed without a later sync of
        // its folder.
        if (!now.contains(path)) lost.push_back(path.string() + " back");
    }

    fs::remove_all(cache_);
    // Parents come before their children, starting with the cache itself, and folders without
    // files are made too.
    for (const auto& folder : folders) fs::create_directories(cache_ / folder);
    for (const auto& [path, bytes] : lasting) {
        if (WriteFileAtomically(cache_ / path, bytes)) throw std::runtime_error("cannot rebuild " + path.string());
    }
    if (lost.empty()) return "the power cut loses nothing";
    return fmt::format("the power cut leaves {}", fmt::join(lost, ", "));
}

}  // namespace hm
