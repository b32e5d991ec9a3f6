#pragma once

#include <cstdint>
#include <filesystem>
#include <set>

#include "content/resources/res_info.h"
#include "content/resources/versions/file_list.h"
#include "content/resources/versions/version_files.h"

namespace hm {

/// Which copy of a version file a read took: Part when only a part of one could be read.
enum class ReadCopy { None, Newest, LastGood, Part };

/// The version table of one resource group, as this installation knows it.
struct VerInfo {
    std::string group;
    std::string grouphash;
    /// As recorded, plus the files added since: it need not be the number of entries.
    int groupfilecount = 0;
    int listverid = 0;
    FileList<ResInfo> listfiles;
    /// The version of the last server table read for this group. Once it is this table's own version or newer, the
    /// cached copies have been compared with that listing: earlier builds compared them only when the server's version
    /// rose, so until then damage that they kept could pass for good.
    std::optional<int> serverTableVer;
    /// The table was read in part, and the lines that it lost are known again only once a server's table is read.
    bool linesLost = false;

    bool ComparedWithServer() const { return serverTableVer && *serverTableVer >= listverid; }

    /// Enters a file that the table did not list when it was read.
    void Add(std::shared_ptr<ResInfo> entry);
    /// Enters a file of which only the server has a copy, with that copy as its listing.
    std::shared_ptr<ResInfo> AddRemote(const std::string& name, const std::string& hash, int size);

    /// Some file is flagged for download without the server's listing of it, as an older cache keeps them: even a file
    /// known only from the server may hold the digest of a version that has since gone.
    bool LacksListing() const;

    /// Reads the group's table from a cache folder as ReadVersionFile does, and tells which copy it read.
    ReadCopy ReadLocal(const std::filesystem::path& folder);
    void SaveLocal(const std::filesystem::path& folder) const;
};

/// A version file of the cache, by the cache's folder and the file's path within it.
struct VersionFile {
    std::filesystem::path folder;
    std::string name;

    std::filesystem::path Newest() const { return folder / name; }
    /// The copy that each save writes after the newest, so that it holds the last text that was written whole. It lies
    /// in a folder of its own, whose name no group can have, as no group's name starts with the mark of a version line.
    std::filesystem::path LastGood() const;
};

/// One of the cache's version files, once the writes asked for so far are done: the newest copy that reads whole, or
/// else the last good one; failing both, the one that reads in part. Nothing when neither can be read, as in a new
/// cache.
struct StoredVersionFile {
    std::string text;
    ReadCopy copy = ReadCopy::Newest;
};
using ReadableAs = Readable (*)(std::string_view text);
std::optional<StoredVersionFile> ReadVersionFile(const VersionFile& file, ReadableAs readable);
/// Replaces one atomically, in the order asked, on a thread of its own: a version file is synced to the disk, and no
/// frame waits for that. A failure is logged: the game runs on without the cache. Its last good copy is written after
/// it, unless it holds the text already.
void WriteVersionFile(const VersionFile& file, std::string_view text);
/// Removes, on that thread and beside the writes, what writes left in a cache folder when a session ended during them,
/// and the partial downloads there other than those in `resumable`.
void BeginRemovingLeftovers(const std::filesystem::path& folder, std::set<std::filesystem::path> resumable);
/// Whether version files are still to be written, or leftovers to be removed.
bool VersionFilesBeingWritten();
/// A mark of the version file writes asked for so far, and whether all those have been made (or given up).
std::uint64_t VersionFileWritesAsked();
bool VersionFileWritesMade(std::uint64_t asked);

}  // namespace hm
