/*
 * Selects and orders the catalogue for the tabs, the search results and the suggestions.
 * SongsOfTab filters its own copy of the list and then sorts it for two of the tabs. SearchRows
 * splits the text into lower-case words, collects the matches and appends what GetMostPopularList
 * picks. These functions keep no state between calls.
 */
#include "screens/home/songs/song_lists.h"

#include <algorithm>
#include <utility>

#include "engine/format/strings.h"
#include "engine/text/unicode.h"

namespace hm {
namespace {

constexpr int newTag = 1;
constexpr int hotTag = 2;
constexpr std::size_t suggestions = 6;

bool IsOnTab(const SongLevelData& song, CurrentTab tab) {
    switch (tab) {
        case CurrentTab::New: return song.RightUpTag == newTag;
        case CurrentTab::Hard: return song._Hard() == 2;
        case CurrentTab::Expert: return song._Hard() == 3;
        case CurrentTab::Favoritt: return song.Fevorite() == 1;
        default: return true;
    }
}

/// Two separators in a row leave an empty word, which is found in every song.
std::vector<std::string> SearchWords(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::string words = Unicode::ToLower(text.substr(first, text.find_last_not_of(' ') - first + 1));
    // Spaces and tabs both become the separator, so "Foo Bar" turns into "foo|bar" and then into
    // two words.
    return Split(Replace(Replace(words, "\t", "|"), " ", "|"), '|');
}

}  // namespace

std::vector<SongPtr> SongsOfTab(std::vector<SongPtr> songs, CurrentTab tab) {
    std::erase_if(songs, [tab](const SongPtr& song) { return !IsOnTab(*song, tab); });
    if (tab == CurrentTab::All) std::ranges::stable_sort(songs, {}, &SongLevelData::SortId);
    // The highest `SongId` comes first here. The Hard, Expert and Favoritt tabs are not sorted and
    // keep the order of the catalogue.
    if (tab == CurrentTab::New) std::ranges::stable_sort(songs, std::greater(), &SongLevelData::SongId);
    return songs;
}

ListRows SearchRows(const std::vector<SongPtr>& songs, std::string_view text) {
    const std::vector<std::string> words = SearchWords(text);
    ListRows rows;
    for (const SongPtr& song : songs) {
        const std::string name = Unicode::ToLower(song->Name);
        const std::string author = Unicode::ToLower(song->Author);
        // With no words this is false for every song, so blank text yields no matches.
        if (std::ranges::any_of(words,
                                [&](const auto& word) { return Contains(name, word) || Contains(author, word); }))
            rows.emplace_back(song);
    }
    // The marker for no result needs a typed word, so an untouched box does not show it.
    if (!words.empty() && rows.empty()) rows.emplace_back(RowMarker::noresult);
    rows.emplace_back(RowMarker::most);
    for (const SongPtr& song : GetMostPopularList(songs)) rows.emplace_back(song);
    return rows;
}

std::vector<SongPtr> GetMostPopularList(const std::vector<SongPtr>& songs) {
    std::vector<SongPtr> listed;
    // Each pass takes one kind of song, and unlocked songs that are not hot fit none of them. With
    // 2 locked hot songs and 3 other locked ones, the last pass adds 1 and the list is full at 6.
    for (const auto& [hot, locked] : {std::pair{true, true}, {false, true}, {true, false}}) {
        for (const SongPtr& song : songs) {
            if (listed.size() == suggestions) return listed;
            if ((song->RightUpTag == hotTag) == hot && (song->IsUnLock() != 1) == locked) listed.push_back(song);
        }
    }
    return listed;
}

}  // namespace hm
