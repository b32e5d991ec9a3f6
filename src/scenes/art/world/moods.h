#pragma once

#include <array>

#include "scenes/art/track_art.h"

namespace hm::Art {

/// The colours of a track that change with the music.
struct Mood {
    Color horizon;  ///< The glow at the foot of the sky.
    Color ridge;    ///< The outlines of the scenery, and the lines on the ground.
    Color rail;     ///< The edges of the road.
    Color road;
};

using Moods = std::array<Mood, 3>;

const Moods& MoodsOf(Track track);
/// What the ground and all that stands on it fade into.
Color HazeOf(Track track);

}  // namespace hm::Art
