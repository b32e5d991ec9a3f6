#pragma once

#include <cstdint>
#include <vector>

namespace hm {

/// The device's vibration motor, reached as `Global<Vibrator>()`. This base does nothing.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual void Vibrate(std::int64_t /*milliseconds*/) {}
    /// The pattern alternates between rest and vibration, rest first. At its end it goes on from index `repeat`, or
    /// stops when that is negative.
    virtual void VibratePattern(const std::vector<std::int64_t>& /*milliseconds*/, int /*repeat*/) {}
    virtual void Cancel() {}
};

}  // namespace hm
