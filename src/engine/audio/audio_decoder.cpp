/*
 * Turns audio from a file or from memory into float samples. `ByteStream` keeps the position and
 * the bounds, and leaves only `ReadAt` to the two sources. `OpenStream` picks a decoder by the
 * first bytes and refuses formats beyond the limits, which the later arithmetic on channels relies
 * on. `ReadAll` then calls the decoder's `Read` until it comes up short.
 */
#include "engine/audio/audio_decoder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "engine/audio/decoders.h"

namespace hm {
namespace {

// Buffers grow with the channel count: at 64 channels one piece in `ReadAll` already takes
// 1,048,576 floats.
constexpr int maxChannels = 64;
constexpr int maxFrequency = 768'000;

class MemoryStream final : public ByteStream {
public:
    explicit MemoryStream(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {}

    std::int64_t Size() const override { return std::ssize(*bytes_); }

private:
    std::int64_t ReadAt(std::int64_t position, char* buffer, std::int64_t count) override {
        // `copy` throws for a position past the end, but `ByteStream::Read` returns before it gets
        // that far.
        return static_cast<std::int64_t>(bytes_->copy(buffer, count, position));
    }

    std::shared_ptr<const std::string> bytes_;
};

class FileStream final : public ByteStream {
public:
    explicit FileStream(const std::filesystem::path& path) {
        std::error_code error;
        size_ = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
        // When the size cannot be had, the file stays closed, so the check below covers both
        // failures.
        if (!error) file_.open(path, std::ios::binary);
        if (!file_.is_open()) throw AudioError("Cannot open " + path.string());
    }

    std::int64_t Size() const override { return size_; }

private:
    std::int64_t ReadAt(std::int64_t position, char* buffer, std::int64_t count) override {
        // A read that hit the end leaves the stream in a failed state, in which later reads would
        // give nothing.
        file_.clear();
        if (position != next_) file_.seekg(position);  // Seeking drops the buffer.
        const std::int64_t read = file_.read(buffer, count).gcount();
        next_ = position + read;
        return read;
    }

    std::ifstream file_;
    std::int64_t size_ = 0;
    std::int64_t next_ = 0;
};

/// MP3 has no signature, so it is whatever does not start like one of the other kinds.
bool StartsLikeContainer(ByteStream& stream) {
    // Zeroed, so that a file shorter than this is compared against zeros.
    std::array<unsigned char, 10> head{};
    const auto startsWith = [&](std::string_view text) { return std::equal(text.begin(), text.end(), head.begin()); };

    stream.Read(head.data(), head.size());
    if (startsWith("ID3")) {  // Some taggers put this tag, whose size has seven bits to the byte, before FLAC too.
        // The position is 10 after the read, so size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257 and
        // lead to 267.
        stream.Seek(head[6] << 21 | head[7] << 14 | head[8] << 7 | head[9], SEEK_CUR);
        stream.Read(head.data(), head.size());
    }
    // The decoder has to see the stream from its start, including any tag skipped here.
    stream.Seek(0, SEEK_SET);
    return std::ranges::any_of(std::array{"RIFF", "RIFX", "RF64", "FORM", "OggS", "fLaC"}, startsWith);
}

std::unique_ptr<AudioDecoder> OpenStream(std::unique_ptr<ByteStream> stream) {
    const auto open = StartsLikeContainer(*stream) ? OpenSoundFileDecoder : OpenMp3Decoder;
    auto decoder = open(std::move(stream));
    const AudioFormat& format = decoder->Format();
    if (format.channels < 1 || format.channels > maxChannels || format.frequency < 1 ||
        format.frequency > maxFrequency) {
        throw AudioError("Unsupported sample rate or number of channels");
    }
    return decoder;
}

/// Faulting in the ordinary pages of a whole song takes longer than decoding a WAV file into them, and in a virtual
/// machine ten times as long. The system is free to ignore this hint.
void PreferLargePages([[maybe_unused]] std::vector<float>& samples) {
#ifdef __linux__
    constexpr std::size_t largePageBytes = 2 << 20;
    void* start = samples.data();
    std::size_t bytes = samples.capacity() * sizeof(float);
    // `std::align` moves `start` up to a 2 MiB boundary and takes the skipped part off `bytes`. It
    // returns null when no whole large page fits, so short sounds get no hint.
    if (std::align(largePageBytes, largePageBytes, start, bytes)) madvise(start, bytes, MADV_HUGEPAGE);
#endif
}

}  // namespace

std::int64_t ByteStream::Seek(std::int64_t offset, int whence) {
    const std::int64_t origin = whence == SEEK_CUR ? position_ : whence == SEEK_END ? Size() : 0;
    std::int64_t target = 0;
    // An overflow or a negative target leaves the position alone. A target past the end is
    // accepted, and `Read` returns 0 there.
    if (__builtin_add_overflow(origin, offset, &target) || target < 0) return -1;
    return position_ = target;
}

std::int64_t ByteStream::Read(void* buffer, std::int64_t count) {
    count = std::min(count, Size() - position_);
    if (count <= 0) return 0;
    const std::int64_t read = ReadAt(position_, static_cast<char*>(buffer), count);
    position_ += read;
    return read;
}

std::unique_ptr<AudioDecoder> AudioDecoder::Open(const std::filesystem::path& file) {
    return OpenStream(std::make_unique<FileStream>(file));
}

std::unique_ptr<AudioDecoder> AudioDecoder::OpenBytes(std::shared_ptr<const std::string> bytes) {
    return OpenStream(std::make_unique<MemoryStream>(std::move(bytes)));
}

DecodedAudio AudioDecoder::ReadAll(const std::stop_token& stop) {
    constexpr std::size_t framesPerRead = 16'384;
    // The declared length is the file's own claim, so it is trusted only this far.
    constexpr std::int64_t maxReservedSamples = 32'000'000;

    DecodedAudio audio{format_, {}};
    // Dividing first keeps the product in range: stereo reserves at most 16,000,000 frames, and a
    // negative claim counts as 0. Longer sounds still decode fully, as the vector grows.
    audio.samples.reserve(std::clamp<std::int64_t>(format_.frames, 0, maxReservedSamples / format_.channels) *
                          format_.channels);
    // Has to stand between the reservation and the first insertion, before the samples touch the
    // pages.
    PreferLargePages(audio.samples);
    std::vector<float> piece(framesPerRead * format_.channels);
    while (!stop.stop_requested()) {
        const std::size_t frames = Read(piece);
        audio.samples.insert(audio.samples.end(), piece.begin(), piece.begin() + frames * format_.channels);
        // A sound of exactly 16,384 frames takes a second read, which returns 0 and ends the loop.
        if (frames < framesPerRead) break;
    }
    // A stop before the first piece gives an empty result instead of an error.
    if (audio.samples.empty() && !stop.stop_requested()) throw AudioError("The file holds no sound");
    audio.format.frames = std::ssize(audio.samples) / format_.channels;
    return audio;
}

}  // namespace hm
