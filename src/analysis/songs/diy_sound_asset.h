#pragma once

#include <functional>

#include "data/songs/song_level_data.h"
#include "engine/audio/audio_clip.h"
#include "framework/singletons/singleton.h"

namespace hm {

/// Holds the clip of the custom song being played.
class DIYSoundAsset : public Singleton<DIYSoundAsset> {
public:
    AudioClipPtr AudioDIY;
    /// Set by the level loader: the record of the song being played or played last, if there is one.
    std::function<SongPtr()> playingSong;

    /// Also gives the clip's length to the playing record, if that is a custom song's.
    void SetDIYAudioClip(AudioClipPtr clip);
    const AudioClipPtr& LoadDIY() const { return AudioDIY; }
};

}  // namespace hm
