/*
 * Plays short effects on one pool of sources and music on another. `PlayMusic` with a fade
 * requests the song, and once it is loaded `CrossfadeMusic` picks the next source and `Fade`
 * shifts the volume frame by frame. `currentPlayedMusicIndex_` tells which source is heard and
 * `loadingList_` which songs are on their way; `GetPlayState` answers from that list and the
 * current song's name. The `PlayMusic` that takes a volume switches at once, without a fade.
 */
#include "content/audio/sound_manager.h"

#include <algorithm>

#include "content/audio/built_in_clips.h"
#include "content/audio/music_context.h"
#include "content/localisation/failure_toast.h"
#include "content/resources/resource_manager.h"
#include "data/constants/const.h"
#include "engine/core/time.h"

namespace hm {
namespace {

constexpr float toastSeconds = 2;
constexpr double silenceBeforeMusicSeconds = 0.1;

// A name that ends in .mp3 counts as a complete path and comes back unchanged, so it can pass
// through here twice, as it does from `PlayMusic` to `CrossfadeMusic`.
std::string SongPathOf(const std::string& fileName) {
    return fileName.ends_with(".mp3") ? fileName : Const::GetSongPath(fileName);
}

float ClipLength(const Ref<AudioSource>& source) {
    return source->Clip()->Length();
}

void ReportMissingSong(const std::string& path) {
    Log::Error("[SoundManager] Tips Not Find The Sound {}", path);
    if (!Global<MusicContext>().IsEnteringGame()) ShowFailureToast("net_connection_failed", toastSeconds);
}

}  // namespace

void SoundManager::Awake() {
    for (int i = 0; i < sfxBufforClipCount; ++i) sfxSources_.push_back(Object().Add<AudioSource>());
    for (int i = 0; i < musicBufforClipCount; ++i) musicSources_.push_back(Object().Add<AudioSource>());
    for (const SoundParameter& sound : sounds) {
        // A sound without a file still gets a null entry, so that one index fits both `sounds` and
        // `sfxClips_`.
        sfxClips_.push_back(sound.fileName.empty() ? nullptr : LoadBuiltInClip(sfxPath + sound.fileName));
    }
}

void SoundManager::Play(Sound sound, float volume, float pitch, bool ignore_sfx_off) {
    if (sfx_on || ignore_sfx_off) PlaySfx(static_cast<int>(sound), volume, pitch);
}

void SoundManager::PlaySfx(int clipIndex, float volume, float pitch) {
    const SoundParameter& sound = sounds.at(clipIndex);
    auto chosen = std::ranges::find_if(sfxSources_, [](const auto& source) { return !source->IsPlaying(); });
    // With every source busy, the one with the shortest clip gives way: of clips of 3, 0.5 and 2
    // seconds, the one of 0.5 is cut off.
    if (chosen == sfxSources_.end()) chosen = std::ranges::min_element(sfxSources_, {}, ClipLength);
    if (chosen == sfxSources_.end()) return;

    AudioSource& source = **chosen;
    source.Stop();
    source.SetPitch(pitch);
    source.SetClip(sfxClips_.at(clipIndex));
    // The volumes multiply: 0.5 in the table and 0.8 from the caller give 0.4.
    source.SetVolume(sound.volume * volume);
    source.SetLoop(sound.loop);
    source.Play();
}

void SoundManager::Stop(Sound sound) {
    const AudioClipPtr& clip = sfxClips_.at(static_cast<int>(sound));
    const auto found = std::ranges::find_if(sfxSources_, [&](const auto& source) { return source->Clip() == clip; });
    if (found != sfxSources_.end()) (*found)->Stop();
}

void SoundManager::PlayMusic(const std::string& fileName, float fadeLerpFactor, float startSecond, float endSecond,
                             bool loop) {
    const std::string path = SongPathOf(fileName);
    if (!IsWanted(path)) return;
    // A second request during loading must not list the song twice.
    if (GetPlayState(path) != PlayState::load) loadingList_.push_back(path);

    // Loading may outlast this component, so the callbacks test the reference before they use it.
    const Ref<SoundManager> self = this;
    const auto onLoad = [=](const AudioClipPtr& clip) {
        if (!self) return;
        if (clip) {
            self->CrossfadeMusic(path, fadeLerpFactor, startSecond, endSecond, loop);
            // Progress is filed by the name the loader reports, taken here to be the path's stem:
            // for "songs/a.mp3" the entry "a" is removed.
            self->currentLoadProgress_.erase(std::filesystem::path(path).stem());
            self->currentMusicPlayState_ = PlayState::play;
        } else {
            ReportMissingSong(path);
        }
        // Success and failure both take the song off the list; otherwise `GetPlayState` would go
        // on reporting it as loading.
        std::erase(self->loadingList_, path);
    };
    const auto onProgress = [self](float progress, const std::string& name) {
        if (self) self->currentLoadProgress_[name] = progress;
    };
    ResourceManager::Instance()->LoadAudio(path, onLoad, onProgress);
}

void SoundManager::CrossfadeMusic(const std::string& fileName, float fadeLerpFactor, float /*startSecond*/,
                                  float /*endSecond*/, bool loop) {
    const std::string path = SongPathOf(fileName);
    if (!IsWanted(path)) return;
    // Two fades at once would fight over the volumes.
    fade_.Stop();
    currentPlayedMusicName = path;
    // The sources take turns: with two of them, 1 follows 0 and 0 follows 1.
    currentCrossfateMusicId_ = (currentPlayedMusicIndex_ + 1) % musicBufforClipCount;

    const AudioClipPtr clip = ResourceManager::Instance()->LoadAudio(path);
    if (!clip) return Log::Info("[SoundManager] Can Not Find The Audio {}", path);
    // A song that finishes loading during a run must not start by itself, so no source is touched.
    if (Global<MusicContext>().IsRunInProgress()) return Log::Info("游戏进行中下载好的歌曲不自动播放！");

    AudioSource& target = *musicSources_.at(currentCrossfateMusicId_);
    target.Stop();
    target.SetClip(clip);
    target.SetLoop(loop);
    fade_ = StartCoroutine(Fade(currentCrossfateMusicId_, fadeLerpFactor));
}

// `speed` is the volume gained per second and must be above zero, or the loop never ends: 1 takes
// about one second, 2 half of that.
Task SoundManager::Fade(int target, float speed) {
    const Ref<AudioSource> incoming = musicSources_.at(target);
    Ref<AudioSource> outgoing;
    if (currentPlayedMusicIndex_ == noSource) {
        co_await WaitSeconds{silenceBeforeMusicSeconds};
    } else {
        outgoing = musicSources_.at(currentPlayedMusicIndex_);
        // The incoming source takes up the outgoing one's position, so playback goes on from the
        // same point.
        incoming->SetTimeSamples(outgoing->TimeSamples());
    }
    incoming->SetVolume(0);
    incoming->SetLoop(true);
    incoming->Play();
    // From here on the incoming source counts as the one playing, so a later cross-fade that
    // breaks in will fade this one out.
    currentPlayedMusicIndex_ = target;

    bool aligned = !outgoing;
    for (float factor = 0; factor < 1;) {
        factor += Time::Delta() * speed;
        incoming->SetVolume(factor);
        if (outgoing) outgoing->SetVolume(1 - factor);
        co_await WaitEndOfFrame{};
        // The position is copied once more after the first frame. Without an outgoing source
        // `aligned` starts as true, so the null reference is not used.
        if (!std::exchange(aligned, true)) incoming->SetTimeSamples(outgoing->TimeSamples());
    }
    if (outgoing) outgoing->Stop();
}

void SoundManager::PlayMusic(int music) {
    musicSources_.at(music)->Play();
}

void SoundManager::PlayMusic(const std::string& fileName, bool loop, float volume) {
    const AudioClipPtr clip = ResourceManager::Instance()->LoadAudio(fmt::format("{}/{}", Const::SongPath, fileName));
    // The clip is fetched before anything is stopped, so a missing one leaves the current music
    // playing.
    if (!clip) return Log::Warning("[SoundManager] Audio Clip Can Not Find");

    int playing = noSource;
    for (int i = 0; i < musicBufforClipCount; ++i) {
        if (musicSources_.at(i)->IsPlaying()) playing = i;
    }
    // Read before `SilenceMusic` stops the source; the new clip starts at the same sample.
    const int position = playing == noSource ? 0 : musicSources_[playing]->TimeSamples();
    SilenceMusic();

    currentPlayedMusicIndex_ = (playing + 1) % musicBufforClipCount;
    AudioSource& target = *musicSources_[currentPlayedMusicIndex_];
    target.SetClip(clip);
    target.SetLoop(loop);
    target.SetVolume(volume);
    target.SetTimeSamples(position);
    target.Play();
}

void SoundManager::StopMusic() {
    SilenceMusic();
    // Clearing the name makes `GetPlayState` forget the song; `SilenceMusic` alone keeps it.
    currentPlayedMusicName.clear();
}

void SoundManager::SilenceMusic() {
    fade_.Stop();  // One that is still in its opening silence would start the music after all.
    currentPlayedMusicIndex_ = noSource;
    for (const auto& source : musicSources_) source->Stop();
}

void SoundManager::PauseMusic() {
    if (currentCrossfateMusicId_ != noSource) musicSources_.at(currentCrossfateMusicId_)->Pause();
}

void SoundManager::UnpauseMusic() {
    if (currentCrossfateMusicId_ != noSource) musicSources_.at(currentCrossfateMusicId_)->UnPause();
}

PlayState SoundManager::GetPlayState(const std::string& fileName) const {
    // Loading wins over playing, so a listed song reports `load` even when it is the current one.
    // The name must be the full path, as `PlayMusic` stores it.
    if (std::ranges::find(loadingList_, fileName) != loadingList_.end()) return PlayState::load;
    return fileName == currentPlayedMusicName ? currentMusicPlayState_ : PlayState::stop;
}

float SoundManager::GetLoadProgress(const std::string& fileName) const {
    // The keys are the names the loader reports; a song with no entry, be it not begun or already
    // loaded, gives 0.
    const auto found = currentLoadProgress_.find(fileName);
    return found == currentLoadProgress_.end() ? 0 : found->second;
}

void SoundManager::SwitchSfxState() {
    sfx_on = !sfx_on;
    sfx_on ? PlaySceneAudioSources() : StopSceneAudioSources();
}

void SoundManager::SwitchMusicState() {
    music_on = !music_on;
    if (!music_on) {
        SilenceMusic();
    } else if (currentPlayedMusicIndex_ != noSource) {
        PlayMusic(currentPlayedMusicIndex_);
    }
}

void SoundManager::PlaySceneAudioSources() {
    for (const auto& source : sceneAudioSources_) {
        // Only looping sources are started again, and empty references are passed over.
        if (source && source->Loop()) source->Play();
    }
}

void SoundManager::StopSceneAudioSources() {
    for (const auto& source : sceneAudioSources_) {
        if (source) source->Stop();
    }
}

}  // namespace hm
