/*
 * Turns version files from text into structs and back, and judges how much of a cached one can be
 * read. Both parsers cut the text into lines and then into fields, and one malformed number or
 * short line throws out of the whole parse; the two Readable functions run the same parsers and
 * turn that exception into an answer. The formatters write by position the fields that the parsers
 * read by position, so a change to one side needs the same change on the other.
 */
#include "content/resources/versions/version_files.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/digest.h"

namespace hm {
namespace {

constexpr std::string_view versionMark = "Ver:";
constexpr std::string_view fileCountMark = "|FileCount:";
constexpr std::string_view comparedMark = "compared";

// Empty pieces are kept, so that a field's index does not shift: "a||b" gives "a", "" and "b".
// There is always one piece more than there are separators, so even an empty text gives one empty
// piece. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find_first_of(separators); end != text.npos; end = text.find_first_of(separators)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Lines(std::string_view text) {
    auto lines = SplitAtAny(text, "\r\n");
    // A CRLF leaves an empty piece between its two characters; dropping the empty pieces lets LF,
    // CR and CRLF files read alike, and skips blank lines.
    std::erase(lines, "");
    return lines;
}

// Callers index the first `required` fields without a check of their own, as a shorter line has
// thrown here.
std::vector<std::string_view> Fields(std::string_view line, std::string_view separators, std::size_t required) {
    auto fields = SplitAtAny(line, separators);
    if (fields.size() < required) throw MalformedVersionFile(fmt::format("too few fields in \"{}\"", line));
    return fields;
}

int Integer(std::string_view field) {
    while (field.starts_with(' ')) field.remove_prefix(1);
    while (field.ends_with(' ')) field.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first character that it cannot use, so the end is compared too:
    // "12x" would otherwise pass as 12. An empty field and a number beyond int throw as well.
    if (error != std::errc{} || end != field.data() + field.size()) {
        throw MalformedVersionFile(fmt::format("\"{}\" is not an integer", field));
    }
    return value;
}

// Needs a line that starts with the version mark. In "Ver:12|FileCount:1" the count's mark is
// found at 6, so the version is the 2 characters from 4 on, and the count starts at 6 + 11 = 17.
GroupTable::Header ParseTableHeader(std::string_view line) {
    const auto mark = line.find(fileCountMark);
    if (mark == line.npos) throw MalformedVersionFile(fmt::format("no file count in \"{}\"", line));
    return {Integer(line.substr(versionMark.size(), mark - versionMark.size())),
            Integer(line.substr(mark + fileCountMark.size()))};
}

/// A later field that an older build did not write, or that it wrote empty.
std::optional<int> OptionalInteger(const std::vector<std::string_view>& fields, std::size_t index) {
    // The index is tested first, as a line from an older build may end before this field. A field
    // that is there but is not a number still throws.
    if (index >= fields.size() || fields[index].empty()) return std::nullopt;
    return Integer(fields[index]);
}

int ListedSize(std::string_view field) {
    const int size = Integer(field);
    if (size < 0 || size > maxListedSize) throw MalformedVersionFile(fmt::format("no content file is {} bytes", size));
    return size;
}

bool Accept(std::string_view name) {
    if (IsSafeResourceName(name)) return true;
    Log::Warning("(ver)Refused the unsafe name \"{}\"", name);
    return false;
}

}  // namespace

// An empty first part means an empty name or a leading slash. Only a whole part ".." is refused:
// "a/../b" fails, while "a..b" passes. A name that starts with the version mark would be read back
// as a version line, and one with "|" or a line end would split its own entry. The characters are
// compared unsigned, so that bytes of UTF-8 text do not count as control characters.
bool IsSafeResourceName(std::string_view name) {
    const bool hasDriveLetter = name.size() > 1 && name[1] == ':';
    const bool breaksItsLine =
        name.starts_with(versionMark) || std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '|'; });
    const auto parts = SplitAtAny(name, "/\\");
    const bool leavesItsFolder = parts.front().empty() || std::ranges::count(parts, "..") > 0;
    return !hasDriveLetter && !breaksItsLine && !leavesItsFolder;
}

bool MatchesDigest(std::string_view bytes, std::string_view digest) {
    if (Sha1Base64(bytes) == digest) return true;
    std::string lf;
    lf.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool crBeforeLf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        // The CR of a CRLF is dropped and a lone CR becomes LF, so "a\r\nb\rc" is hashed as
        // "a\nb\nc".
        if (!crBeforeLf) lf += bytes[i] == '\r' ? '\n' : bytes[i];
    }
    // Without a CR the text is unchanged, and hashing it again could not give another answer.
    return lf != bytes && Sha1Base64(lf) == digest;
}

