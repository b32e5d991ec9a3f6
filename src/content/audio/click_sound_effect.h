#pragma once

#include "content/audio/sound_effect_type.h"
#include "engine/scene/component.h"

namespace hm {

/// Plays a named effect whenever the button on its object is clicked.
class ClickSoundEffect final : public Component {
public:
    SoundEffectType type = SoundEffectType::click;

    void Start() override;
};

}  // namespace hm
