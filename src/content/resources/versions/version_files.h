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
// size that the server listed for the file's next copy: "name|digest|size|state|listed digest|listed size", and then
// the version of the server's table whose listing the cached copy was: "name|digest|size|state|||11" when nothing newer
// is listed, and last the version of the server's table that listed the next copy: "name|...|listed size|11|12". The
// cache's index may add to a group's line "|compared" once the group's cached copies have been compared with a server's
// listing of the group's version, and then the version of the last server table read for the group:
// "group|digest|count|compared|12", or "group|digest|count||11" when that server was behind. Readers take the fields
// they know and ignore the rest, so older builds read both files.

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
        /// Only the cache records these. Builds before the version was recorded wrote the mark alone.
        bool compared = false;
        std::optional<int> serverTableVer;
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
        /// The server's version under whose listing the cached copy was taken. Only the cache keeps it, and not for
        /// copies that builds before it took.
        std::optional<int> cachedVer;
        /// The server's version whose table listed the copy yet to be fetched, so that the copy's version is known once
        /// it is fetched in a later run. Only the cache keeps it.
        std::optional<int> listedVer;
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

/// No content file of the game comes within a hundredfold of this, so a table that lists a larger one is malformed.
inline constexpr int maxListedSize = 256 << 20;

/// Whether a group or file name stays inside its folder and can be written to a version file.
bool IsSafeResourceName(std::string_view name);

/// Whether the bytes of a version file have this digest, as they are or once their line ends are made LF, as a
/// transfer may have turned them into CRLF or CR.
bool MatchesDigest(std::string_view bytes, std::string_view digest);

/// The readers throw MalformedVersionFile, and for a published table that lists a size out of bounds. A line with an
/// unsafe name is logged and left out.
VersionIndex ParseVersionIndex(std::string_view text);
GroupTable ParseGroupTable(std::string_view text, TableSource source);

/// How much of a version file of the cache can be read. Every save writes the version line, so a file that has neither
/// that nor an entry cannot be read, as one that does not parse cannot: emptied, zeroed, or cut within a line. A table
/// that lists fewer files than its version line counts is read only in part, as one cut between lines is.
enum class Readable { Not, Partly, Whole };
Readable ReadableCacheIndex(std::string_view text);
Readable ReadableCacheTable(std::string_view text);

std::string FormatVersionIndex(const VersionIndex& index);
std::string FormatGroupTable(const GroupTable& table);
std::string FormatTableLine(const GroupTable::File& file);

/// The name of a group's table, which lies beside the group's folder.
std::string GroupTableName(std::string_view group);

/// The parts of a name between its slashes or backslashes; never none.
std::vector<std::string> SplitResourceName(std::string_view name);

}  // namespace hm
