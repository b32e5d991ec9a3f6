/*
 * Decodes through libsndfile, which pulls its bytes from a ByteStream by way of callbacks. Opening
 * reads the format; when the length is unknown, the file is decoded once to count its frames and
 * then opened afresh. A failed seek makes reads return nothing until a later seek succeeds.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

#include <sndfile.h>

#include "engine/audio/decoders.h"

namespace hm {
namespace {

ByteStream& StreamOf(void* user) {
    return *static_cast<ByteStream*>(user);
}

/// Decodes everything but MP3.
class SoundFileDecoder final : public AudioDecoder {
public:
    explicit SoundFileDecoder(std::unique_ptr<ByteStream> stream) : stream_(std::move(stream)) {
        const SF_INFO info = OpenFile();
        format_ = {info.samplerate, info.channels, info.frames};
        if (info.frames == SF_COUNT_MAX) CountFrames();
    }

    std::size_t Read(std::span<float> samples) override {
        if (pastEnd_) return 0;
        // Asks for whole frames only: 4096 samples at 3 channels make 1365 frames, and the last
        // sample is left untouched.
        const sf_count_t frames = std::max<sf_count_t>(
            sf_readf_float(file_.get(), samples.data(), std::ssize(samples) / format_.channels), 0);
        // A file of floats can hold anything.
        for (float& sample : samples.first(frames * format_.channels)) {
            if (!std::isfinite(sample)) sample = 0;
        }
        return frames;
    }

    void Seek(std::int64_t frame) override { pastEnd_ = sf_seek(file_.get(), frame, SEEK_SET) < 0; }

private:
    SF_INFO OpenFile() {
        SF_VIRTUAL_IO io{
            .get_filelen = [](void* user) { return StreamOf(user).Size(); },
            .seek = [](sf_count_t offset, int whence, void* user) { return StreamOf(user).Seek(offset, whence); },
            .read = [](void* buffer, sf_count_t count, void* user) { return StreamOf(user).Read(buffer, count); },
            .write = nullptr,
            .tell = [](void* user) { return StreamOf(user).Position(); },
        };
        // The library keeps the state of the last open in variables that all threads share.
        static std::mutex opening;
        const std::scoped_lock lock(opening);
        file_.reset();
        stream_->Seek(0, SEEK_SET);
        SF_INFO info{};
        file_.reset(sf_open_virtual(&io, SFM_READ, &info, stream_.get()));
        // Without a handle, sf_strerror reports the library's shared last error, so this has to
        // run while the lock is held.
        if (!file_) throw AudioError(sf_strerror(nullptr));
        return info;
    }

    /// For a file that does not know its length, such as an Ogg file without its last page.
    void CountFrames() {
        std::vector<float> piece(std::size_t{4096} * format_.channels);
        format_.frames = 0;
        while (const std::size_t frames = Read(piece)) format_.frames += static_cast<std::int64_t>(frames);
        // Counting has used up the stream, so a new open brings it back to the first frame. The
        // returned info is dropped and the counted length stays.
        OpenFile();
    }

    std::unique_ptr<ByteStream> stream_;
    // Declared after the stream, so that it is closed while the stream still exists.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file_{nullptr, sf_close};
    bool pastEnd_ = false;
};

}  // namespace

std::unique_ptr<AudioDecoder> OpenSoundFileDecoder(std::unique_ptr<ByteStream> stream) {
    return std::make_unique<SoundFileDecoder>(std::move(stream));
}

}  // namespace hm
