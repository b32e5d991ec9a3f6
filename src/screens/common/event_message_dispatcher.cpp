/*
 * Answers a tap on its object with the click sound, then sends the text form of its message type
 * through GlobalFunc.
 */
#include "screens/common/event_message_dispatcher.h"

#include "content/audio/sound_effect_manager.h"

namespace hm {

void EventMessageDispatcher::OnPointerClick(const PointerEventData& /*event*/) {
    if (DEBUG) Log::Error("On Pointer Click {}", Object().Name());
    SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::click);
    GlobalFunc::SendMessage(ToString(messageType));
}

}  // namespace hm
