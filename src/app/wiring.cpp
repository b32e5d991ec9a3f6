#include "app/wiring.h"

#include "content/audio/sound_manager.h"
#include "data/data_signals.h"

namespace hm {
namespace {

void WireSound() {
    DataSignals::Instance().BuyForVideoPressed.ConnectForever(
        [] { SoundManager::Instance()->Play(SoundManager::Sound::buttonDown); });
}

}  // namespace

void WireFloors() {
    WireSound();
}

}  // namespace hm
