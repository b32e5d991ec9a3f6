#pragma once

#include <vector>

#include "data/songs/song_level_data.h"

namespace hm {

/// The song's reward by the share of notes hit, plus the coins, each raised by the car's bonus.
int DiamondsEarned(int hits, int notes, int reward, int coins, float coinBonus);

/// How much of a song a run has covered, from 0 to 100.
int CompletionPercent(float runSeconds, float songSeconds);

/// The kilometres of a run.
float MileageGain(float runSeconds, float songSeconds, float speed);

/// The stretch of the mileage road between two rewards, in kilometres.
struct MileageStretch {
    int from = 0;
    int to = 0;

    float ProgressAt(float mileage) const {
        return (mileage - static_cast<float>(from)) / static_cast<float>(to - from);
    }
};
/// The stretch that the mileage lies on, given the table's rising thresholds. Beyond them the stretches are even.
MileageStretch StretchAt(const std::vector<int>& thresholds, float mileage);

/// Whether an interstitial follows the result of that number, counted from 1 since the launch.
bool IsInterstitialDue(int result, int firstResult, int period);

/// Whether a song can be played without paying or watching anything.
bool IsOpen(const SongLevelData& song);
/// Out of all songs in display order: the locked advertisement songs and then the open ones, `count` at most.
std::vector<SongPtr> RecommendedSongs(const std::vector<SongPtr>& sorted, std::size_t count);
/// The first song after `current` that needs no diamonds, or else the first of all.
SongPtr SongAfter(const std::vector<SongPtr>& sorted, const SongLevelData& current);

}  // namespace hm
