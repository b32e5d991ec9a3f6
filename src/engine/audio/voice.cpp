/*
 * Resamples a clip to the mixer's rate and works out which part of it is being heard. On the audio
 * thread, Render draws decoded pieces through a window of four frames, interpolates between the
 * middle two and publishes how far it got. On the main thread, Follow takes off what is mixed but
 * not yet heard. After construction the two sides share only atomics and the constant format.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace hm {
namespace {

constexpr std::size_t framesPerPiece = 1024;
/// The window looks this many frames ahead of the play position, that one included.
constexpr int lookAheadFrames = 3;
/// A change of volume is spread over up to 3 ms, since a step would click.
constexpr float maxGainStep = 1.0f / 128;

/// Channels beyond the first two are shared between the sides.
glm::vec2 ToStereo(std::span<const float> frame) {
    if (frame.size() == 1) return glm::vec2(frame[0]);
    glm::vec2 sum(frame[0], frame[1]);
    for (const float sample : frame.subspan(2)) sum += 0.5f * sample;
    // Stereo is divided by 1 and stays as it is; six channels are divided by about 1.73.
    return sum / std::sqrt(0.5f * static_cast<float>(frame.size()));
}

}  // namespace

Voice::Voice(const AudioClip& clip, std::int64_t startFrame, double delaySeconds)
    : format_{clip.Frequency(), clip.Channels(), clip.Samples()},
      reader_(clip.OpenReader()),
      piece_(framesPerPiece * format_.channels),
      clipFrame_(startFrame),
      delayFrames_(std::llround(std::max(delaySeconds, 0.0) * mixerFrequency)),
      publishedClipFrame_(static_cast<double>(startFrame)),
      heardClipFrame_(static_cast<double>(startFrame)) {
    if (startFrame > 0) reader_->Seek(startFrame);
    // A decoder sets itself up on its first read, which therefore must not be the audio thread's.
    pieceFrames_ = reader_->Read(piece_);
}

bool Voice::Render(std::span<float> output, std::int64_t mixerFrame, bool mixerPaused) {
    const bool stopping = stopped;
    // A pause holds the delay as well, and a voice stopped during it ends at once, without a fade.
    if (paused || mixerPaused) return !stopping;
    if (!primed_) {
        if (stopping) return false;
        // Three shifts leave the window as silence, first, second and third frame, so the play
        // position starts on the first.
        for (int i = 0; i < lookAheadFrames; ++i) ShiftWindow();
        gain_ = volume;
        primed_ = true;
    }

    const std::int64_t frames = std::ssize(output) / 2;
    const float targetGain = stopping ? 0 : volume.load();
    const double step = ClipFramesPerMixerFrame();
    // A delay can end inside a buffer: with 700 frames left and buffers of 512, the second buffer
    // starts sounding at its frame 188.
    std::int64_t frame = std::min(delayFrames_, frames);
    delayFrames_ -= frame;
    for (; frame < frames && framesPastEnd_ < lookAheadFrames; ++frame) {
        // Going from 1 to 0 takes 128 frames. A stopped voice has only the rest of this buffer for
        // it, since Render then returns false.
        gain_ += std::clamp(targetGain - gain_, -maxGainStep, maxGainStep);
        const glm::vec2 value = Interpolate() * gain_;
        output[2 * frame] += value.x;
        output[2 * frame + 1] += value.y;
        for (fraction_ += step; fraction_ >= 1; fraction_ -= 1) {
            ShiftWindow();
            ++clipFrame_;
        }
    }

    Publish({static_cast<double>(mixerFrame + frame), static_cast<double>(clipFrame_) + fraction_});
    // Set after Publish, so that a Follow that sees it also gets the last progress.
    ranOut_ = framesPastEnd_ >= lookAheadFrames;
    return !stopping && !ranOut_;
}

void Voice::Follow(double heardMixerFrame) {
    const bool ranOut = ranOut_;  // Read first, so that the progress below is the final one.
    const Progress progress = Published();
    const double unheard = std::max(progress.mixerFrame - heardMixerFrame, 0.0);
    // With 124 frames unheard and a step of 0.5, the position lies 62 clip frames back. The
    // maximum keeps it from moving backwards when the pitch or the clock estimate changes.
    heardClipFrame_ = std::max(heardClipFrame_, progress.clipFrame - unheard * ClipFramesPerMixerFrame());
    finished_ = ranOut && unheard == 0;
}

double Voice::Position() const {
    return format_.frames > 0 ? std::fmod(heardClipFrame_, static_cast<double>(format_.frames)) : 0;
}

double Voice::ClipFramesPerMixerFrame() const {
    return static_cast<double>(pitch) * format_.frequency / mixerFrequency;
}

glm::vec2 Voice::Interpolate() const {
    const auto& [a, b, c, d] = window_;
    if (fraction_ == 0) return b;
    // A Catmull-Rom curve through the four frames.
    const auto t = static_cast<float>(fraction_);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

void Voice::ShiftWindow() {
    std::shift_left(window_.begin(), window_.end(), 1);
    // Once past the end, a voice stays there, even if loop is set afterwards.
    if (framesPastEnd_ == 0 && (nextInPiece_ < pieceFrames_ || Refill())) {
        window_.back() = ToStereo(std::span(piece_).subspan(nextInPiece_++ * format_.channels, format_.channels));
    } else {
        window_.back() = glm::vec2(0);
        ++framesPastEnd_;
    }
}

bool Voice::Refill() {
    nextInPiece_ = 0;
    pieceFrames_ = reader_->Read(piece_);
    // An empty clip gives nothing after the rewind either, so a looping voice ends instead of
    // spinning.
    if (pieceFrames_ == 0 && loop) {
        reader_->Seek(0);
        pieceFrames_ = reader_->Read(piece_);
    }
    return pieceFrames_ > 0;
}

void Voice::Publish(Progress progress) {
    // With a single writer, a reader that finds the version odd or changed knows that the pair may
    // be mixed, and tries again.
    ++version_;
    publishedMixerFrame_ = progress.mixerFrame;
    publishedClipFrame_ = progress.clipFrame;
    ++version_;
}

Voice::Progress Voice::Published() const {
    while (true) {
        const unsigned version = version_;
        const Progress progress{publishedMixerFrame_, publishedClipFrame_};
        if (version % 2 == 0 && version == version_) return progress;
    }
}

}  // namespace hm
