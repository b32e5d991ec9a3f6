/*
 * Checks the rows that the song tabs and the search board build from a list of songs. Every test
 * makes its songs in memory, sets their favourite or unlock state through the songs themselves,
 * and turns the rows it gets back into plain ids, so that one comparison covers content and order
 * together. A TestApp stands first in each test, before any song is made or its state is set.
 */
#include "screens/home/songs/song_lists.h"

#include <gmock/gmock.h>

#include "support/test_app.h"

namespace hm {
namespace {

using testing::ElementsAre;
using Ids = std::vector<int>;

constexpr int newTag = 1;
constexpr int hotTag = 2;
// The search board's two text rows, among the ids of its songs.
constexpr int noResult = -1;
constexpr int heading = -2;

SongPtr Song(SongLevelData song) {
    return std::make_shared<SongLevelData>(std::move(song));
}

// Rows are variants, so get_if picks out the songs and std::get reads the marker of the others.
// The ids that come back keep the order of the rows, with -2 for the marker "most" and -1 for
// another marker.
Ids IdsOf(const ListRows& rows) {
    Ids ids;
    for (const ListRow& row : rows) {
        const auto* song = std::get_if<SongPtr>(&row);
        ids.push_back(song ? (*song)->SongId : std::get<RowMarker>(row) == RowMarker::most ? heading : noResult);
    }
    return ids;
}

TEST(SongTabs, EachHasItsOwnSongsAndOrder) {
    TestApp app;
    const std::vector songs{
        Song({.SongId = 4, .SortId = 20, .Hard = "2"}),
        Song({.SongId = 1, .SortId = 30, .RightUpTag = newTag, .Hard = "3"}),
        Song({.SongId = 3, .SortId = 10, .RightUpTag = newTag, .Hard = "2"}),
        Song({.SongId = 2, .SortId = 20, .RightUpTag = hotTag, .Hard = "1"}),
    };
    songs[1]->SetFevorite(1);
    songs[2]->SetFevorite(1);

    // All and New run by SortId: 3 has 10, 4 and 2 share 20 and stay as listed, 1 has 30. Hard
    // expects 4 before 3 and Favoritt 1 before 3, which is the order of the input and not that of
    // their SortIds.
    const std::pair<CurrentTab, Ids> cases[] = {
        {CurrentTab::All, {3, 4, 2, 1}}, {CurrentTab::New, {3, 1}},      {CurrentTab::Hard, {4, 3}},
        {CurrentTab::Expert, {1}},       {CurrentTab::Favoritt, {1, 3}},
    };
    for (const auto& [tab, ids] : cases) {
        EXPECT_EQ(IdsOf(RowsOf(SongsOfTab(songs, tab))), ids) << "tab " << static_cast<int>(tab);
    }
}

TEST(SongSearch, FindsAnyWordLiterallyInAnyLetterCase) {
    TestApp app;
    const std::vector songs{
        Song({.SongId = 1, .Name = "Love Song", .Author = "Ann"}),
        Song({.SongId = 2, .Name = "Mr. Moon (live)", .Author = "GLOVES"}),
        Song({.SongId = 3, .Name = "ЗВЕЗДА", .Author = "夜行者"}),
    };
    for (const SongPtr& song : songs) song->SetIsUnLock(1);  // So that nothing is suggested.

    // Any one word is enough: "moon ann" finds song 2 by its name and song 1 by its author. Outer
    // spaces are dropped, but a double space or a leading tab leaves an empty word, which matches
    // every song. Signs such as "(" and ".*" are plain text, not patterns.
    const std::pair<const char*, Ids> cases[] = {
        {"", {heading}},
        {"   ", {heading}},
        {"  LOVE ", {1, 2, heading}},
        {"moon ann", {1, 2, heading}},
        {"moon\tann", {1, 2, heading}},
        {"zz  zz", {1, 2, 3, heading}},
        {"\tzz", {1, 2, 3, heading}},
        {"(", {2, heading}},
        {".", {2, heading}},
        {".*", {noResult, heading}},
        {"[\\", {noResult, heading}},
        {"звезда", {3, heading}},
        {"行", {3, heading}},
    };
    for (const auto& [text, ids] : cases) EXPECT_EQ(IdsOf(SearchRows(songs, text)), ids) << "'" << text << "'";
}

TEST(SongSearch, SuggestsSixWithTheLockedHotSongsFirst) {
    TestApp app;
    std::vector<SongPtr> songs;
    for (int id = 1; id <= 9; ++id) songs.push_back(Song({.SongId = id, .RightUpTag = id % 3 == 0 ? hotTag : 0}));
    // Songs 3, 6 and 9 are hot and still locked, so they lead; 1, 2 and 4 fill the list up to six.
    EXPECT_THAT(IdsOf(SearchRows(songs, "")), ElementsAre(heading, 3, 6, 9, 1, 2, 4));

    for (const int id : {1, 2, 3, 4, 5, 7}) songs[id - 1]->SetIsUnLock(1);
    // Locked songs are now 6, 8 and 9. The hot ones lead, 8 follows, and 3 comes last as hot but
    // unlocked; the other unlocked songs are left out, so four remain.
    EXPECT_THAT(IdsOf(SearchRows(songs, "")), ElementsAre(heading, 6, 9, 8, 3));
}

}  // namespace
}  // namespace hm
