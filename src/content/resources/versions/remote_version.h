#pragma once

#include <map>

#include "content/resources/resource_callbacks.h"
#include "content/resources/versions/file_list.h"

namespace hm {

/// What the file server has told in this run. Always owned by a shared pointer.
class RemoteVersion : public std::enable_shared_from_this<RemoteVersion> {
public:
    struct FileInfo {
        std::string name;
        std::string hash;
        int length = 0;
    };

    struct Group {
        std::string group;
        std::string hash;
        int filecount = 0;
        int ver = 0;
        /// Empty unless the table was fetched: when the server is ahead of this installation, or it is to vouch for
        /// the cache or to list flagged files.
        FileList<FileInfo> files;
        /// The table was asked for and did not arrive.
        bool tableFailed = false;
        /// The table has arrived: `files` is the server's whole listing.
        bool tableRead = false;

        /// Throws MalformedVersionFile.
        void Read(std::string_view text);
    };

    std::map<std::string, Group> groups;
    int ver = 0;
    /// A table that arrived is not the one that the index lists, as when the server published a version between them.
    bool tableNotListed = false;

    /// Fetches the index, and the tables of those requested groups that it shows to be newer, whose cached copies have
    /// not been compared with a listing of their version, or that have files flagged without a listing that this
    /// version of the server has not been asked for. The check fails when the index does not arrive, is empty, or
    /// anything that arrives is malformed.
    void BeginInit(CheckCallback onFinish, std::vector<std::string> requested);
    /// Reads the index. Throws MalformedVersionFile.
    void ReadVerAll(std::string_view text);

    const Group* Find(const std::string& group) const;

private:
    void OnIndex(const WebRequest& request, const std::vector<std::string>& requested);
    void RequestTableIfNewer(const std::string& group);
    void OnTable(const WebRequest& request, const std::string& name);

    CheckCallback onFinish_;
    int pendingTables_ = 0;
    ResourceError tableError_;
};

}  // namespace hm
