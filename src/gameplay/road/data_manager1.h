#pragma once

#include <map>

#include "engine/spline/spline_container.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

class AudioClip;
class AudioSource;
struct NoteData;

/// The gameplay scene's holder of the road-piece templates and of the run's two audio players.
class DataManager1 final : public Component, public SceneInstance<DataManager1> {
public:
    using Clip = std::shared_ptr<AudioClip>;

    /// The time scale with which the scene starts.
    int TimeScale = 1;
    std::map<std::string, Clip> soundClipDic;
    /// The player of the scene's "SoundEffect" object, found at the start.
    Ref<AudioSource> soundEffectAudioSource;
    /// The song's player.
    Ref<AudioSource> soundAudioSource;
    /// The road pieces of the template folder "Prefabs1", by name.
    std::map<std::string, Ref<SplineContainer>> splineDic;

    /// Gives the song's player its clip.
    void CopyBGSound(Clip clip);
    void PlayGameBGSound();
    void PauseGameBGSound();
    void ContinueGameBGSound();
    /// Starts the sound-effect player.
    void PlaySound();
    /// A playing effect is not cut when the clip stays the same.
    void SetSoundEffect(Clip clip);
    /// The song's player; empty, with an error line, when it is missing.
    Ref<AudioSource> GetCurrentAudioClip() const;

    static Task DelayFuc(float seconds, std::function<void(const std::string&)> action, std::string text);
    static std::vector<NoteData> GetMusicData(const std::string& name);
    /// Gives the song's player a clip of `soundClipDic`.
    void SetGameBGSound(const std::string& name);
    static std::vector<std::string> GetTrackListBySongID(int songId);
    /// Names of random pieces that are long enough for the song at that speed.
    std::vector<std::string> GetTrackListBySongID(int songId, float speed) const;
    static std::vector<std::string> GetJumpTimeListBySongID(int songId);

    void Awake() override;
    void Start() override;
};

}  // namespace hm
