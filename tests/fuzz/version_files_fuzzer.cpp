/*
 * Parses arbitrary text as a version index and as a group table from either source, and aborts if
 * something accepted names a file outside its group's folder or does not read back equal after
 * formatting. A refusal ends just the one check, so the other parsers still see the same input.
 */
#include <cstdlib>
#include <filesystem>

#include "content/resources/res_info.h"
#include "content/resources/versions/version_files.h"
#include "fuzz_target.h"

namespace hm {
namespace {

void Require(bool promise) {
    if (!promise) std::abort();
}

// Works on the text of the path and needs no such folder on disk. The name "../../up" becomes
// "/up", and an absolute "/root" replaces the folder altogether, so both fail the prefix.
void RequireInsideItsFolder(const std::string& name) {
    const auto path = (std::filesystem::path("/cache/group") / name).lexically_normal();
    Require(path.string().starts_with("/cache/group/") && name.find('\0') == name.npos);
}

// Whatever is accepted ends up in the cache, and must read back the same from there.
void CheckIndex(std::string_view text) {
    VersionIndex index;
    try {
        index = ParseVersionIndex(text);
    } catch (const MalformedVersionFile&) {
        return;
    }
    for (const auto& group : index.groups) RequireInsideItsFolder(group.name);
    Require(ParseVersionIndex(FormatVersionIndex(index)) == index);
}

void CheckTable(std::string_view text, TableSource source) {
    GroupTable table;
    try {
        table = ParseGroupTable(text, source);
    } catch (const MalformedVersionFile&) {
        return;
    }
    for (const auto& file : table.files) {
        RequireInsideItsFolder(file.name);
        Require(ResInfo::FromStored("group", file)->ToStored().storedState < 32);
    }
    // Read back as Cache even if the text came in as Published, so both sources must give tables
    // that the one stored form can hold.
    Require(ParseGroupTable(FormatGroupTable(table), TableSource::Cache) == table);
}

}  // namespace

std::vector<std::string> FuzzSeeds() {
    return {
        "Ver:12\r\nconfig-147|3O3lEBbV9WwIQHozG6XEvfPWo18=|5\r\nresources|x|53|more\n",
        "Ver:12|FileCount:3\nSongs/1001.mp3|x|1476032|19\nNotes\\a.txt||0|-3\n../../up|x|1|1\n/root|x|1|1\n",
        "Ver:2147483647|FileCount:2\rTables/a.txt@x@10\rc/./.../.d|x|2\r",
    };
}

}  // namespace hm

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    hm::CheckIndex(text);
    hm::CheckTable(text, hm::TableSource::Published);
    hm::CheckTable(text, hm::TableSource::Cache);
    return 0;
}
