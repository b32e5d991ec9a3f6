#pragma once

#include <optional>
#include <string>

namespace hm {

/// One song of a batch, on its way to a row of the song table.
struct TempSongData {
    /// From a file name such as "Night-Drive by Some-Artist Stock.mp3"; nothing for one without " by ".
    static std::optional<TempSongData> FromFileName(std::string_view fileName, int songId,
                                                    std::string_view supplierEnding);

    /// Takes the figures of the song's chart.
    void Rate(int chartRows, float clipSeconds);
    /// From 1 to 3.
    int Difficulty() const;
    /// 26 cells, each followed by a tab.
    std::string Row(int sortId) const;

    int songId = 0;
    std::string chartName;  ///< Also that of the audio file.
    std::string title;
    std::string artist;
    float seconds = 0;
    int noteNumPerMinutes = 0;
    bool soldForDiamonds = false;  ///< Or else unlocked by an advertisement.
    int scene = 0;
};

}  // namespace hm
