#pragma once

#include "music/score.h"

namespace hm::builder {

/// A note as it is played.
struct Note {
    int tick = 0;
    int ticks = 0;
    int pitch = 60;  ///< 60 is middle C.
    float level = 1;
};

/// Every note of a song in order of time, with the fills, rolls and closing chord that a score leaves to the band.
struct Performance {
    std::map<Role, std::vector<Note>> parts;
    std::map<std::string, std::vector<Note>> drums;
};

Performance Perform(const Score& score);

}  // namespace hm::builder
