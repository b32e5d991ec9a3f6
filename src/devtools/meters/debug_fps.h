#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace hm {

class Text;

/// The frame rates of the last second, and the longest of the last frames whatever their age.
class FrameStatistics {
public:
    static constexpr int BUFOR_LENGTH = 200;

    /// Takes a frame of that length, and returns the six lines of the report. While every slot holds a rate from the
    /// last second, the new one is dropped.
    std::string Report(double now, float frameSeconds);

private:
    struct Sample {
        float fps = 0;
        double validUntil = -1;
    };

    std::array<Sample, BUFOR_LENGTH> samples_{};
    std::array<float, BUFOR_LENGTH> updateTimes_{};  // Milliseconds.
    int updateTimesIndex_ = 0;
};

/// Writes the frame statistics of the game clock into a text. The report stands still while that clock does.
class DebugFps final : public Component {
public:
    Ref<Text> txt;

    void Update() override;

private:
    FrameStatistics statistics_;
};

}  // namespace hm
