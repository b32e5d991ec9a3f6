/*
 * Checks the signal analysis against a sum written out from the Fourier definition, a tone with a
 * known peak and short arrays with exact results. Noise uses a default-seeded generator, so its
 * values repeat on each run. The frame test takes GetSpectrum as its yardstick, which the tone
 * test checks on its own.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "analysis/signal/frame_spectra.h"
#include "analysis/signal/util.h"

namespace hm {
namespace {

using namespace testing;

std::vector<float> Noise(size_t count) {
    std::mt19937 random;
    std::vector<float> values(count);
    for (float& value : values) value = std::uniform_real_distribution(-1.0f, 1.0f)(random);
    return values;
}

TEST(SpectrumFFT, MatchesTheDefinitionAndInverts) {
    constexpr int n = 64;
    const auto signal = Noise(n);
    auto data = signal;
    SpectrumFFT<float> fft;
    fft.RealFFT(data, true);
    for (int k = 1; k < n / 2; ++k) {
        double real = 0;
        double imaginary = 0;
        for (int j = 0; j < n; ++j) {
            real += signal[j] * std::cos(2 * std::numbers::pi * j * k / n) / std::sqrt(n);
            imaginary += signal[j] * std::sin(2 * std::numbers::pi * j * k / n) / std::sqrt(n);
        }
        EXPECT_NEAR(data[2 * k], real, 1e-5) << k;
        EXPECT_NEAR(data[2 * k + 1], imaginary, 1e-5) << k;
    }
    fft.RealFFT(data, false);
    EXPECT_THAT(data, Pointwise(FloatNear(1e-5f), signal));

    std::vector<float> odd(3000);
    EXPECT_THAT([&] { fft.RealFFT(odd, true); },
                ThrowsMessage<std::invalid_argument>(StrEq("data length 3000 in FFT is not a power of 2")));
}

TEST(Spectrum, AToneLandsInItsBinAtTheCalibratedLevel) {
    std::vector<float> window(fftWindowSize);
    // Whole-number division gives samples 0 and 1 the same value, then 2 and 3. The tone makes 100
    // cycles in 2048 such pairs and peaks at index 99; the constant 1 under it must not show.
    for (int i = 0; i < fftWindowSize; ++i) window[i] = 1 + std::sin(2 * std::numbers::pi * 100 * (i / 2) / 2048);
    auto spectrum = Util::GetSpectrum(window);
    ASSERT_EQ(spectrum.size(), 1023u);
    EXPECT_NEAR(std::exchange(spectrum[99], 0), 31.68, 0.01);
    EXPECT_THAT(spectrum, Each(Lt(0.01f)));
}

TEST(Spectrum, BatchedFramesEqualTheirWindowsToTheBit) {
    const auto samples = Noise(2 * 6 * frameSpacing);
    FrameSpectra spectra({samples});
    for (int frame = 0; frame < 6; ++frame) {
        // Frames 0 and 1 start at sample 0, as 2940 - 4096 is negative; frame 2 starts at 5880 -
        // 4096 = 1784.
        const auto window = std::span(samples).subspan(std::max(frame * 2940 - 4096, 0), fftWindowSize);
        EXPECT_TRUE(std::ranges::equal(spectra.At(frame), Util::GetSpectrum(window))) << frame;
    }
}

TEST(ArrayRoutines, KeepTheirEdgeRules) {
    std::vector<float> values{4, 4, 4, 4};
    Util::Smooth(values, 2);
    // From 0, each result is the mean of the one before and its own input: (2 + 4) / 2 = 3.
    EXPECT_THAT(values, ElementsAre(0, 2, 3, 3.5));

    std::vector<float> stretched(8, -1);
    Util::StretchArray(std::vector<float>{0, 4}, 4, stretched);
    // The ramp stops one step short of 4, and slots past the length keep their -1.
    EXPECT_THAT(stretched, ElementsAre(0, 1, 2, 3, -1, -1, -1, -1));
}

}  // namespace
}  // namespace hm
