#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_decoder.h"

namespace hm {

/// The bytes of an audio file, on disk or in memory, as the decoding libraries want to see them.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    virtual std::int64_t Size() const = 0;

    std::int64_t Position() const { return position_; }
    /// `whence` is SEEK_SET, SEEK_CUR or SEEK_END. Returns the new position, or -1.
    std::int64_t Seek(std::int64_t offset, int whence);
    /// Returns the number of bytes read.
    std::int64_t Read(void* buffer, std::int64_t count);

private:
    /// The range lies inside the data.
    virtual std::int64_t ReadAt(std::int64_t position, char* buffer, std::int64_t count) = 0;

    std::int64_t position_ = 0;
};

/// Both throw `AudioError`.
std::unique_ptr<AudioDecoder> OpenMp3Decoder(std::unique_ptr<ByteStream> stream);
std::unique_ptr<AudioDecoder> OpenSoundFileDecoder(std::unique_ptr<ByteStream> stream);

}  // namespace hm
