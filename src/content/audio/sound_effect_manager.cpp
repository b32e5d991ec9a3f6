/*
 * Loads the effect clips when the component starts and plays them by type through a single audio
 * source. `PlaySoundEffect` finds the clip's name by the type's position, so the name table and
 * the enum must keep the same order.
 */
#include "content/audio/sound_effect_manager.h"

#include <array>

#include "content/audio/built_in_clips.h"
#include "content/audio/sound_manager.h"
#include "engine/scene/scene_object.h"

namespace hm {
namespace {

/// By `SoundEffectType`.
constexpr std::array clipNames{"click", "revive",           "start",       "firework", "cup",     "dead", "trophy",
                               "cheer", "SettlementFailed", "changeColor", "coin1502", "coin1503"};

}  // namespace

void SoundEffectManager::Init() {
    if (!audioSource) audioSource = Object().Add<AudioSource>();
}

void SoundEffectManager::Start() {
    soundEffectCliplipDic = GetAudioClip("SoundEffect");
}

void SoundEffectManager::PlaySoundEffect(SoundEffectType type) {
    // Without a sound manager there is no switch to ask, and the effect plays.
    if (const auto sound = SoundManager::Instance(); sound && !sound->soundEffect_on) return;
    // The bound check keeps a value beyond the table from reading past its end.
    if (const auto index = static_cast<std::size_t>(type); index < clipNames.size()) {
        const auto clip = soundEffectCliplipDic.find(clipNames[index]);
        if (clip != soundEffectCliplipDic.end()) audioSource->SetClip(clip->second);
    }
    audioSource->Play();
}

std::map<std::string, AudioClipPtr> SoundEffectManager::GetAudioClip(const std::string& directoryName) {
    return LoadBuiltInClips(directoryName);
}

}  // namespace hm
