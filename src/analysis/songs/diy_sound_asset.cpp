/*
 * Stores the custom clip and writes its length times 1000 as text into a custom song's record.
 */
#include "analysis/songs/diy_sound_asset.h"

#include "engine/format/number_text.h"

namespace hm {

void DIYSoundAsset::SetDIYAudioClip(AudioClipPtr clip) {
    AudioDIY = std::move(clip);
    const SongPtr song = playingSong ? playingSong() : nullptr;
    if (AudioDIY && song && song->diyType > 0) song->SongTime = ToText(AudioDIY->Length() * 1000);
}

}  // namespace hm
