#pragma once

#include "content/audio/sound_effect_manager.h"
#include "content/audio/sound_effect_type.h"

namespace hm {

/// The sound of a tap on a button.
inline void PlayClick() {
    SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::click);
}

}  // namespace hm
