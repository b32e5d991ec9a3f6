/*
 * Parses arbitrary text as two kinds of table and aborts when the number of records does not fit
 * the number of lines.
 */
#include <cstdlib>

#include "data/songs/note_data.h"
#include "data/songs/song_level_data.h"
#include "data/table/table_parser.h"
#include "fuzz_target.h"

namespace {

/// A table gives one record for each line after the first two, or fails as a whole with a `TableError`.
template <typename Record>
void CheckTable(std::string_view text) {
    const std::size_t lines = hm::SplitNonEmpty(text, "\r\n").size();
    try {
        const auto records = hm::TableParser::ParseValue<Record>(text);
        // Five non-empty lines must give three records. No result at all is right only for two
        // lines or fewer, which is just where an error is wrong.
        if (records ? records->size() + 2 != lines : lines > 2) std::abort();
    } catch (const hm::TableError&) {
        if (lines <= 2) std::abort();
    }
}

}  // namespace

std::vector<std::string> hm::FuzzSeeds() {
    return {
        "开始时间\nStartTime\tDuring\tLine1\tSound\n12345\t0.5\t1101\thit\n1e3\t1,000.25\t\t\n2147483647\n",
        "captions\r\nSongId\t\tName\tTryStart\tUnknown\r\n1001\t\"a \"\"b\"\"\"\t-3.4e38\tx\r\n\r\n +7.0 \t\"\"",
    };
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckTable<hm::NoteData>(text);
    CheckTable<hm::SongLevelData>(text);
    return 0;
}
