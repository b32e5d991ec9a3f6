/*
 * Connects to its object's button at start, so there must be one, and reads `type` at each click.
 */
#include "content/audio/click_sound_effect.h"

#include "content/audio/sound_effect_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"

namespace hm {

void ClickSoundEffect::Start() {
    Object().Get<Button>()->onClick.Connect(this, [this] { SoundEffectManager::Instance()->PlaySoundEffect(type); });
}

}  // namespace hm
