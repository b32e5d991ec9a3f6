#pragma once

#include "data/songs/note_data.h"
#include "data/songs/song_level_data.h"
#include "engine/scene/scene_object.h"

namespace hm {

/// What a chart holds for the player to collect.
struct ChartCounts {
    int notes = 0;
    int coins = 0;
    float firstCoinMilliseconds = 0;
    std::string cupTimes;  ///< Milliseconds, between commas.
};

/// A row counts as a note, or else for its coins, or else as a cup.
ChartCounts CountChart(const std::vector<NoteData>& rows);

/// Sets a gameplay scene up for one song: the car's speed, the chart, the pools and the road.
class GameLevel final : public Component {
public:
    SongPtr playSongData;
    /// The chart has been read and handed over. The road follows a moment later.
    bool loadfinish = false;

    /// Starts the set-up; false without a song. A song that cannot be played abandons the level.
    bool LoadLevel(SongPtr data);
    bool IsLoadFinish() const { return loadfinish; }
    const std::vector<NoteData>& UsedNotes() const { return usedNotes_; }

    void StartGamePlay();
    void PauseGameplay();

private:
    Task SetUp();
    void ReadChart();
    void HandOverChart();
    void ReportReady() const;

    std::vector<NoteData> usedNotes_;
};

}  // namespace hm
