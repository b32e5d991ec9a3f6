#pragma once

#include <map>
#include <set>

#include "content/resources/versions/ver_info.h"

namespace hm {

class RemoteVersion;

/// What content this installation knows of: the built-in tables, overlaid by the cache's and later by the server's.
/// Always owned by a shared pointer.
class LocalVersion : public std::enable_shared_from_this<LocalVersion> {
public:
    using GroupNames = std::vector<std::string>;

    int ver = 0;
    GroupNames mGroups;
    std::map<std::string, VerInfo> groups;

    /// Reads the built-in copy over some frames, then the cache, and removes the leftovers of writes meanwhile. A
    /// damaged version file is read from its last good copy and written anew; a group whose table cannot be read at all
    /// goes back to its built-in one, and the others keep theirs.
    void BeginInit(std::function<void()> onFinish, GroupNames requested);
    /// Flags the files that the server has changed, enters those it has added, and saves the cache.
    void MergeRemote(const RemoteVersion& remote, const GroupNames& requested);

    VerInfo* Find(const std::string& group);
    /// The partial downloads in the cache that a download of a flagged file may still resume.
    std::set<std::filesystem::path> ResumablePartials() const;

    /// Writes the index and the groups' tables into the cache.
    void Save() const { Save(mGroups); }
    void Save(const GroupNames& requested) const;
    void SaveGroup(const std::string& group) const;

    /// Read the built-in index and a built-in table. They throw MalformedVersionFile.
    void InitGroups(std::string_view text);
    void InitGroupOne(std::string_view text, const std::string& group);

private:
    void InitEmbedVer(std::function<void()> onFinish);
    void LoadEmbedTables(std::function<void()> onFinish);

    void MergeLocalVer(const std::filesystem::path& folder, const std::string& indexName, const GroupNames& requested);
    /// These tell whether the cache can stay as it is.
    bool ReadLocalVer(const std::filesystem::path& folder, const std::string& indexName, const GroupNames& requested);
    bool TakeCachedTable(VerInfo cached);
    void SaveLocalVer(const std::filesystem::path& folder, const std::string& indexName,
                      const GroupNames& requested) const;
};

}  // namespace hm
