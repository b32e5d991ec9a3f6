#pragma once

#include <filesystem>

#include "content/resources/res_info.h"
#include "content/resources/versions/file_list.h"

namespace hm {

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

    bool ComparedWithServer() const { return serverTableVer && *serverTableVer >= listverid; }

    /// Enters a file that the table did not list when it was read.
    void Add(std::shared_ptr<ResInfo> entry);
    /// Enters a file of which only the server has a copy, with that copy as its listing.
    std::shared_ptr<ResInfo> AddRemote(const std::string& name, const std::string& hash, int size);

    /// Some file is flagged for download without the server's listing of it, as an older cache keeps them: even a file
    /// known only from the server may hold the digest of a version that has since gone.
    bool LacksListing() const;

    /// Reads a cache table and tells whether it lists any file. Throws when it is missing or malformed.
    bool ReadLocal(const std::filesystem::path& file);
    void SaveLocal(const std::filesystem::path& file) const;
};

/// The text of one of the cache's version files, once the writes asked for so far are done. Throws when it cannot be
/// read.
std::string ReadVersionFile(const std::filesystem::path& file);
/// Replaces one atomically, in the order asked, on a thread of its own: a version file is synced to the disk, and no
/// frame waits for that. A failure is logged: the game runs on without the cache.
void WriteVersionFile(const std::filesystem::path& file, std::string_view text);
/// Whether version files are still to be written.
bool VersionFilesBeingWritten();

}  // namespace hm
