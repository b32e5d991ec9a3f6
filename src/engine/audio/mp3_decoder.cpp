#include <cstdio>

#include <mpg123.h>

#include "engine/audio/decoders.h"

namespace hm {
namespace {

class Mp3Decoder final : public AudioDecoder {
public:
    explicit Mp3Decoder(std::unique_ptr<ByteStream> stream) : stream_(std::move(stream)) {
        if (!handle_) throw AudioError("The MP3 decoder is not available");
        mpg123_handle* handle = handle_.get();
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_SKIP_ID3V2, 0);
        // After a jump, the frames before the target must be decoded too: later ones keep some of their bits there.
        mpg123_param(handle, MPG123_PREFRAMES, 10, 0);
        mpg123_replace_reader_handle(handle, ReadBytes, SeekBytes, nullptr);

        long frequency = 0;
        int encoding = 0;
        // Only a scan of the frame headers gives the length of a variable-rate file that does not declare it.
        if (mpg123_open_handle(handle, stream_.get()) != MPG123_OK || mpg123_scan(handle) != MPG123_OK ||
            mpg123_getformat(handle, &frequency, &format_.channels, &encoding) != MPG123_OK ||
            encoding != MPG123_ENC_FLOAT_32 || mpg123_length(handle) <= 0) {
            throw AudioError("Not an MP3, Ogg, FLAC or WAV file");
        }
        format_.frequency = static_cast<int>(frequency);
        format_.frames = mpg123_length(handle);

        // A file glued together from several keeps the format of the first.
        mpg123_format_none(handle);
        mpg123_format(handle, frequency, format_.channels, encoding);
    }

    std::size_t Read(std::span<float> samples) override {
        const std::size_t frameBytes = sizeof(float) * format_.channels;
        const std::size_t wanted = samples.size_bytes() / frameBytes * frameBytes;
        auto* bytes = reinterpret_cast<unsigned char*>(samples.data());
        std::size_t filled = 0;
        while (filled < wanted) {
            std::size_t read = 0;
            const int result = mpg123_read(handle_.get(), bytes + filled, wanted - filled, &read);
            filled += read;
            if (result != MPG123_OK && result != MPG123_NEW_FORMAT) break;
        }
        return filled / frameBytes;
    }

    void Seek(std::int64_t frame) override { mpg123_seek(handle_.get(), frame, SEEK_SET); }

private:
    static mpg123_ssize_t ReadBytes(void* stream, void* buffer, std::size_t count) {
        return static_cast<ByteStream*>(stream)->Read(buffer, static_cast<std::int64_t>(count));
    }

    static off_t SeekBytes(void* stream, off_t offset, int whence) {
        return static_cast<ByteStream*>(stream)->Seek(offset, whence);
    }

    std::unique_ptr<ByteStream> stream_;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle_{mpg123_new(nullptr, nullptr), mpg123_delete};
};

}  // namespace

std::unique_ptr<AudioDecoder> OpenMp3Decoder(std::unique_ptr<ByteStream> stream) {
    return std::make_unique<Mp3Decoder>(std::move(stream));
}

}  // namespace hm
