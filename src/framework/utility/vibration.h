#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace hm {

/// The game's way to the device's vibrator.
namespace Vibration {

/// Runs by itself before the first vibration.
void Init();

void Vibrate(std::int64_t milliseconds);
/// A short tick.
void Vibrate();
/// A short tick at the end of that many frames, this one included.
void VibrateDelay(int delayFrame);

/// A pattern, and its end, are only passed on while this test is set and holds.
void SetEnabled(std::function<bool()> enabled);
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
void Cancel();

}  // namespace Vibration

/// Counts down the frames of the delayed vibrations.
class VibrationBehaviour final : public Component {
public:
    void Start() override;

    std::vector<int> countList;

private:
    Task CountDown();
};

}  // namespace hm
