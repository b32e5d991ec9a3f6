#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The two text formats that say which content exists, the same in the built-in folder, the cache and on the server.
//
//     index:        Ver:12                   group table:  Ver:12|FileCount:1
//                   group|digest|count                     name|digest|size|state
//
// Digests are SHA-1 in Base64. Only the cache's tables need the state. A cache table may add to a line the digest and
// size that the server listed for the file's next copy: "name|digest|size|state|listed digest|listed size". The
// cache's index may add "|compared" to a group's line once the group's cached copies have been compared with a
// server's listing. Readers take the fields they know and ignore the rest, so older builds read both files.

namespace hm {

struct MalformedVersionFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The list of the resource groups.
struct VersionIndex {
    struct Group {
        std::string name;
        std::string hash;
        int fileCount = 0;
        /// Only the cache records it.
        bool compared = false;
        bool operator==(const Group&) const = default;
    };

    std::optional<int> ver;
    std::vector<Group> groups;
    bool operator==(const VersionIndex&) const = default;
};

/// The list of the files of one group.
struct GroupTable {
    struct Header {
        int ver = 0;
        int fileCount = 0;
        bool operator==(const Header&) const = default;
    };
    struct File {
        std::string name;
        std::string hash;
        int size = 0;
        int storedState = 0;
        /// The server's copy that is yet to be fetched; empty when none is known. Only the cache keeps it.
        std::string listedHash;
        int listedSize = 0;
        bool operator==(const File&) const = default;
    };

    std::optional<Header> header;
    std::vector<File> files;
    bool operator==(const GroupTable&) const = default;
};

enum class TableSource {
    Published,  ///< Built in or from the server: "@" separates fields too, and a state is ignored.
    Cache,
};

/// Whether a group or file name stays inside its folder and can be written to a version file.
bool IsSafeResourceName(std::string_view name);

/// The readers throw MalformedVersionFile. A line with an unsafe name is logged and left out.
VersionIndex ParseVersionIndex(std::string_view text);
GroupTable ParseGroupTable(std::string_view text, TableSource source);

std::string FormatVersionIndex(const VersionIndex& index);
std::string FormatGroupTable(const GroupTable& table);
std::string FormatTableLine(const GroupTable::File& file);

/// The name of a group's table, which lies beside the group's folder.
std::string GroupTableName(std::string_view group);

/// The parts of a name between its slashes or backslashes; never none.
std::vector<std::string> SplitResourceName(std::string_view name);

}  // namespace hm