VersionIndex ParseVersionIndex(std::string_view text) {
    VersionIndex index;
    for (const auto line : Lines(text)) {
        if (line.starts_with(versionMark)) {
            index.ver = Integer(line.substr(versionMark.size()));
            continue;
        }
        const auto fields = Fields(line, "|", 3);
        // The fourth field may be empty to hold its place: "g|h|5||11" reads as not compared, with
        // server table version 11. The numbers are parsed before the name is checked, so a
        // malformed one throws even on a line that would be left out.
        VersionIndex::Group group{std::string(fields[0]), std::string(fields[1]), Integer(fields[2]),
                                  fields.size() > 3 && fields[3] == comparedMark, OptionalInteger(fields, 4)};
        if (Accept(group.name)) index.groups.push_back(std::move(group));
    }
    return index;
}

GroupTable ParseGroupTable(std::string_view text, TableSource source) {
    const bool cache = source == TableSource::Cache;
    GroupTable table;
    for (const auto line : Lines(text)) {
        if (line.starts_with(versionMark)) {
            table.header = ParseTableHeader(line);
            continue;
        }
        const auto fields = cache ? Fields(line, "|", 4) : Fields(line, "|@", 3);
        GroupTable::File file{std::string(fields[0]), std::string(fields[1]),
                              cache ? Integer(fields[2]) : ListedSize(fields[2]), cache ? Integer(fields[3]) : 0};
        // The listed digest and size count only as a pair. In "a|h|5|1|||11" both are empty, and
        // parsing the empty size would throw.
        if (cache && fields.size() >= 6 && !fields[4].empty()) {
            file.listedHash = fields[4];
            file.listedSize = Integer(fields[5]);
        }
        if (cache) {
            file.cachedVer = OptionalInteger(fields, 6);
            // Without a listed digest there is no next copy for this version to belong to, so it
            // is ignored, just as FormatTableLine does not write it.
            if (!file.listedHash.empty()) file.listedVer = OptionalInteger(fields, 7);
        }
        if (Accept(file.name)) table.files.push_back(std::move(file));
    }
    return table;
}

Readable ReadableCacheIndex(std::string_view text) {
    try {
        const VersionIndex index = ParseVersionIndex(text);
        // An index holds no count of its groups, so a loss between lines cannot be told here and
        // Partly is never returned.
        return index.ver || !index.groups.empty() ? Readable::Whole : Readable::Not;
    } catch (const MalformedVersionFile&) {
        return Readable::Not;
    }
}

Readable ReadableCacheTable(std::string_view text) {
    try {
        const GroupTable table = ParseGroupTable(text, TableSource::Cache);
        if (!table.header) return table.files.empty() ? Readable::Not : Readable::Partly;
        // With a count of 5, 4 entries are Partly, while 5 or 6 are Whole. An entry refused for
        // its name is missing from the number too. The signed size keeps the comparison with an
        // int count signed.
        return std::ssize(table.files) < table.header->fileCount ? Readable::Partly : Readable::Whole;
    } catch (const MalformedVersionFile&) {
        return Readable::Not;
    }
}

std::string FormatVersionIndex(const VersionIndex& index) {
    std::string text;
    if (index.ver) text = fmt::format("{}{}\n", versionMark, *index.ver);
    for (const auto& group : index.groups) {
        std::string marks;
        // The first bar is written even without the mark, so that the version stays the fifth
        // field.
        if (group.compared || group.serverTableVer) marks = fmt::format("|{}", group.compared ? comparedMark : "");
        if (group.serverTableVer) marks += fmt::format("|{}", *group.serverTableVer);
        text += fmt::format("{}|{}|{}{}\n", group.name, group.hash, group.fileCount, marks);
    }
    return text;
}

std::string FormatGroupTable(const GroupTable& table) {
    std::string text;
    if (const auto& header = table.header) {
        text = fmt::format("{}{}{}{}\n", versionMark, header->ver, fileCountMark, header->fileCount);
    }
    for (const auto& file : table.files) text += FormatTableLine(file) + "\n";
    return text;
}

// Optional fields are found by position, so each one that is written needs all places before it.
// With only a cached version of 11 the line is "a|h|5|1|||11"; with a listed copy "k" of 9 bytes
// from version 12 and no cached version it is "a|h|5|1|k|9||12".
std::string FormatTableLine(const GroupTable::File& file) {
    std::string line = fmt::format("{}|{}|{}|{}", file.name, file.hash, file.size, file.storedState);
    if (!file.listedHash.empty()) {
        line += fmt::format("|{}|{}", file.listedHash, file.listedSize);
    } else if (file.cachedVer) {
        line += "||";
    }
    // The seventh place is also written, empty, when only the listed version after it is known.
    if (file.cachedVer || (file.listedVer && !file.listedHash.empty())) {
        line += file.cachedVer ? fmt::format("|{}", *file.cachedVer) : "|";
    }
    if (file.listedVer && !file.listedHash.empty()) line += fmt::format("|{}", *file.listedVer);
    return line;
}

std::string GroupTableName(std::string_view group) {
    return fmt::format("{}.ver.txt", group);
}

// Copies the parts, so unlike the views of SplitAtAny they may outlive `name`.
std::vector<std::string> SplitResourceName(std::string_view name) {
    const auto parts = SplitAtAny(name, "/\\");
    return {parts.begin(), parts.end()};
}

}  // namespace hm
