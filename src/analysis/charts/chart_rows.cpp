/*
 * Picks the onsets that become notes, gives each a lane, and then swaps up to three notes for
 * cups. GenerateRows filters by strength, rank, song margins and spacing; the gap since the last
 * accepted note steers both the lane and the chance of extra obstacles. PlaceCups works on the
 * finished rows, from the end backwards.
 */
#include "analysis/charts/chart_rows.h"

#include <array>

namespace hm {
namespace {

constexpr float minStrength = 5;
/// Seconds without notes at the start and the end of a song, and between two notes.
constexpr float DIYBeginClipTime = 3;
constexpr float endMarginSeconds = 1;
constexpr float minGapSeconds = 0.1f;

/// Chooses the lane of each note from the gap before it.
class LaneWalk {
public:
    explicit LaneWalk(std::mt19937& random) : random_(random) {}

    int Next(float gapSeconds) {
        // minStep_ never returns to 0, yet gaps under 0.35 s still repeat the lane, as Choose
        // tests them before it uses minStep_.
        if (run_ >= monotonousRun) minStep_ = 1;
        const int lane = run_ == 0 ? middleLane : Choose(gapSeconds);
        run_ = lane == lane_ ? run_ + 1 : 1;
        return lane_ = lane;
    }

private:
    static constexpr int middleLane = 3;
    /// Once this many notes have shared a lane, the rest of the song keeps the car moving.
    static constexpr int monotonousRun = 5;

    int Choose(float gapSeconds) {
        if (gapSeconds < 0.35f) return lane_;
        if (gapSeconds <= 0.45f) return AtDistance(minStep_, 1);
        if (gapSeconds <= 0.65f) return AtDistance(minStep_, 2);
        if (gapSeconds <= 1) return Draw(minStep_ + 1);
        return AtDistance(2, noteStruct::laneCount);
    }

    int Draw(int first) { return std::uniform_int_distribution(first, noteStruct::laneCount)(random_); }

    // Redraws until the distance fits, so all fitting lanes are equally likely: from lane 3,
    // distances 1 to 2 allow 1, 2, 4 and 5. A range that no lane fits would loop forever.
    int AtDistance(int min, int max) {
        while (true) {
            const int lane = Draw(1);
            if (std::abs(lane - lane_) >= min && std::abs(lane - lane_) <= max) return lane;
        }
    }

    std::mt19937& random_;
    int lane_ = 0;
    int run_ = 0;
    int minStep_ = 0;
};

float ExtraObstacleRate(float gapSeconds, bool isMusicMaker) {
    if (gapSeconds < 0.5f) return 0;
    if (gapSeconds <= 0.65f) return 0.5f;
    if (isMusicMaker) return 0;
    return gapSeconds <= 1 ? 0.5f : 0.8f;
}

}  // namespace

std::vector<noteStruct> GenerateRows(const FrameMap<Onset>& onsets, ClipTiming timing, ChartOptions options,
                                     std::mt19937& random) {
    const float length = timing.Seconds();
    std::vector<noteStruct> rows;
    LaneWalk lanes(random);
    float last = 0;
    for (const auto& [frame, onset] : onsets.Map()) {
        const float time = static_cast<float>(frame * frameSpacing) / static_cast<float>(timing.samples) * length;
        // Measured from the last accepted note, not the last onset: after a note at 10 s, an onset
        // at 10.08 s is dropped, but one at 10.16 s has room.
        const float gap = time - last;
        const bool standsOut = onset.strength > minStrength && onset.rank > options.diyNoteRank;
        const bool hasRoom = time > DIYBeginClipTime && time < length - endMarginSeconds && gap > minGapSeconds;
        if (!standsOut || !hasRoom) continue;

        const float rate = rows.empty() ? 0 : ExtraObstacleRate(gap, options.isMusicMaker);
        rows.push_back(noteStruct::CreateNote(lanes.Next(gap), static_cast<int>(time * 1000), rate, random));
        last = time;
    }
    return rows;
}

std::vector<int> PlaceCups(std::span<noteStruct> rows, float songSeconds) {
    constexpr std::array<float, 3> targetsPerMille{900, 700, 400};
    std::vector<int> times;
    if (rows.size() <= targetsPerMille.size()) return times;

    for (auto row = rows.rbegin(); row != rows.rend() && times.size() < targetsPerMille.size(); ++row) {
        // For a song of 200 s the targets are 180000, 140000 and 80000 ms. The next one applies
        // once a cup is placed.
        const auto target = static_cast<int>(songSeconds * targetsPerMille[times.size()]);
        if (row->StartTime > target || row->Line1 == noteStruct::jumpCode) continue;
        *row = noteStruct::CopyNoteAddCup(*row);
        // Cups are found from late to early, so each goes in front to keep the times ascending.
        times.insert(times.begin(), row->StartTime);
    }
    return times;
}

}  // namespace hm
