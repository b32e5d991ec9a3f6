/*
 * Passes vibration requests to the device, creating a helper object on first use. Single
 * vibrations go straight through, while patterns and `Cancel` first ask the test held in the
 * global `Bridge`. Delayed ticks wait as frame counts in the helper's list, which its coroutine
 * works off.
 */
#include "framework/utility/vibration.h"

#include "engine/core/application.h"
#include "engine/host/device.h"
#include "engine/host/vibrator.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace hm {
namespace {

constexpr std::int64_t tickMilliseconds = 15;

struct Bridge {
    std::function<bool()> enabled;
    Ref<VibrationBehaviour> vb;
};

Vibrator& ReadyVibrator() {
    Vibration::Init();
    return Global<Vibrator>();
}

bool PatternsEnabled() {
    const auto& enabled = Global<Bridge>().enabled;
    // Calling an empty `std::function` throws, so an unset test counts as no.
    return enabled && enabled();
}

}  // namespace

void Vibration::Init() {
    // Makes repeated calls harmless, so there is one helper and one countdown.
    if (Global<Bridge>().vb) return;
    Log::Error("安卓currentActivity:{}", Global<Device>().appIdentifier);
    const auto object = SceneObject::Create("VibrationBehaviour");
    Global<SceneManager>().KeepAcrossScenes(*object);
    Global<Bridge>().vb = object->Add<VibrationBehaviour>();
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    ReadyVibrator().Vibrate(milliseconds);
}

void Vibration::Vibrate() {
    Log::Error("安卓Vibrate");
    Vibrator& vibrator = ReadyVibrator();
    Log::Error("安卓vonrator:{}", Global<Device>().model);
    vibrator.Vibrate(tickMilliseconds);
}

void Vibration::VibrateDelay(int delayFrame) {
    // The list lives on the helper, which must exist before anything is added.
    Init();
    Global<Bridge>().vb->countList.push_back(delayFrame);
}

void Vibration::SetEnabled(std::function<bool()> enabled) {
    Global<Bridge>().enabled = std::move(enabled);
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (PatternsEnabled()) ReadyVibrator().VibratePattern(pattern, repeat);
}

void Vibration::Cancel() {
    if (PatternsEnabled()) ReadyVibrator().Cancel();
}

void VibrationBehaviour::Start() {
    StartCoroutine(CountDown());
}

Task VibrationBehaviour::CountDown() {
    for (;;) {
        co_await WaitEndOfFrame{};
        for (int& frames : countList) --frames;
        // Counts that run out in the same frame share one tick. A count of 3 goes to 2, 1 and 0,
        // and is then removed.
        if (std::erase_if(countList, [](int frames) { return frames <= 0; }) > 0) Vibration::Vibrate(tickMilliseconds);
    }
}

}  // namespace hm
