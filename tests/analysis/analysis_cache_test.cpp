/*
 * Pins down the stored form of a song's analysis. The encoder's output for a small object graph is
 * compared byte for byte, then a five-frame song goes through Encode, Decode and Restore. The same
 * song, cut short or damaged in one place, has to be refused by Decode.
 */
#include <gmock/gmock.h>

#include "analysis/cache/diy_song_data.h"
#include "analysis/cache/nrbf.h"

namespace hm {
namespace {

using namespace std::string_literals;

TEST(Nrbf, WritesTheRecordsOfThePublishedFormat) {
    Nrbf::Graph graph;
    // Both records refer to this one array. Ids follow the order of adding, but the root is
    // written first, so object 3 carries the class description and object 2 only points back to
    // it.
    const auto list = graph.Add(std::vector{1.0f});
    graph.AddRecord("C", {{"n", 6}, {"l", list}});
    graph.root = graph.AddRecord("C", {{"n", 7}, {"l", list}});
    EXPECT_EQ(graph.Encode("L"),
              "\0\3\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"   // Header: root 3, version 1.0.
              "\x0C\4\0\0\0\1L"                              // Library 4.
              "\5\3\0\0\0\1C\2\0\0\0\1n\1l\0\2\x08\4\0\0\0"  // Object 3 with its class: an Int32 and an object.
              "\7\0\0\0\x09\1\0\0\0"                         // Its values.
              "\1\2\0\0\0\3\0\0\0\6\0\0\0\x09\1\0\0\0"       // Object 2, of the class of object 3.
              "\x0F\1\0\0\0\1\0\0\0\x0B\0\0\x80\x3F"         // Object 1, an array of one Single.
              "\x0B"s);
}

DIYSongData SmallSong() {
    SongAnalysis analysis;
    // Five frames, numbered 0 to 4. The name is longer than 127 bytes, so its length prefix takes
    // more than one byte.
    analysis.Init({.samples = 5 * frameSpacing});
    auto song = DIYSongData::Of(analysis, std::string(200, 'n'));
    song.analyses[1].flux[2] = 9;
    song.analyses[1].onsets.Add(2, {2, 9, 4});
    song.beatTracker.beats.Add(3, {15, 120, 3});
    song.segmenter.changes.Add(4, -20);
    return song;
}

TEST(AnalysisCache, ResultsSurviveTheFile) {
    const std::string bytes = SmallSong().Encode();
    const auto song = DIYSongData::Decode(bytes);
    ASSERT_TRUE(song);
    EXPECT_EQ(song->name, SmallSong().name);

    SongAnalysis restored;
    song->Restore(restored);
    EXPECT_EQ(restored.Band(OnsetType::Mid).flux.at(2), 9);
    EXPECT_EQ(restored.Band(OnsetType::Mid).GetOnset(2).value().rank, 4);
    EXPECT_EQ(restored.beatTracker.NextBeat(0), (Beat{15, 120, 3}));
    EXPECT_EQ(restored.segmenter.NextChange(0), -20);
}

TEST(AnalysisCache, RefusesTruncatedAndInconsistentFiles) {
    const std::string bytes = SmallSong().Encode();
    // The unsigned size wraps round to a huge value once it would drop below zero, and that ends
    // the loop.
    for (size_t size = bytes.size() - 1; size < bytes.size(); size -= 7) {
        EXPECT_FALSE(DIYSongData::Decode(bytes.substr(0, size))) << size;
    }

    void (*const damages[])(DIYSongData&) = {
        [](DIYSongData& song) { song.analyses[0].magnitudeAvg.pop_back(); },
        [](DIYSongData& song) {
            // Frame 5 is the first past the end.
            song.analyses[3].onsets.Add(5, {5, 1, 1});
        },
        [](DIYSongData& song) {
            // The key, 1, contradicts the index 99 in the beat itself.
            song.beatTracker.beats.Add(1, {15, 120, 99});
        },
        [](DIYSongData& song) { song.segmenter.changes.Add(-1, 1); },
    };
    for (const auto damage : damages) {
        auto song = SmallSong();
        damage(song);
        EXPECT_FALSE(DIYSongData::Decode(song.Encode()));
    }
}

}  // namespace
}  // namespace hm
