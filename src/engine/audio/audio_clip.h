#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_decoder.h"

namespace hm {

/// A sound that sources can play. Its samples never change, so any thread may make or read a clip.
class AudioClip {
public:
    /// Gives the content of a file, the same each time and on any thread.
    using Content = std::function<std::shared_ptr<const std::string>()>;

    /// Decodes a whole file and names the clip after it. Throws `AudioError`.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    /// Decodes the whole content of a file. Throws `AudioError`.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::string bytes);
    /// Keeps the content of a file compressed, to be decoded as it plays. Throws `AudioError`.
    static std::shared_ptr<AudioClip> Stream(std::string name, std::string bytes);
    /// The same for a file that stays as it is, whose content is then in memory only while a reader needs it. The file
    /// is opened at once and kept open, so that a file renamed into its place, or its deletion, leaves the clip its
    /// own.
    static std::shared_ptr<AudioClip> StreamFile(const std::filesystem::path& file);

    AudioClip(std::string clipName, DecodedAudio audio);
    AudioClip(std::string clipName, Content compressed);

    std::string name;

    /// In seconds.
    float Length() const { return static_cast<float>(format_.Seconds()); }
    /// Per channel.
    int Samples() const { return static_cast<int>(format_.frames); }
    int Channels() const { return format_.channels; }
    int Frequency() const { return format_.frequency; }

    /// Copies interleaved samples, starting `offsetSamples` frames in. What lies beyond the end is silence.
    void GetData(std::span<float> samples, int offsetSamples) const;

    /// All the samples: shared with the clip, unless it is compressed and they have to be decoded now.
    std::shared_ptr<const DecodedAudio> Decoded() const;

    /// A reader of its own, at the start of the sound. It stays valid when the clip is gone.
    std::unique_ptr<AudioDecoder> OpenReader() const;

    /// The compressed bytes that a reader decodes, as the clip would stream them now; null for a decoded clip. For
    /// tests that judge which copy of a file a clip plays.
    std::shared_ptr<const std::string> StreamedBytes() const { return compressed_ ? compressed_() : nullptr; }

private:
    AudioFormat format_;
    std::shared_ptr<const DecodedAudio> decoded_;
    Content compressed_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace hm
