/*
 * Feeds arbitrary bytes to the decoder of stored song analyses and aborts when a song it accepts
 * breaks what readers rely on: per-frame lists exactly as long as the song, onsets whose index
 * lies within it, and an encoding that can be decoded again. Bytes the decoder refuses end the
 * round quietly.
 */
#include <cstdlib>

#include "analysis/cache/diy_song_data.h"
#include "fuzz_target.h"

std::vector<std::string> hm::FuzzSeeds() {
    SongAnalysis analysis;
    analysis.Init({.samples = 6 * frameSpacing});
    auto song = DIYSongData::Of(analysis, "seed");
    // Frame 2 is left out, so the seed has lists whose keys do not follow one another.
    for (const int frame : {1, 3, 4}) {
        for (AnalysisData& band : song.analyses) band.onsets.Add(frame, {frame, 8, 3});
        song.beatTracker.beats.Add(frame, {15, 120, frame});
        song.segmenter.changes.Add(frame, -20);
    }
    return {song.Encode()};
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto song = hm::DIYSongData::Decode({reinterpret_cast<const char*>(data), size});
    if (!song) return 0;

    // Readers index the lists by any frame of the song, and by the frame of any onset.
    for (const hm::AnalysisData& band : song->analyses) {
        for (const auto* list : {&band.magnitude, &band.flux, &band.magnitudeSmooth, &band.magnitudeAvg}) {
            if (std::ssize(*list) != song->length) std::abort();
        }
        for (const auto& [frame, onset] : band.onsets.Map()) {
            if (onset.index < 0 || onset.index >= song->length) std::abort();
        }
    }
    if (!hm::DIYSongData::Decode(song->Encode())) std::abort();
    return 0;
}
