/*
 * Follows the slope of the envelope frame by frame and records large rises and falls.
 * DetectChanges() feeds each slope to Follow() twice, once per direction, with the sign turning a
 * fall into a rise. Both ramps compare it with the slope of the call before, kept in state_, which
 * is why frames have to come in order.
 */
#include "analysis/signal/segmenter.h"

#include <cmath>

namespace hm {
namespace {

constexpr float endSlope = 0.04f;
/// A ramp that turns straight into the opposite one has to be larger to count.
constexpr float minReversingSize = 22;
constexpr float sizePerFrame = 0.1f;

}  // namespace

/// What tells a rise from a fall.
struct Segmenter::Direction {
    float sign;
    float startSlope;
    float minSize;
};

// Reads the envelope at `frame` + 1, so that element must be drawn already.
void Segmenter::DetectChanges(int frame) {
    if (frame < 0) return;
    const float dif = analysis_.magnitudeAvg[frame + 1] - analysis_.magnitudeAvg[frame];
    Follow(state_.increase, {.sign = 1, .startSlope = 0.05f, .minSize = 12}, frame, dif);
    Follow(state_.decrease, {.sign = -1, .startSlope = 0.08f, .minSize = 15}, frame, dif);
    // Updated last, since both calls of Follow() need the previous slope.
    state_.lastDif = dif;
}

void Segmenter::Follow(Ramp& ramp, const Direction& direction, int frame, float dif) {
    const float slope = direction.sign * dif;
    const float lastSlope = direction.sign * state_.lastDif;
    // Only crossing the threshold starts a ramp. Rising slopes of 0.03, 0.06, 0.05 and 0.03 start
    // it at the second frame and end it at the fourth.
    if (!ramp.detected && slope >= direction.startSlope && lastSlope < direction.startSlope) {
        ramp.start = frame;
        ramp.detected = true;
    }
    if (ramp.detected && slope < endSlope && lastSlope > endSlope) {
        ramp.end = frame;
        ramp.detected = false;

        const auto& envelope = analysis_.magnitudeAvg;
        const float height = envelope[ramp.end] - envelope[ramp.start];
        const float width = sizePerFrame * static_cast<float>(ramp.end) - sizePerFrame * static_cast<float>(ramp.start);
        // Size is the length of the ramp's diagonal, with ten frames counting as one unit of
        // level: a height of 9 over 80 frames gives sqrt(81 + 64), about 12.04, just enough for a
        // rise.
        if (std::sqrt(height * height + width * width) > (slope > -endSlope ? direction.minSize : minReversingSize)) {
            state_.changes.Add(SteepestStep(ramp, direction.sign), direction.sign * envelope[ramp.end]);
        }
    }
}

// Places the change on the largest step of the smoothed curve within the ramp. The earliest wins a
// tie, and without a step in the ramp's direction it is the ramp's start.
int Segmenter::SteepestStep(const Ramp& ramp, float sign) const {
    int steepest = ramp.start;
    float best = 0;
    for (int frame = ramp.start; frame < ramp.end; ++frame) {
        const float step = sign * (analysis_.magnitudeSmooth[frame + 1] - analysis_.magnitudeSmooth[frame]);
        if (step > best) {
            best = step;
            steepest = frame;
        }
    }
    return steepest;
}

}  // namespace hm
