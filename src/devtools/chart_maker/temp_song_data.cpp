/*
 * Turns the name of an audio file into the chart name, title and artist of a song, and later into
 * its row of the table. FromFileName comes first, then Rate supplies the length and density, which
 * Row needs for the length, difficulty and reward cells.
 */
#include "devtools/chart_maker/temp_song_data.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/songs/song_level_data.h"
#include "engine/format/number_text.h"
#include "engine/format/strings.h"
#include "engine/text/unicode.h"

namespace hm {
namespace {

constexpr std::string_view artistMark = " by ";
constexpr std::array rewards{150, 200, 300};
constexpr int diamondPrice = 500;

/// Hyphens become underscores, and whatever separates things in a table, a version file or a path becomes a blank.
std::string NamePart(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    const auto separates = [](char32_t c) { return c < U' ' || c == U'|' || c == U'@' || c == U'\\'; };
    std::ranges::replace_if(characters, separates, U' ');
    std::ranges::replace(characters, U'-', U'_');
    return Unicode::Encode(characters);
}

/// Underscores become blanks. Words that are all in capitals stay so.
std::string DisplayName(std::string_view part) {
    auto words = Split(Replace(part, "_", " "), ' ');
    for (std::string& word : words) {
        // In "DJ_night", "DJ" equals its upper-case form and is left alone, while "night" is
        // changed.
        if (word != Unicode::ToUpper(word)) word = Unicode::ToTitleCase(word);
    }
    return Join(words, " ");
}

}  // namespace

std::optional<TempSongData> TempSongData::FromFileName(std::string_view fileName, int songId,
                                                       std::string_view supplierEnding) {
    const std::size_t mark = fileName.find(artistMark);
    if (mark == std::string_view::npos) return std::nullopt;

    std::string_view rest = fileName.substr(mark + artistMark.size());
    // The supplier's ending is tried first, against the full name, so for an .mp3 file it has to
    // include the extension, as in " Stock.mp3". An empty one removes nothing.
    for (const std::string_view ending : {supplierEnding, std::string_view(".mp3")}) {
        if (rest.ends_with(ending)) rest.remove_suffix(ending.size());
    }
    const std::string titlePart = NamePart(fileName.substr(0, mark));
    // A second " by " ends the artist; without one, find returns npos and substr keeps the whole
    // rest.
    const std::string artistPart = NamePart(rest.substr(0, rest.find(artistMark)));
    // Song 7 from "Night-Drive by A--B.mp3" gets the chart name "7_Night_Drive_BY_A__B". The
    // double underscore in the artist has to become "&" before DisplayName turns underscores into
    // blanks.
    return TempSongData{.songId = songId,
                        .chartName = fmt::format("{}_{}_BY_{}", songId, titlePart, artistPart),
                        .title = DisplayName(titlePart),
                        .artist = DisplayName(Replace(artistPart, "__", "&"))};
}

void TempSongData::Rate(int chartRows, float clipSeconds) {
    seconds = clipSeconds;
    // 300 rows in 120 seconds give 150. A fraction is cut off.
    noteNumPerMinutes = static_cast<int>(chartRows * 60.0 / clipSeconds);
}

int TempSongData::Difficulty() const {
    // 135 and 150 themselves count as 2. Row uses the result minus 1 as an index into the three
    // rewards, so it must stay within 1 to 3.
    return noteNumPerMinutes > 150 ? 3 : noteNumPerMinutes < 135 ? 1 : 2;
}

std::string TempSongData::Row(int sortId) const {
    const LOCKTYPE lock = soldForDiamonds ? LOCKTYPE::DIAMOND : LOCKTYPE::ADFREE;
    // The cells follow the order of songColumns in the sheet writer. The description after the id
    // stays empty, and the chart name appears twice, as the chart and as the audio file.
    return fmt::format(
        "{id}\t\t{sort}\t{title}\t{artist}\t0\t1\t0\t{reward}\t{lock}\t{cost}\t{chart}\t{scene}\t"
        "5\t0\t{length}\t0\t0\t0\t30\t{chart}\t1\t{difficulty}\t0\t{density}\t0\t",
        fmt::arg("id", songId), fmt::arg("sort", sortId), fmt::arg("title", title), fmt::arg("artist", artist),
        fmt::arg("reward", rewards[Difficulty() - 1]), fmt::arg("lock", static_cast<int>(lock)),
        fmt::arg("cost", soldForDiamonds ? diamondPrice : 1), fmt::arg("chart", chartName), fmt::arg("scene", scene),
        fmt::arg("length", ToText(seconds * 1000)), fmt::arg("difficulty", Difficulty()),
        fmt::arg("density", noteNumPerMinutes));
}

}  // namespace hm
