/*
 * Makes sine tones in memory and writes interleaved samples to disk through libsndfile.
 */
#include "support/audio_files.h"

#include <cmath>
#include <map>
#include <numbers>

#include <sndfile.h>

namespace hm {

DecodedAudio Tone(double seconds, int frequency, int channels, double hertz) {
    DecodedAudio audio{{frequency, channels, std::llround(seconds * frequency)}, {}};
    for (int frame = 0; frame < audio.format.frames; ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * frame / frequency;
        // Adds one equal value per channel for each frame, which interleaves the channels.
        audio.samples.insert(audio.samples.end(), channels, static_cast<float>(0.5 * std::sin(phase)));
    }
    return audio;
}

void WriteAudioFile(const std::filesystem::path& file, const DecodedAudio& audio) {
    const std::map<std::string, int> formats{
        {".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
        {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
        {".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
    };
    const int channels = audio.format.channels;
    // The extension has to match exactly, in lower case; another one makes at() throw
    // std::out_of_range before a folder or file is created.
    SF_INFO info{.samplerate = audio.format.frequency, .channels = channels, .format = formats.at(file.extension())};
    std::filesystem::create_directories(file.parent_path());
    // The deleter runs sf_close at the end, which finishes the file; it is not called when opening
    // failed.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> writer(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
    if (!writer) throw std::runtime_error(sf_strerror(nullptr));

    // The Vorbis encoder keeps each piece on the stack, so it cannot be given a whole song.
    const std::size_t piece = std::size_t{4096} * channels;
    for (std::size_t done = 0; done < audio.samples.size(); done += piece) {
        // Pieces hold whole frames, as sf_write_float requires: 10000 stereo frames are 20000
        // samples, written as 8192, 8192 and 3616.
        const auto count = static_cast<sf_count_t>(std::min(piece, audio.samples.size() - done));
        sf_write_float(writer.get(), &audio.samples[done], count);
    }
}

}  // namespace hm
