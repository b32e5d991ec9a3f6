/*
 * Holds the sums and song choices behind the result board as functions that keep no state between
 * calls.
 */
#include "screens/play/result/settlement_rules.h"

#include "data/constants/item_const_data.h"

namespace hm {

int DiamondsEarned(int hits, int notes, int reward, int coins, float coinBonus) {
    const float share = notes == 0 ? 0 : static_cast<float>(hits) / static_cast<float>(notes);
    // Both parts are cut down separately: 50 of 100 notes, reward 25, 3 coins and bonus 0.5 give
    // 18 + 4 = 22.
    return static_cast<int>(share * static_cast<float>(reward) * (1 + coinBonus)) +
           static_cast<int>((1 + coinBonus) * static_cast<float>(coins));
}

int CompletionPercent(float runSeconds, float songSeconds) {
    // The comparison also keeps a song length of 0 out of the division.
    return runSeconds >= songSeconds ? 100 : static_cast<int>(runSeconds / songSeconds * 100);
}

float MileageGain(float runSeconds, float songSeconds, float speed) {
    const float seconds = runSeconds >= 100 ? 100 : std::min(runSeconds, songSeconds);
    // The rate levels off at 0.35 * 18 = 6.3, so 60 seconds at speed 10 give 210 and at speed 30
    // give 378.
    return seconds * (speed > 18 ? 6.3f : 0.35f * speed);
}

MileageStretch StretchAt(const std::vector<int>& thresholds, float mileage) {
    MileageStretch stretch;
    for (std::size_t level = 0; level == 0 || static_cast<float>(stretch.to) <= mileage; ++level) {
        stretch = {stretch.to,
                   level < thresholds.size() ? thresholds[level] : stretch.to + ItemConstData::MileAddMileageNumber};
    }
    return stretch;
}

bool IsInterstitialDue(int result, int firstResult, int period) {
    // With first result 2 and period 3, results 2, 5 and 8 are due; period 0 leaves only 2.
    return result == firstResult || (result > firstResult && period != 0 && (result - firstResult) % period == 0);
}

// A free song is only stored as unlocked once a list has shown it.
bool IsOpen(const SongLevelData& song) {
    return song.IsUnLock() == 1 || song.LockType() == LOCKTYPE::OPEN;
}

std::vector<SongPtr> RecommendedSongs(const std::vector<SongPtr>& sorted, std::size_t count) {
    std::vector<SongPtr> songs;
    for (const SongPtr& song : sorted) {
        if (!IsOpen(*song) && song->LockType() == LOCKTYPE::ADFREE) songs.push_back(song);
    }
    for (const SongPtr& song : sorted) {
        if (IsOpen(*song)) songs.push_back(song);
    }
    // The minimum matters, as `resize` would fill a short list with null songs.
    songs.resize(std::min(songs.size(), count));
    return songs;
}

SongPtr SongAfter(const std::vector<SongPtr>& sorted, const SongLevelData& current) {
    for (const SongPtr& song : sorted) {
        // Passes over songs locked behind diamonds.
        if (song->SortId > current.SortId && (IsOpen(*song) || song->LockType() != LOCKTYPE::DIAMOND)) return song;
    }
    return sorted.empty() ? nullptr : sorted.front();
}

}  // namespace hm
