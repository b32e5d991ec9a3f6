#pragma once

#include "audio/sampler.h"
#include "audio/sound.h"

namespace hm::builder {

/// Turns sounds into audio. One thread uses one synth.
class Synth {
public:
    explicit Synth(const std::filesystem::path& soundFont) : sampler_(soundFont) {}

    /// One note (60 is middle C) held for `seconds`, with its release. It peaks at the gain of its loudest layer.
    Audio Play(const Sound& sound, int pitch = 60, double seconds = 0.1);

private:
    Audio PlayLayer(const Layer& layer, float pitch, double seconds);

    Sampler sampler_;
};

}  // namespace hm::builder
