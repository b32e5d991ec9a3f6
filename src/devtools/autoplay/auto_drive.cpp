/*
 * Steers the car on each auto-drive event that is due: the next row of codes goes through
 * `ChooseLane`, and a coroutine glides the car to the result. `index` and `lastLane_` carry the
 * state from row to row.
 */
#include "devtools/autoplay/auto_drive.h"

#include "data/songs/note_data.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/item_code.h"
#include "gameplay/road/spawn_node.h"

namespace hm {

int ChooseLane(const std::array<int, 5>& codes, int lastLane) {
    const int laneCount = static_cast<int>(codes.size());
    // The leftmost lane with something to collect wins, however far it is from the last one.
    for (int lane = 0; lane < laneCount; ++lane) {
        const int code = codes[lane];
        if (code != 0 && code != ItemCode::obstacle && code != ItemCode::smallJump && code != ItemCode::jumpMark)
            return lane;
    }
    // Nothing to collect: stay, or dodge to the right, or else to the left.
    for (int lane = lastLane; lane >= 0 && lane < laneCount; ++lane) {
        if (codes[lane] != ItemCode::obstacle) return lane;
    }
    // Without a last lane the loop above is skipped, and this one takes the rightmost lane that is
    // completely empty.
    for (int lane = lastLane < 0 ? laneCount - 1 : lastLane; lane >= 0; --lane) {
        if (lastLane < 0 ? codes[lane] == 0 : codes[lane] != ItemCode::obstacle) return lane;
    }
    return -1;
}

void AutoDrive::Start() {
    SpawnNode::Instance()->onAutoDrive.Connect(this, [this] {
        if (SpawnNode::Instance()->IsAutoDriveDue(index)) AutoFindNextNote();
    });
}

void AutoDrive::AutoFindNextNote() {
    const auto rows = SpawnNode::Instance()->currentNoteDataArray;
    if (!rows || index + 1 >= std::ssize(*rows)) return;

    lastLane_ = ChooseLane((*rows)[index + 1].Lines(), lastLane_);
    // `index` has not moved yet, so the next attempt looks at the same row, with no last lane.
    if (lastLane_ < 0) return Log::Error("车辆位置信息出错!");
    // Two glides at once would both add their steps and carry the car past the lane.
    glide_.Stop();
    glide_ = StartCoroutine(Glide(lastLane_));
    ++index;
}

Task AutoDrive::Glide(int lane) {
    constexpr int frames = 10;
    const auto player = PlayerController::Instance();
    // Lane 2 is the centre: lanes 0 to 4 map to -1, -0.5, 0, 0.5 and 1 times `maxBoundary`.
    const float target = player->maxBoundary * static_cast<float>(lane - 2) / 2;
    // Measured from where the car is now, so a glide that replaces an unfinished one still ends on
    // its lane.
    const Vec3 step = worldRight * (target - player->car->LocalPosition().x) / static_cast<float>(frames);
    for (int frame = 0; frame < frames; ++frame) {
        player->car->SetLocalPosition(player->car->LocalPosition() + step);
        co_await NextFrame{};
    }
}

}  // namespace hm
