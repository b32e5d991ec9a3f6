#pragma once

#include <vector>

#include "data/cars/car_data.h"
#include "data/songs/song_level_data.h"

namespace hm {

/// Where popups are offered: on the home board, on the result board, and on the play board before a run.
enum class PopPosition { level, gameover, gameplay };
enum class PopPriorityType { freeCar = 1, freeColor, mile, recommendCar, rate, diamondsong };

/// The locked songs that the player can afford and, if there is one, the advertisement songs after them; 25 at most.
std::vector<SongPtr> AffordableSongs(const std::vector<SongPtr>& songs, int diamonds);

/// The locked car to recommend next, if any. Once each has had its turn they all get another.
CarPtr GetRecommendCar();

namespace GlobalFunc {
// These queue their popup unless it has reached its cap for the day or for this launch.
void JudgePopRateUs();
void JudgePopDiamondSong();
void JudgePopRecommendCar(PopPosition pos, int needPlayNumber);

bool RecommendRequirement(int needPlayNumber);
/// The revive board has not shown its interstitial today.
bool JudgeRevivePopAdi();
}  // namespace GlobalFunc

}  // namespace hm
