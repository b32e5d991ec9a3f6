#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "analysis/signal/song_analysis.h"

namespace hm {

/// A finished analysis, kept in the file "<name>.rthm" so that the same clip need not be analysed again.
///
/// The file also holds the working state of the beat tracker and the segmenter, but only results are read back.
struct DIYSongData {
    std::vector<AnalysisData> analyses;
    BeatTracker::State beatTracker;
    Segmenter::State segmenter;
    std::string name;
    int length = 0;  ///< In frames.

    static DIYSongData Of(const SongAnalysis& analysis, std::string name);
    /// Hands the results to the stages of an analysis; each band takes the stored band of its name.
    void Restore(SongAnalysis& analysis) const;

    /// As an MS-NRBF stream.
    std::string Encode() const;
    /// Nothing unless every list is `length` long and every event lies within the song.
    static std::optional<DIYSongData> Decode(std::string_view bytes);

    [[nodiscard]] std::error_code Serialize(const std::filesystem::path& folder) const;
    /// Nothing when the file is missing or cannot be used.
    static std::optional<DIYSongData> Deserialize(const std::filesystem::path& folder, std::string_view name);
};

using SongData = DIYSongData;

}  // namespace hm
