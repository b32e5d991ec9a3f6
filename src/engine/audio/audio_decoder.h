#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

namespace hm {

/// Audio that cannot be read: the file is missing, broken, or of an unknown kind.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The shape of a sound. A frame is one sample of every channel.
struct AudioFormat {
    int frequency = 0;
    int channels = 0;
    std::int64_t frames = 0;

    double Seconds() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0; }
};

/// A whole sound as interleaved samples, nominally from -1 to 1.
struct DecodedAudio {
    AudioFormat format;
    std::vector<float> samples;
};

/// Reads MP3, Ogg, FLAC or WAV piece by piece, recognising the kind from the data.
///
/// A decoder needs no application and shares nothing, so any one thread may use it. Opening decodes no sound, which
/// makes `Open(file)->Format()` the cheap way to learn a length.
class AudioDecoder {
public:
    /// Both throw `AudioError`.
    static std::unique_ptr<AudioDecoder> Open(const std::filesystem::path& file);
    static std::unique_ptr<AudioDecoder> OpenBytes(std::shared_ptr<const std::string> bytes);

    virtual ~AudioDecoder() = default;

    /// A truncated file may end before the length it declares.
    const AudioFormat& Format() const { return format_; }

    /// Fills `samples` with whole interleaved frames and returns their number: fewer than fit only at the end.
    virtual std::size_t Read(std::span<float> samples) = 0;
    virtual void Seek(std::int64_t frame) = 0;

    /// Decodes all that is left; the result's length is what the data really held. A stop request ends it early.
    /// Throws `AudioError` when there was no sound at all.
    DecodedAudio ReadAll(const std::stop_token& stop = {});

protected:
    AudioFormat format_;
};

}  // namespace hm
