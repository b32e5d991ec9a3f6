/*
 * Drives a Mixer by hand in place of a sound device, asking for buffers with Mix and passing the
 * current time to Follow. Start adds a voice and keeps a share in it, so that a test can read its
 * position, while MixFrames returns the mixed stereo samples. The tests cover the smoothness of
 * positions, resampling, summing, and voices that come and go beside a mixing thread.
 */
#include "engine/audio/mixer.h"

#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "support/audio_files.h"

namespace hm {
namespace {

constexpr int bufferFrames = 1024;

std::shared_ptr<Voice> Start(Mixer& mixer, DecodedAudio audio, double delaySeconds = 0) {
    auto voice = std::make_shared<Voice>(AudioClip("clip", std::move(audio)), 0, delaySeconds);
    EXPECT_TRUE(mixer.Add(voice));
    return voice;
}

std::vector<float> MixFrames(Mixer& mixer, int frames) {
    std::vector<float> output(2 * frames);
    mixer.Mix(output, 0);
    return output;
}

TEST(Mixer, PositionFollowsAJitteryDeviceSmoothly) {
    constexpr double maxLatenessSeconds = 0.008;
    for (const double deviceSpeed : {1.0, 1.0005, 0.9995}) {
        Mixer mixer;
        std::mt19937 random(1);
        std::uniform_real_distribution<double> lateness(0, maxLatenessSeconds);
        const double bufferSeconds = bufferFrames / (mixerFrequency * deviceSpeed);
        const int firstBuffer = 40;
        // A buffer is heard from the moment at which the next one is due.
        const double startTime = (firstBuffer + 1) * bufferSeconds;

        std::shared_ptr<Voice> voice;
        std::vector<float> output(2 * bufferFrames);
        int buffer = 0;
        double requestTime = lateness(random);
        double previous = 0;
        for (double now = 0; now < 30; now += 1.0 / 60) {
            // Serves each buffer due by this frame. Buffer n is requested at n * bufferSeconds
            // plus up to 8 ms, so one frame may see no request or several.
            for (; requestTime <= now; requestTime = ++buffer * bufferSeconds + lateness(random)) {
                // Added just before buffer 40 is mixed, so the voice begins with that buffer. Its
                // 31 seconds outlast the 30 of the loop.
                if (buffer == firstBuffer) voice = Start(mixer, Tone(31, 8000, 1));
                mixer.Mix(output, requestTime);
            }
            mixer.Follow(now);
            if (!voice) continue;

            // Position counts frames of the clip, here 8000 a second, not frames of the mixer.
            const double position = voice->Position() / 8000;
            // The tolerance of 5 ms is tighter than the jitter of 8 ms, so a position taken
            // straight from the request times would not do.
            ASSERT_NEAR(position, std::max(now - startTime, 0.0) * deviceSpeed, 0.005) << "at " << now;
            ASSERT_GE(position, previous) << "at " << now;
            previous = position;
        }
    }
}

TEST(Mixer, PositionWaitsForAStalledDevice) {
    Mixer mixer;
    const auto voice = Start(mixer, Tone(1));
    MixFrames(mixer, bufferFrames);
    mixer.Follow(0.5);
    // Half a second has gone by but only one buffer was mixed, and the position may not run ahead
    // of it.
    EXPECT_EQ(voice->Position(), bufferFrames);
}

TEST(Mixer, PlaysAnyRateAndChannelCountAtItsTruePitch) {
    const DecodedAudio expected = Tone(0.1);
    for (const auto& [frequency, channels] : {std::pair{44'100, 2}, {22'050, 1}, {48'000, 2}, {96'000, 1}}) {
        Mixer mixer;
        Start(mixer, Tone(0.2, frequency, channels));
        const auto output = MixFrames(mixer, static_cast<int>(expected.format.frames));
        // Samples are interleaved in stereo, so starting at 8 leaves the first four frames out of
        // the comparison.
        for (std::size_t i = 8; i < output.size(); ++i) {
            ASSERT_NEAR(output[i], expected.samples[i], 0.001) << frequency << " Hz, sample " << i;
        }
    }
}

TEST(Mixer, DelaysLoopsSumsAndClips) {
    Mixer mixer;
    Start(mixer, {{mixerFrequency, 1}, {0.125f, 0.25f, 0.5f}})->loop = true;
    Start(mixer, {{mixerFrequency, 2}, {0.5f, 0, 0.75f, -0.5f}}, 4.0 / mixerFrequency);
    // The delayed voice enters at frame 4, where the loop is at 0.25: 0.25 + 0.5 = 0.75 on the
    // left. In frame 5 the left sum 0.5 + 0.75 is clipped to 1. The values are binary fractions,
    // so exact comparison works.
    const std::vector<float> expected{0.125, 0.125, 0.25, 0.25, 0.5, 0.5, 0.125, 0.125, 0.75, 0.25, 1, 0, 0.125, 0.125};
    EXPECT_EQ(MixFrames(mixer, 7), expected);
}

TEST(Mixer, VoicesComeAndGoWhileTheAudioThreadMixes) {
    Mixer mixer;
    // Declared after the mixer, so it is stopped and joined before the mixer is destroyed.
    const std::jthread device([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) MixFrames(mixer, 64);
    });
    for (std::size_t i = 0; i < 2 * Mixer::maxVoices; ++i) {
        // The lambda's shared pointer dies with this statement, so the weak one expires as soon as
        // the mixer lets go. Even voices are stopped at once, odd ones play out.
        const std::weak_ptr<Voice> voice = [&] {
            auto started = Start(mixer, Tone(0.01));
            started->stopped = i % 2 == 0;
            return started;
        }();
        while (!voice.expired()) {
            mixer.Follow(1000);
            std::this_thread::yield();
        }
    }
}

}  // namespace
}  // namespace hm
