/*
 * Collects frame times and writes them out as a report. Rates live in slots that are reused once
 * they expire, while frame lengths go round a ring of the last 200 frames, so a long frame can
 * outlast its rate in the report.
 */
#include "devtools/meters/debug_fps.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/format/number_text.h"
#include "engine/ui/graphics/text.h"

namespace hm {

std::string FrameStatistics::Report(double now, float frameSeconds) {
    // The length must be above zero, which `DebugFps::Update` ensures. A frame of 0.02 s counts as
    // 50 FPS and 20 ms.
    const float fps = 1 / frameSeconds;
    updateTimes_[updateTimesIndex_] = frameSeconds * 1000;
    updateTimesIndex_ = (updateTimesIndex_ + 1) % BUFOR_LENGTH;

    // Rounding must not keep a sample that is exactly one second old in some frames and drop it in others.
    constexpr double windowSeconds = 1 - 1e-5;
    const auto expired = [now](const Sample& sample) { return sample.validUntil < now; };
    if (const auto slot = std::ranges::find_if(samples_, expired); slot != samples_.end())
        *slot = {fps, now + windowSeconds};

    // The count can't stay zero: either the new sample was just stored, or all slots hold
    // unexpired ones. The average is the mean of the rates, so frames of 0.01 s and 0.03 s give
    // 66.7, not 50.
    int count = 0;
    float sum = 0;
    float minFps = std::numeric_limits<float>::max();
    float maxFps = 0;
    for (const Sample& sample : samples_) {
        if (expired(sample)) continue;
        ++count;
        sum += sample.fps;
        minFps = std::min(minFps, sample.fps);
        maxFps = std::max(maxFps, sample.fps);
    }
    return fmt::format("FPS: {}\nCOUNTED FPS: {}\nAVERAGE FPS: {}\nMIN FPS: {}\nMAX FPS: {}\nmaxUpdTime = {}",
                       ToFixed(fps, 1), count, ToFixed(sum / static_cast<float>(count), 1), ToFixed(minFps, 1),
                       ToFixed(maxFps, 1), ToFixed(std::ranges::max(updateTimes_), 1));
}

void DebugFps::Update() {
    if (Time::Delta() > 0) txt->SetText(statistics_.Report(Time::Now(), Time::Delta()));
}

}  // namespace hm
