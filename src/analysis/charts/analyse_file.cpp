/*
 * Runs one audio file through decoding, analysis and chart generation, and gathers the events,
 * note times and time taken in one result. The jobs of the analysis go to a pool with a single
 * thread, which lives only for the call.
 */
#include "analysis/charts/analyse_file.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "analysis/charts/chart_rows.h"
#include "analysis/signal/analysis_pass.h"
#include "engine/audio/audio_decoder.h"
#include "engine/core/thread_pool.h"

namespace hm {

std::string FileAnalysis::ToJson() const {
    using Json = nlohmann::ordered_json;
    // Made an array from the start, because a default value would be written as `null` when there
    // are no onsets.
    Json onsetList = Json::array();
    for (const Onset& onset : onsets) {
        onsetList.push_back({{"frame", onset.index}, {"strength", onset.strength}, {"rank", onset.rank}});
    }
    return Json{{"frames", frames},   {"onsets", onsetList}, {"beats", beats},
                {"changes", changes}, {"notes", notes},      {"seconds", seconds}}
        .dump();
}

FileAnalysis AnalyseFile(const std::filesystem::path& file) {
    const auto start = std::chrono::steady_clock::now();
    const DecodedAudio audio = AudioDecoder::Open(file)->ReadAll();
    const SampleView clip{audio.samples, audio.format.channels, audio.format.frequency};
    SongAnalysis analysis;
    // Declared after the clip and the analysis, so that it is destroyed before them.
    ThreadPool pool(1);
    AnalyseClip(clip, analysis, [&pool](auto job) { pool.Submit(std::move(job)); });

    FileAnalysis result{.frames = clip.Timing().TotalFrames(),
                        .beats = analysis.beatTracker.BeatIndices(),
                        .changes = analysis.segmenter.ChangeIndices()};
    const auto& onsets = analysis.Band(OnsetType::All).onsets;
    for (const auto& [frame, onset] : onsets.Map()) result.onsets.push_back(onset);
    // Keeps its default seed, so each run starts from the same random sequence.
    std::mt19937 random;
    for (const noteStruct& row : GenerateRows(onsets, clip.Timing(), {}, random)) result.notes.push_back(row.StartTime);
    // Taken last, so it includes making the rows.
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace hm
