/*
 * Turns the spectra of successive frames into one band's magnitude, flux, onsets and envelope.
 * Analyze stores the new frame's magnitude and then advances the later stages at fixed distances
 * behind it, so that the values they look ahead to are already there. Flux peaks above a local
 * threshold become onsets, which are later ranked against their neighbours, while the smoothed
 * magnitude supplies the troughs and peaks for the mid-line. The stages share the lists in data_,
 * which Init must size first.
 */
#include "analysis/signal/analysis.h"

#include <algorithm>
#include <cmath>

#include "analysis/signal/frames.h"
#include "analysis/signal/util.h"

namespace hm {
namespace {

// At least 16 is needed: the flux is known up to 10 frames back, and the threshold window reaches
// 6 frames past the candidate.
constexpr int onsetLagFrames = 20;
// The envelope needs at least 91: the ninth smoothing round works 90 frames back, and an extreme
// is compared with the frame after it.
constexpr int rankLagFrames = 100;
constexpr int smoothingFrames = 10;

constexpr float thresholdMultiplier = 1.9f;
constexpr int thresholdWindowSize = 6;
constexpr float minThreshold = 3;
constexpr float maxThreshold = 70;

constexpr int topRank = 5;
/// An onset whose neighbours are further away than this stands out however weak it is.
constexpr int isolationFrames = 25;

}  // namespace

Analysis::Analysis(int start, int end, std::string name) : start_(start), end_(end), data_{.name = std::move(name)} {}

bool Analysis::HasValidRange() const {
    return 0 <= start_ && start_ <= end_ && start_ < spectrumSize && end_ <= spectrumSize;
}

void Analysis::Init(int totalFrames) {
    for (auto* list : {&data_.magnitude, &data_.flux, &data_.magnitudeSmooth, &data_.magnitudeAvg}) {
        list->assign(totalFrames, 0);
    }
    data_.onsets = {};
    troughs_ = peaks_ = {};
}

void Analysis::Analyze(std::span<const float> spectrum, int frame) {
    // Lets the envelope close its last stretch.
    if (frame == TotalFrames() - 1) troughs_.newer = peaks_.newer = frame;

    auto& magnitude = data_.magnitude;
    magnitude[frame] = data_.magnitudeSmooth[frame] = HasValidRange() ? Util::Sum(spectrum, start_, end_) : 0;

    // At frame 25 this fills flux 15 from magnitudes 15 and 14. The last 10 frames of a song keep
    // the zero from Init.
    const int fluxFrame = std::max(frame - fluxLagFrames, 0);
    data_.flux[fluxFrame] = magnitude[fluxFrame] - magnitude[std::max(fluxFrame - 1, 0)];
    DetectOnset(frame - onsetLagFrames);
    RankOnset(frame - rankLagFrames);

    // Every frame is smoothed nine times on its way to the envelope. Only the first three rounds touch frame 0.
    for (int round = 1; round <= 9; ++round) {
        // At frame 25 the rounds work on 15, 5 and 0, and the other six all on 1.
        const int position = std::max(frame - round * smoothingFrames, round <= 3 ? 0 : 1);
        Util::SmoothAt(data_.magnitudeSmooth, position, smoothingFrames);
    }
    ExtendEnvelope(std::max(frame - rankLagFrames, 1));
}

float Analysis::Threshold(int frame) const {
    const int first = std::max(0, frame - thresholdWindowSize);
    const int last = std::min(TotalFrames() - 1, frame + thresholdWindowSize);
    float sum = 0;
    for (int i = first; i <= last; ++i) sum += std::abs(data_.flux[i]);
    return std::clamp(sum / static_cast<float>(last - first) * thresholdMultiplier, minThreshold, maxThreshold);
}

void Analysis::DetectOnset(int frame) {
    if (frame < 1) return;
    const auto& flux = data_.flux;
    if (flux[frame] > Threshold(frame) && flux[frame] > flux[frame + 1] && flux[frame] > flux[frame - 1]) {
        data_.onsets.Add(frame, {.index = frame, .strength = flux[frame]});
    }
}

void Analysis::RankOnset(int frame) {
    Onset* onset = data_.onsets.Find(frame);
    if (!onset) return;

    const auto& frames = data_.onsets.Frames();
    const auto position = std::ranges::lower_bound(frames, frame) - frames.begin();
    // The nearest pair of neighbours that it stands out from decides. The song's first onset is nobody's neighbour.
    for (int distance = 1; distance <= topRank; ++distance) {
        // Running out of neighbours on either side leaves the rank at 0, as it does for the first
        // two onsets.
        if (position - distance < 1 || position + distance >= std::ssize(frames)) return;
        const int before = frames[position - distance];
        const int after = frames[position + distance];
        const bool stronger = onset->strength > data_.flux[before] && onset->strength > data_.flux[after];
        const bool isolated = before < frame - isolationFrames && after > frame + isolationFrames;
        if (stronger || isolated) {
            // Standing out from the nearest pair gives 5, and from the fifth pair only 1.
            onset->rank = topRank + 1 - distance;
            return;
        }
    }
}

void Analysis::ExtendEnvelope(int frame) {
    const float before = data_.magnitudeSmooth[frame - 1];
    const float here = data_.magnitudeSmooth[frame];
    const float after = data_.magnitudeSmooth[frame + 1];
    if (here < before && here < after) troughs_ = {troughs_.newer, frame};
    FillEnvelope(troughs_, peaks_);
    if (here > before && here > after) peaks_ = {peaks_.newer, frame};
    FillEnvelope(peaks_, troughs_);
}

/// Draws the mid-line up to the newer `inner` extreme, when that lies between the two `outer` ones.
void Analysis::FillEnvelope(const Extremes& inner, const Extremes& outer) {
    // Equal frames would make the slope divide by zero. The other two tests place the inner
    // extreme strictly between the outer ones, which keeps those apart as well.
    if (inner.newer == inner.older || inner.newer >= outer.newer || outer.older >= inner.newer) return;

    const auto lineThrough = [&smooth = data_.magnitudeSmooth](const Extremes& ends) {
        const float base = smooth[ends.older];
        const float slope = (smooth[ends.newer] - base) / static_cast<float>(ends.newer - ends.older);
        return [base, slope, origin = ends.older](int x) { return base + slope * static_cast<float>(x - origin); };
    };
    const auto innerLine = lineThrough(inner);
    const auto outerLine = lineThrough(outer);
    // With outer extremes at 10 and 30 and inner ones at 5 and 20, this fills 10 to 19. The next
    // stretch starts at 20 with the roles swapped.
    for (int x = outer.older; x < inner.newer; ++x) data_.magnitudeAvg[x] = 0.5f * (innerLine(x) + outerLine(x));
}

}  // namespace hm
