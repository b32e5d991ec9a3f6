#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/mixer.h"

namespace hm {

/// The system's sound output, which pulls from a mixer on its own thread for as long as this object lives.
class SoundDevice {
public:
    /// Empty when the machine has no sound output.
    static std::unique_ptr<SoundDevice> Open(Mixer& mixer);

    /// The clock that the mixer is given, in seconds.
    static double Now();

    explicit SoundDevice(std::uint32_t id) : id_(id) {}
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

private:
    std::uint32_t id_;
};

}  // namespace hm
