/*
 * Filters a song list into unlocked or locked candidates, then takes one of them. One function
 * goes by sort position after the current song; the other steps through a counter that its caller
 * holds.
 */
#include "gameplay/flow/song_choice.h"

namespace hm {
namespace {

std::vector<SongPtr> Unlocked(std::span<const SongPtr> songs) {
    std::vector<SongPtr> found;
    std::ranges::copy_if(songs, std::back_inserter(found), [](const SongPtr& song) { return song->IsUnLock() == 1; });
    return found;
}

std::vector<SongPtr> LockedBy(std::span<const SongPtr> songs, LOCKTYPE lock) {
    std::vector<SongPtr> found;
    std::ranges::copy_if(songs, std::back_inserter(found),
                         [lock](const SongPtr& song) { return song->IsUnLock() != 1 && song->LockType() == lock; });
    return found;
}

}  // namespace

SongPtr NextSong(const std::vector<SongPtr>& songs, const SongPtr& current, bool unlocked) {
    std::vector<SongPtr> candidates;
    if (!unlocked) candidates = LockedBy(songs, LOCKTYPE::ADFREE);
    if (!unlocked && candidates.empty()) candidates = LockedBy(songs, LOCKTYPE::DIAMOND);
    if (candidates.empty()) candidates = Unlocked(songs);
    if (candidates.empty()) return songs.empty() ? nullptr : songs.front();

    // Candidates sorted 2, 5, 9 with a current 5 give 9, and with a current 9 they wrap to 2.
    // Without a current song the first candidate is taken.
    const auto next = std::ranges::find_if(
        candidates, [&](const SongPtr& song) { return current && song->SortId > current->SortId; });
    return next == candidates.end() ? candidates.front() : *next;
}

SongPtr CycleSong(const std::vector<SongPtr>& songs, int currentSongId, int& turn) {
    const auto rest = std::span(songs).subspan(songs.empty() ? 0 : 1);
    ++turn;
    if (const auto locked = LockedBy(rest, LOCKTYPE::ADFREE); !locked.empty()) return locked[turn % locked.size()];

    const auto unlocked = Unlocked(rest);
    if (unlocked.empty()) return nullptr;
    // With unlocked ids 11, 12, 13, current 12 and `turn` now 4, 4 % 3 lands on 12, so `turn`
    // becomes 5 and 13 is returned.
    if (unlocked[turn % unlocked.size()]->SongId == currentSongId) ++turn;
    return unlocked[turn % unlocked.size()];
}

}  // namespace hm
