#pragma once

#include "engine/audio/audio_decoder.h"

namespace hm {

/// Short bursts of noise at every multiple of `intervalSeconds`, the same on every channel. Every other one is softer.
DecodedAudio ClickTrack(double seconds, double intervalSeconds = 0.5, int frequency = 44'100, int channels = 2);

}  // namespace hm
