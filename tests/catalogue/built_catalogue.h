#pragma once

#include "data/songs/note_data.h"
#include "data/songs/song_level_data.h"
#include "data/table/table_parser.h"
#include "source/source_text.h"

namespace hm {

/// A file of the content that the build has made.
inline std::filesystem::path BuiltPath(const std::string& path) {
    return std::filesystem::path(CATALOGUE_FOLDER) / path;
}

/// A built table, read by the game's own parser.
template <class Record>
std::vector<Record> BuiltTable(const std::string& path) {
    return TableParser::ParseValue<Record>(builder::ReadFile(BuiltPath(path))).value();
}

inline std::vector<SongLevelData> BuiltSongs() {
    return BuiltTable<SongLevelData>("config-147/Tables/SoundData_cn.txt");
}

/// The songs that have scores. Imported ones answer to the batch chart maker's rules instead.
inline std::vector<SongLevelData> ScoredSongs() {
    auto songs = BuiltSongs();
    std::erase_if(songs, [](const SongLevelData& song) { return song.SongId > 1900; });
    return songs;
}

inline std::vector<NoteData> BuiltChart(const SongLevelData& song) {
    return BuiltTable<NoteData>("resources/Notes/" + song.Note + ".txt");
}

inline std::vector<int> TimesOf(const std::vector<NoteData>& chart, int code) {
    std::vector<int> times;
    for (const NoteData& row : chart) {
        if (std::ranges::count(row.Lines(), code) > 0) times.push_back(row.StartTime);
    }
    return times;
}

}  // namespace hm
