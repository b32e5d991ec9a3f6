#pragma once

namespace hm {

/// What a run has come to. All are 0 before the first level has loaded.
struct RunFigures {
    float timer = 0;
    int score = 0;
    int combo = 0;
    int hits = 0;
    int notes = 0;  ///< The rows of the chart that hold a note.
    int crowns = 0;
};

/// Of the loaded level's run or else of the last one, whose level is gone by the time its result shows.
const RunFigures& LastRun();

/// Brings `LastRun` up to date; to be called after each frame.
void NoteRunFigures();

}  // namespace hm
