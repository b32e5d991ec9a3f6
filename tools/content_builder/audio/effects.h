#pragma once

#include <span>

#include "audio/audio.h"

namespace hm::builder {

/// How loud the audio is while it sounds, in decibels, weighted roughly as the ear does. Rests do not count.
float Loudness(const Audio& audio);
void SetLoudness(Audio& audio, float decibels);

void CutLows(Audio& audio, float hertz);
/// Repeats that bounce from ear to ear.
void Echo(Audio& audio, double delaySeconds, float level);
/// Dips the level at each of the times, to make room for a kick drum.
void Duck(Audio& audio, std::span<const double> times, float depth, double recoverySeconds);
/// Opens a low-pass filter over the first `seconds`.
void OpenUp(Audio& audio, double seconds);
/// The reverberation of a hall, without the direct sound.
Audio Reverberate(const Audio& audio);
/// Turns the level down ahead of every peak, so that no sample exceeds `ceiling`. Nothing is delayed.
void Limit(Audio& audio, float ceiling);

}  // namespace hm::builder
