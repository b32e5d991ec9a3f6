#include "audio/synth.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace hm::builder {
namespace {

constexpr float tau = 2 * std::numbers::pi_v<float>;
constexpr float vibratoHz = 5.5f;
constexpr float vibratoOnsetSeconds = 0.35f;
/// Pitch and filter move once in this many frames.
constexpr size_t controlFrames = 16;

float Seconds(size_t frames) {
    return static_cast<float>(frames) / sampleRateHz;
}

float Wrap(float phase) {
    return phase >= 1 ? phase - 1 : phase;
}

/// What rounds off a wave's jump at phase 0, so that it does not alias.
float JumpCorrection(float phase, float step) {
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - JumpCorrection(phase, step);
}

/// A sine whose phase another sine bends, less and less as the layer closes: bells and electric pianos.
float ModulatedSine(const Layer& layer, float phase, float modulatorPhase, float time) {
    const float bent = layer.fm > 0 ? layer.fm * std::exp(-time / layer.close) * std::sin(tau * modulatorPhase) : 0;
    return std::sin(tau * phase + bent);
}

void AddVoice(Audio& audio, const Layer& layer, float pitch, float phase, Frame pan) {
    float step = 0;
    float modulatorPhase = 0;
    for (size_t i = 0; i < audio.size(); ++i) {
        const float time = Seconds(i);
        if (i % controlFrames == 0) {
            const float wobble =
                layer.vibrato * std::min(1.0f, time / vibratoOnsetSeconds) * std::sin(tau * vibratoHz * time);
            const float now = pitch + layer.bend * std::exp(-time / layer.bendTime) + wobble;
            step = std::min(0.45f, 440 * std::exp2((now - 69) / 12) / sampleRateHz);
        }
        switch (layer.wave) {
            case Wave::saw: audio[i] += pan * Saw(phase, step); break;
            case Wave::square: audio[i] += pan * (Saw(phase, step) - Saw(Wrap(phase + layer.width), step)); break;
            case Wave::triangle: audio[i] += pan * (4 * std::abs(Wrap(phase + 0.75f) - 0.5f) - 1); break;
            default:
                audio[i] += pan * ModulatedSine(layer, phase, modulatorPhase, time);
                modulatorPhase += step * layer.ratio;
                modulatorPhase -= std::floor(modulatorPhase);
        }
        phase = Wrap(phase + step);
    }
}

Audio Oscillate(const Layer& layer, float pitch, size_t frames) {
    // The generator's sequence is fixed by the standard, unlike those of the distributions.
    std::mt19937 generator(static_cast<unsigned>(std::abs(pitch) * 16 + layer.highpass));
    const auto random = [&] { return static_cast<float>(generator() >> 8) / (1 << 24); };

    Audio audio(frames);
    if (layer.wave == Wave::noise) {
        for (Frame& frame : audio) {
            const float middle = random() - 0.5f;
            const float side = (random() - 0.5f) * layer.width;
            frame = {middle + side, middle - side};
        }
        return audio;
    }
    const int voices = static_cast<int>(layer.voices);
    for (int voice = 0; voice < voices; ++voice) {
        const float spread = voices > 1 ? 2.0f * voice / (voices - 1) - 1 : 0;
        AddVoice(audio, layer, pitch + spread * layer.detune, voices > 1 ? random() : 0,
                 {1 - 0.7f * spread, 1 + 0.7f * spread});
    }
    return audio;
}

void Shape(Audio& audio, const Layer& layer, float heldSeconds) {
    Filter low(layer.cutoff);
    Filter high(layer.highpass);
    for (size_t i = 0; i < audio.size(); ++i) {
        const float time = Seconds(i);
        const float progress = std::min(1.0f, time / heldSeconds);
        if (i % controlFrames == 0) {
            const float octaves = layer.open * std::exp(-time / layer.close) + layer.swell * progress;
            low.Tune(layer.cutoff * std::exp2(octaves), layer.resonance);
        }
        const float released = std::clamp(1 - (time - heldSeconds) / layer.release, 0.0f, 1.0f);
        const float decayed = layer.sustain + (1 - layer.sustain) * std::exp(-std::min(time / layer.decay, 30.0f));
        const float swollen = layer.swell > 0 ? progress * progress : 1;
        const float level = std::min(1.0f, time / layer.attack) * decayed * swollen * released * released;
        audio[i] = level * high.HighPass(low.LowPass(audio[i]));
    }
    if (layer.drive == 0) return;
    Normalise(audio, layer.drive);
    for (Frame& frame : audio) frame = {std::tanh(frame.x), std::tanh(frame.y)};
}

}  // namespace

Audio Synth::Play(const Sound& sound, int pitch, double seconds) {
    Audio audio;
    float peak = 0;
    for (const Layer& layer : sound.layers) {
        const std::vector<float> notes = layer.notes.empty() ? std::vector{static_cast<float>(pitch)} : layer.notes;
        for (size_t i = 0; i < notes.size(); ++i) {
            const Audio note = PlayLayer(layer, notes[i] + layer.pitch, layer.length > 0 ? layer.length : seconds);
            const size_t start = FrameCount(layer.at + i * layer.every);
            audio.resize(std::max(audio.size(), start + note.size()));
            MixInto(audio, note, 1, start);
        }
        peak = std::max(peak, layer.gain);
    }
    Normalise(audio, peak);
    return audio;
}

Audio Synth::PlayLayer(const Layer& layer, float pitch, double seconds) {
    const size_t frames = FrameCount(seconds + layer.release);
    Audio audio = layer.wave == Wave::sample
                      ? sampler_.Play(static_cast<int>(layer.bank), static_cast<int>(layer.program),
                                      static_cast<int>(pitch), FrameCount(seconds), frames)
                      : Oscillate(layer, pitch, frames);
    Shape(audio, layer, static_cast<float>(seconds));
    Normalise(audio, layer.gain);
    return audio;
}

}  // namespace hm::builder
