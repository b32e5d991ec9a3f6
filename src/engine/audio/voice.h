#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"

namespace hm {

/// The mixer's output is interleaved stereo at this rate.
constexpr int mixerFrequency = 44'100;

/// One playing of a clip, shared by the main thread and the audio thread. All it needs is allocated at construction.
class Voice {
public:
    Voice(const AudioClip& clip, std::int64_t startFrame, double delaySeconds);

    // Set by the main thread at any time.
    std::atomic<float> volume = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;

    /// Audio thread: adds to `output`, which starts at the mixer's frame `mixerFrame`. False once the voice is over.
    bool Render(std::span<float> output, std::int64_t mixerFrame, bool mixerPaused);

    /// Main thread: moves the position on to what is heard at that frame of the mixer.
    void Follow(double heardMixerFrame);
    /// In frames of the clip. It only ever falls when a loop starts over.
    double Position() const;
    /// Whether the end has been heard.
    bool Finished() const { return finished_; }

private:
    /// Where the audio thread has got to: it reached `clipFrame`, counted across loops, at `mixerFrame`.
    struct Progress {
        double mixerFrame;
        double clipFrame;
    };

    double ClipFramesPerMixerFrame() const;
    glm::vec2 Interpolate() const;
    void ShiftWindow();
    bool Refill();
    void Publish(Progress progress);
    Progress Published() const;

    const AudioFormat format_;

    // The audio thread's.
    std::unique_ptr<AudioDecoder> reader_;
    std::vector<float> piece_;
    std::size_t pieceFrames_ = 0;
    std::size_t nextInPiece_ = 0;
    /// The frames around the play position, which lies `fraction_` past the second of them.
    std::array<glm::vec2, 4> window_{};
    double fraction_ = 0;
    std::int64_t clipFrame_;
    std::int64_t delayFrames_;
    int framesPastEnd_ = 0;
    bool primed_ = false;
    float gain_ = 0;

    // From the audio thread to the main thread. The version is odd while the pair is being written.
    std::atomic<unsigned> version_ = 0;
    std::atomic<double> publishedMixerFrame_ = 0;
    std::atomic<double> publishedClipFrame_;
    std::atomic<bool> ranOut_ = false;

    // The main thread's.
    double heardClipFrame_;
    bool finished_ = false;
};

}  // namespace hm
