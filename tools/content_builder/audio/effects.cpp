/*
 * Measures and shapes whole pieces of audio, frame by frame. Filters and delays live only within a
 * call, so nothing carries over to the next one. Loudness and Reverberate leave their input as it
 * is; the others change it in place.
 */
#include "audio/effects.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <glm/geometric.hpp>

namespace hm::builder {
namespace {

/// A fixed delay.
class Delay {
public:
    // A ring buffer in which the next slot to write holds the oldest sample, so Oldest must be
    // read before Push overwrites it.
    explicit Delay(size_t frames) : samples_(frames) {}

    float Oldest() const { return samples_[next_]; }
    void Push(float sample) {
        samples_[next_] = sample;
        if (++next_ == samples_.size()) next_ = 0;
    }

private:
    std::vector<float> samples_;
    size_t next_ = 0;
};

}  // namespace

float Loudness(const Audio& audio) {
    // 17640 frames, or 0.4 s.
    constexpr size_t blockFrames = sampleRateHz * 2 / 5;
    constexpr double restShare = 0.03;  // Of the loudest block's power.
    Filter rumble(50), presence(1500);
    std::vector<double> powers(audio.size() / blockFrames + 1);
    for (size_t i = 0; i < audio.size(); ++i) {
        const Frame body = rumble.HighPass(audio[i]);
        const Frame highs = presence.HighPass(body);
        powers[i / blockFrames] += (glm::dot(body, body) + 1.5 * glm::dot(highs, highs)) / blockFrames;
    }
    // Blocks below 3% of the loudest one's power, about 15 dB down, count as rests and leave the
    // mean. In silence the gate stays at practically zero and the small constant below keeps the
    // logarithm finite, near -120 dB.
    const double gate = restShare * std::ranges::max(powers);
    std::erase_if(powers, [&](double power) { return power < gate; });
    return static_cast<float>(10 * std::log10(std::reduce(powers.begin(), powers.end()) / powers.size() + 1e-12));
}

void SetLoudness(Audio& audio, float decibels) {
    // One step is enough, as the gate moves with the level: from -20 to -14 dB the gain is about
    // 2.
    Amplify(audio, FromDecibels(decibels - Loudness(audio)));
}

void CutLows(Audio& audio, float hertz) {
    Filter filter(hertz);
    for (Frame& frame : audio) frame = filter.HighPass(frame);
}

void Echo(Audio& audio, double delaySeconds, float level) {
    constexpr float feedback = 0.5f;
    Delay left(FrameCount(delaySeconds)), right(FrameCount(delaySeconds));
    Filter dull(3000);
    for (Frame& frame : audio) {
        const Frame repeat = dull.LowPass({left.Oldest(), right.Oldest()});
        // Only the left delay takes the input, and each side feeds the other. Before the filter
        // dulls them, repeats come left at 1, right at 0.5, left at 0.25.
        left.Push((frame.x + frame.y) / 2 + feedback * repeat.y);
        right.Push(feedback * repeat.x);
        frame += level * repeat;
    }
}

void Duck(Audio& audio, std::span<const double> times, float depth, double recoverySeconds) {
    const size_t dip = FrameCount(0.006);
    const size_t recovery = FrameCount(recoverySeconds);
    for (double time : times) {
        const size_t start = FrameCount(time);
        for (size_t i = 0; i < recovery && start + i < audio.size(); ++i) {
            const float progress = static_cast<float>(i) / recovery;
            const float down = std::min(1.0f, static_cast<float>(i) / dip);
            // The level falls within 6 ms and returns along a smooth curve. Halfway through a long
            // recovery, a depth of 0.8 gives a gain of 0.6. Dips that overlap multiply.
            audio[start + i] *= 1 - depth * down * (1 - progress * progress * (3 - 2 * progress));
        }
    }
}

void OpenUp(Audio& audio, double seconds) {
    constexpr float closedHz = 600, octaves = 5;
    const size_t length = std::min(audio.size(), FrameCount(seconds));
    Filter filter(closedHz);
    for (size_t i = 0; i < length; ++i) {
        // The cutoff rises evenly in octaves, from 600 Hz towards 19200, which Tune caps at 19000.
        // Later frames pass unfiltered.
        filter.Tune(closedHz * std::exp2(octaves * i / length), 0.2f);
        audio[i] = filter.LowPass(audio[i]);
    }
}

// A feedback delay network: eight delays of unrelated lengths, each fed with a reflection of all.
Audio Reverberate(const Audio& audio) {
    constexpr float feedback = 0.84f, brightness = 0.55f, diffusion = 0.6f;
    std::array diffusers = {Delay(211), Delay(563), Delay(379)};
    std::array walls = {Delay(1433), Delay(1601), Delay(1867), Delay(2053),
                        Delay(2251), Delay(2399), Delay(2617), Delay(2897)};
    std::array<float, walls.size()> reflections{};
    Filter mud(250);

    // The result is as long as the input, so a tail needs silence at the input's end to ring into.
    Audio wet(audio.size());
    for (size_t i = 0; i < audio.size(); ++i) {
        const Frame dry = mud.HighPass(audio[i]);
        float in = (dry.x + dry.y) / 4 + 1e-18f;
        for (Delay& diffuser : diffusers) {
            const float delayed = diffuser.Oldest();
            const float fed = in + diffusion * delayed;
            // Each diffuser is an all-pass: it smears the sound in time but keeps the balance of
            // frequencies.
            diffuser.Push(fed);
            in = delayed - diffusion * fed;
        }
        float sum = 0;
        for (size_t k = 0; k < walls.size(); ++k) {
            // A low-pass in every wall makes high notes die away sooner than low ones.
            reflections[k] += brightness * (walls[k].Oldest() - reflections[k]);
            sum += reflections[k];
        }
        for (size_t k = 0; k < walls.size(); ++k) {
            // Subtracting a quarter of the sum mirrors the eight values without changing their
            // energy: eight ones become eight minus ones. The decay thus comes from the feedback,
            // which must stay below 1, and from the low-pass. The sum must be complete first,
            // hence the second loop.
            walls[k].Push((k % 4 < 2 ? in : -in) + feedback * (reflections[k] - 2 * sum / walls.size()));
            wet[i][static_cast<int>(k % 2)] += reflections[k] / 2;
        }
    }
    return wet;
}

void Limit(Audio& audio, float ceiling) {
    constexpr float attackPerFrame = 1 / (0.004f * sampleRateHz);
    constexpr float releasePerFrame = 1 / (0.08f * sampleRateHz);
    std::vector<float> gains(audio.size() + 1, 1);
    for (size_t i = audio.size(); i-- > 0;) {
        const float peak = std::max({ceiling, std::abs(audio[i].x), std::abs(audio[i].y)});
        // Going backwards lets a peak lower the frames before it. With a ceiling of 0.5, a peak of
        // 1 needs a gain of 0.5, and the frame before it gets at most about 0.506. The spare last
        // element gives the final frame a neighbour.
        gains[i] = std::min(ceiling / peak, gains[i + 1] + attackPerFrame);
    }
    float gain = 1;
    for (size_t i = 0; i < audio.size(); ++i) {
        // The gain recovers gradually but never rises above what the frame allows, so the ceiling
        // holds.
        gain = std::min(gains[i], gain + (1 - gain) * releasePerFrame);
        audio[i] *= gain;
    }
}

}  // namespace hm::builder
