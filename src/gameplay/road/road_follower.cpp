/*
 * Carries the follower over the end of a road: `ReachEnd` first tells the listeners of
 * `onEndReached`, who may restart it, and considers stopping the run only when there are none.
 */
#include "gameplay/road/road_follower.h"

#include "engine/format/number_text.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/player_controller.h"

namespace hm {

void RoadFollower::ResetPercent() {
    onEndReached.Emit(0);
    sample_.percent = 0;
}

void RoadFollower::ResetOnlyPercent() {
    if (excessLength != 0) Log::Info("超出距离{}", ToText(excessLength));
    sample_.percent = spline ? spline->Travel(0, excessLength) : 0;
    excessLength = 0;
}

void RoadFollower::Tw_OnSetDistance(float distance) {
    startPosition = spline->Travel(0, distance);
    Log::Error("{}", ToText(startPosition));
}

// `moved` is the percent gained times the length: from 0.25 to 0.5 on a road of 200 it is 50.
double RoadFollower::testDoTravel(double start, float distance, float& moved) const {
    const double end = spline->Travel(start, distance);
    moved = static_cast<float>(std::abs(end - start) * spline->Length());
    return end;
}

void RoadFollower::ReachEnd(double startPercent) {
    // Cleared before the listeners are told, since one of them may call `ResetOnlyPercent`, which
    // restarts from this distance.
    excessLength = 0;
    if (onEndReached.HasListeners()) {
        onEndReached.Emit(startPercent);
        return;
    }

    const auto player = PlayerController::Instance();
    const bool finishToCome = player && !player->isOver;
    if (finishToCome || !GameManager::Instance()->IsPlaying) return;
    GameManager::Instance()->IsPlaying = false;
    Log::Info("总用时{}", ToText(player ? player->timer : 0.0f));
}

}  // namespace hm
