#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/signal/analysis_data.h"

namespace hm {

/// What the analysis and the chart generator make of one audio file.
struct FileAnalysis {
    int frames = 0;
    std::vector<Onset> onsets;  ///< Of the band "all".
    std::vector<int> beats;     ///< Frames.
    std::vector<int> changes;   ///< Frames.
    std::vector<int> notes;     ///< Chart times in milliseconds.
    double seconds = 0;         ///< The wall time of decoding and analysing.

    /// One line, without a line feed.
    std::string ToJson() const;
};

/// Decodes and analyses a file of any length before it returns. It needs no application. Throws `AudioError`.
FileAnalysis AnalyseFile(const std::filesystem::path& file);

}  // namespace hm
