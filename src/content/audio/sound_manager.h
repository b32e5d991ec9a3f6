#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/audio/play_state.h"
#include "engine/audio/audio_source.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

/// Plays the home music and the numbered interface effects, and holds the five sound switches.
class SoundManager final : public Component, public FoundInstance<SoundManager> {
public:
    /// Indexes `sounds`.
    enum class Sound {
        teleportSound,
        crash,
        coin,
        jump,
        buttonDown,
        hiscoreSound,
        crown,
        notification,
        levelUp,
        openChest,
        missionCollect,
        diamondCollect,
        diamondCounter,
        switchShopState,
        shopUnlock,
        spendCoins,
        screenshotButtonSound,
        vendingMachineSnd1,
        vendingMachineSnd2,
    };

    struct SoundParameter {
        std::string fileName;  ///< Under `sfxPath`, without its extension.
        bool loop = false;
        float volume = 1;
    };

    bool music_on = true;
    /// The numbered effects and the registered scene sources.
    bool sfx_on = true;
    bool vibrate_on = true;
    /// The named effects of `SoundEffectManager`.
    bool soundEffect_on = true;
    bool hittingSound_on = true;

    std::string sfxPath = "Audio/Sfx/";
    std::vector<SoundParameter> sounds;
    int sfxBufforClipCount = 10;
    int musicBufforClipCount = 2;

    /// A resource path; empty when there is no music.
    std::string currentPlayedMusicName;

    void Awake() override;

    void Play(Sound sound, bool ignore_sfx_off = false) { Play(sound, 1, 1, ignore_sfx_off); }
    void Play(Sound sound, float volume, bool ignore_sfx_off) { Play(sound, volume, 1, ignore_sfx_off); }
    void Play(Sound sound, float volume, float pitch, bool ignore_sfx_off);
    /// When every source is busy, the one with the shortest clip is taken.
    void PlaySfx(int clipIndex, float volume, float pitch);
    void Stop(Sound sound);

    /// Fetches a song, named by its file or its resource path, and cross-fades to it. The fade gains `fadeLerpFactor`
    /// a second. The song joins in at the position of the one it replaces, whatever the two times say, and loops.
    void PlayMusic(const std::string& fileName, float fadeLerpFactor, float startSecond, float endSecond, bool loop);
    /// The same for a song that has been fetched. It stays silent during a run.
    void CrossfadeMusic(const std::string& fileName, float fadeLerpFactor, float startSecond, float endSecond,
                        bool loop);
    /// Starts the music source of that index.
    void PlayMusic(int music);
    /// Switches to a fetched song without a fade.
    void PlayMusic(const std::string& fileName, bool loop, float volume);
    void StopMusic();
    void PauseMusic();
    void UnpauseMusic();

    /// By resource path.
    PlayState GetPlayState(const std::string& fileName) const;
    /// From 0 to 1, by the song's bare name.
    float GetLoadProgress(const std::string& fileName) const;
    const std::vector<std::string>& GetLoadingList() const { return loadingList_; }

    void SwitchSfxState();
    void SwitchMusicState();
    void SwitchVibrateState() { vibrate_on = !vibrate_on; }
    void SwitchSoundEffectState() { soundEffect_on = !soundEffect_on; }
    void SwitchHittingSoundState() { hittingSound_on = !hittingSound_on; }

    /// Registered sources follow the effects switch.
    void RegisterSceneAudioSource(Ref<AudioSource> source) { sceneAudioSources_.push_back(std::move(source)); }
    void UnRegisterSceneAudioSource(const Ref<AudioSource>& source) { std::erase(sceneAudioSources_, source); }
    /// Plays those that loop.
    void PlaySceneAudioSources();
    void StopSceneAudioSources();

private:
    static constexpr int noSource = -1;

    bool IsWanted(const std::string& path) const { return music_on && path != currentPlayedMusicName; }
    Task Fade(int target, float speed);
    void SilenceMusic();

    std::vector<AudioClipPtr> sfxClips_;
    std::vector<Ref<AudioSource>> sfxSources_;
    std::vector<Ref<AudioSource>> musicSources_;
    std::vector<Ref<AudioSource>> sceneAudioSources_;

    int currentPlayedMusicIndex_ = noSource;
    int currentCrossfateMusicId_ = noSource;
    PlayState currentMusicPlayState_ = PlayState::stop;
    Coroutine fade_;
    std::vector<std::string> loadingList_;
    std::map<std::string, float> currentLoadProgress_;
};

}  // namespace hm
