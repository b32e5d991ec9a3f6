/*
 * Holds a sound either as decoded samples or as a function that gives its compressed bytes, and
 * makes readers for both. `Load` and `Decode` do all the decoding up front, while `Stream` and
 * `StreamFile` leave it to each reader. `GetData` and `Decoded` go through `OpenReader` where
 * needed, so callers need not know which kind they have. Readers share the unchanging samples or
 * bytes but keep their own positions.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <fstream>
#include <mutex>

namespace hm {
namespace {

class SampleReader final : public AudioDecoder {
public:
    explicit SampleReader(std::shared_ptr<const DecodedAudio> audio) : audio_(std::move(audio)) {
        format_ = audio_->format;
    }

    std::size_t Read(std::span<float> samples) override {
        // Counts whole frames: room for 5 samples in stereo takes 2 frames, or 1 if only 1 is
        // left, and 0 at the end.
        const std::int64_t frames = std::min(std::ssize(samples) / format_.channels, format_.frames - frame_);
        std::copy_n(audio_->samples.begin() + frame_ * format_.channels, frames * format_.channels, samples.begin());
        frame_ += frames;
        return frames;
    }

    // The clamp keeps `frame_` within the sound, so the frames left in `Read` cannot go negative.
    void Seek(std::int64_t frame) override { frame_ = std::clamp<std::int64_t>(frame, 0, format_.frames); }

private:
    std::shared_ptr<const DecodedAudio> audio_;
    std::int64_t frame_ = 0;
};

/// The content of a file, shared by those who need it at the same time. The file is opened at once and read through
/// that opening ever after, so that a file renamed into its place or a deletion leaves the clip the file that it was
/// made from.
class FileContent {
public:
    explicit FileContent(std::filesystem::path file) : file_(std::move(file)), stream_(file_, std::ios::binary) {}

    std::shared_ptr<const std::string> Get() {
        const std::lock_guard lock(mutex_);
        // While some reader still holds the content, others share it; after the last one lets go,
        // the file is read again.
        if (auto held = held_.lock()) return held;

        auto bytes = ReadWhole();
        if (!bytes) throw AudioError("Cannot read " + file_.string());
        const std::size_t digest = std::hash<std::string>()(*bytes);
        // The first read sets the digest and later ones must match it, because the clip took its
        // format from the first content.
        if (digest_.value_or(digest) != digest) throw AudioError(file_.string() + " has changed");
        digest_ = digest;
        auto content = std::make_shared<const std::string>(std::move(*bytes));
        held_ = content;
        return content;
    }

private:
    std::optional<std::string> ReadWhole() {
        if (!stream_.is_open()) return std::nullopt;
        // A failure left over from an earlier read would make the seek fail as well.
        stream_.clear();
        const std::streamoff size = stream_.seekg(0, std::ios::end).tellg();
        if (size < 0) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        if (!stream_.seekg(0).read(bytes.data(), size)) return std::nullopt;
        return bytes;
    }

    // Declared before `stream_`, whose initialiser opens this path.
    const std::filesystem::path file_;
    std::ifstream stream_;
    std::mutex mutex_;
    std::weak_ptr<const std::string> held_;
    std::optional<std::size_t> digest_;
};

}  // namespace

AudioClipPtr AudioClip::Load(const std::filesystem::path& file) {
    return std::make_shared<AudioClip>(file.stem().string(), AudioDecoder::Open(file)->ReadAll());
}

AudioClipPtr AudioClip::Decode(std::string name, std::string bytes) {
    const auto decoder = AudioDecoder::OpenBytes(std::make_shared<const std::string>(std::move(bytes)));
    return std::make_shared<AudioClip>(std::move(name), decoder->ReadAll());
}

AudioClipPtr AudioClip::Stream(std::string name, std::string bytes) {
    const auto content = std::make_shared<const std::string>(std::move(bytes));
    return std::make_shared<AudioClip>(std::move(name), [content] { return content; });
}

AudioClipPtr AudioClip::StreamFile(const std::filesystem::path& file) {
    const auto content = std::make_shared<FileContent>(file);
    return std::make_shared<AudioClip>(file.stem().string(), [content] { return content->Get(); });
}

AudioClip::AudioClip(std::string clipName, DecodedAudio audio) : name(std::move(clipName)) {
    if (audio.format.channels < 1 || audio.format.frequency < 1) throw AudioError("A clip needs a rate and channels");
    // The count comes from the samples, whatever the caller declared: 7 samples in stereo make 3
    // frames.
    audio.format.frames = std::ssize(audio.samples) / audio.format.channels;
    format_ = audio.format;
    decoded_ = std::make_shared<const DecodedAudio>(std::move(audio));
}

AudioClip::AudioClip(std::string clipName, Content compressed)
    : name(std::move(clipName)), compressed_(std::move(compressed)) {
    // Opens a decoder just to learn the format, so content that cannot be opened throws here and
    // not at the first playback.
    format_ = AudioDecoder::OpenBytes(compressed_())->Format();
}

void AudioClip::GetData(std::span<float> samples, int offsetSamples) const {
    const auto reader = OpenReader();
    if (offsetSamples > 0) reader->Seek(offsetSamples);
    // `Read` returns frames, hence the product: 3 stereo frames read into 10 samples fill 6, and
    // the last 4 become silence.
    std::ranges::fill(samples.subspan(reader->Read(samples) * format_.channels), 0.0f);
}

std::shared_ptr<const DecodedAudio> AudioClip::Decoded() const {
    if (decoded_) return decoded_;
    // Sized by the declared length, so a sound whose data ends early is padded with silence by
    // `GetData`.
    DecodedAudio audio{format_, std::vector<float>(format_.frames * format_.channels)};
    GetData(audio.samples, 0);
    return std::make_shared<const DecodedAudio>(std::move(audio));
}

std::unique_ptr<AudioDecoder> AudioClip::OpenReader() const {
    if (compressed_) return AudioDecoder::OpenBytes(compressed_());
    return std::make_unique<SampleReader>(decoded_);
}

}  // namespace hm
