/*
 * Stateless sums for the run: the lanes a position touches, the pay of a combo, and the clock's
 * pace against the music.
 */
#include "gameplay/player/run_rules.h"

#include "data/constants/item_const_data.h"

namespace hm {

std::array<bool, 5> LanesAt(float x) {
    // At 0.5 both right-hand windows match; beyond 0.7 on either side none does.
    return {-0.7f <= x && x < -0.4f, -0.54f < x && x < -0.1f, -0.23f < x && x < 0.23f, 0.1f < x && x < 0.54f,
            0.4f < x && x <= 0.7f};
}

int ComboBonus(int combo) {
    // Two points per combo step, level from maxCombeCount - 1 on.
    return 2 * std::min(combo, ItemConstData::maxCombeCount - 1);
}

float SyncTimeScale(float secondsAhead) {
    // A clock 0.3 s behind the music gets 1.2; within 0.05 s either way it is left alone.
    if (secondsAhead > 0.05f) return 0.9f;
    if (secondsAhead >= -0.05f) return 1;
    if (secondsAhead > -0.2f) return 1.1f;
    return secondsAhead >= -0.5f ? 1.2f : 1.3f;
}

}  // namespace hm
