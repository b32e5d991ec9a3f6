#pragma once

#include <filesystem>

#include "engine/audio/audio_decoder.h"

namespace hm {

/// A sine wave at half of full scale, the same on every channel.
DecodedAudio Tone(double seconds, int frequency = 44'100, int channels = 2, double hertz = 440);

/// Writes a file of the kind that its extension names: ".mp3", ".ogg", ".flac" or ".wav".
void WriteAudioFile(const std::filesystem::path& file, const DecodedAudio& audio);

}  // namespace hm
