#pragma once

#include <map>
#include <string>

#include "content/audio/sound_effect_type.h"
#include "engine/audio/audio_source.h"
#include "framework/singletons/mono_singleton.h"

namespace hm {

/// Plays the named effects on one source, so that a new one cuts off the one before.
class SoundEffectManager final : public MonoSingleton<SoundEffectManager> {
public:
    /// One is added when the scene gives none.
    Ref<AudioSource> audioSource;
    /// By clip name; empty until the component starts.
    std::map<std::string, AudioClipPtr> soundEffectCliplipDic;

    void Init() override;
    void Start() override;

    /// A missing clip replays the last one.
    void PlaySoundEffect(SoundEffectType type);

    /// Every clip in a resource folder, by name.
    static std::map<std::string, AudioClipPtr> GetAudioClip(const std::string& directoryName);
};

}  // namespace hm
