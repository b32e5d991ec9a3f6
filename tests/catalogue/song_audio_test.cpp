#include <numbers>
#include <numeric>

#include "analysis/signal/spectrum_fft.h"
#include "catalogue/built_catalogue.h"
#include "engine/audio/audio_decoder.h"

namespace hm {

void PrintTo(const SongLevelData& song, std::ostream* out) {
    *out << song.Name;
}

namespace {

constexpr int toleranceMs = 25;

/// How much the spectrum's logarithm rises from each window of 12 ms to the one 10 ms later, every 5 ms.
struct SpectralFlux {
    static constexpr size_t window = 512, hop = 220, lag = 2;

    explicit SpectralFlux(const DecodedAudio& audio) {
        std::array<float, window> taper{}, spectrum{};
        for (size_t i = 0; i < window; ++i) taper[i] = 1 - std::cos(2 * std::numbers::pi_v<float> * i / window);
        std::array<std::array<float, window / 2>, lag> earlier{};
        SpectrumFFT<float> fft;
        for (size_t start = 0; 2 * (start + window) <= audio.samples.size(); start += hop) {
            for (size_t i = 0; i < window; ++i) {
                spectrum[i] = taper[i] * (audio.samples[2 * (start + i)] + audio.samples[2 * (start + i) + 1]);
            }
            fft.RealFFT(spectrum, true);
            auto& before = earlier[values.size() % lag];
            float rise = 0;
            for (size_t bin = 1; bin < window / 2; ++bin) {
                const float power =
                    spectrum[2 * bin] * spectrum[2 * bin] + spectrum[2 * bin + 1] * spectrum[2 * bin + 1];
                const float level = std::log(1 + 300 * power);
                rise += std::max(0.0f, level - before[bin]);
                before[bin] = level;
            }
            values.push_back(rise);
        }
    }

    std::vector<float> values;
};

/// The times at which the flux is the highest within 35 ms and well above its mean within 150 ms.
std::vector<int> OnsetsMs(const DecodedAudio& audio) {
    constexpr int near = 7, far = 30;
    const std::vector<float> flux = SpectralFlux(audio).values;
    std::vector<int> onsets;
    for (auto at = flux.begin() + far; at + far < flux.end(); ++at) {
        const float mean = std::reduce(at - far, at + far) / (2 * far);
        if (std::max_element(at - near, at + near + 1) != at || *at < 1.4f * mean) continue;
        const size_t centre = (at - flux.begin()) * SpectralFlux::hop + SpectralFlux::window / 2;
        onsets.push_back(static_cast<int>(centre * 1000 / audio.format.frequency));
    }
    return onsets;
}

double ShareOnOnsets(const std::vector<int>& times, const std::vector<int>& onsets, int shiftMs) {
    const auto isOnOnset = [&](int time) {
        const auto next = std::ranges::lower_bound(onsets, time + shiftMs - toleranceMs);
        return next != onsets.end() && *next <= time + shiftMs + toleranceMs;
    };
    return static_cast<double>(std::ranges::count_if(times, isOnOnset)) / times.size();
}

double LevelDb(std::span<const float> samples) {
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 1e-9) / samples.size());
}

class SongAudio : public testing::TestWithParam<SongLevelData> {};

TEST_P(SongAudio, IsCleanAndSoundsWhereTheChartHasNotes) {
    const SongLevelData& song = GetParam();
    const DecodedAudio audio = AudioDecoder::Open(BuiltPath("resources/Songs/" + song.File + ".mp3"))->ReadAll();
    ASSERT_EQ(audio.format.channels, 2);
    EXPECT_NEAR(audio.format.Seconds() * 1000, std::stoi(song.SongTime), 2);

    const auto [lowest, highest] = std::ranges::minmax(audio.samples);
    EXPECT_LT(std::max(-lowest, highest), 0.95f);
    EXPECT_NEAR(LevelDb(audio.samples), -17, 2);
    const size_t second = 2 * audio.format.frequency;
    for (size_t start = second; start + 4 * second < audio.samples.size(); start += second) {
        EXPECT_GT(LevelDb(std::span(audio.samples).subspan(start, second)), -45) << "at second " << start / second;
    }

    const std::vector<int> onsets = OnsetsMs(audio);
    const std::vector<int> notes = TimesOf(BuiltChart(song), 1101);
    const double onTime = ShareOnOnsets(notes, onsets, 0);
    const double late = ShareOnOnsets(notes, onsets, 2 * toleranceMs);
    RecordProperty("notesOnOnsets", fmt::format("{:.3f}", onTime));
    RecordProperty("lateNotesOnOnsets", fmt::format("{:.3f}", late));
    EXPECT_GE(onTime, 0.95);
    EXPECT_LT(late, 0.5) << "the measure would not notice a chart that is out of time";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SongAudio, testing::ValuesIn(ScoredSongs()),
                         [](const auto& info) { return info.param.File; });

TEST(CalibrationClip, LastsTwoSecondsWithItsBeatAtOne) {
    const DecodedAudio audio = AudioDecoder::Open(BuiltPath("resources/Audio/calibration.wav"))->ReadAll();
    EXPECT_NEAR(audio.format.Seconds(), 2, 0.001);
    const auto loudest = std::ranges::max_element(audio.samples) - audio.samples.begin();
    EXPECT_NEAR(loudest / 2.0 / audio.format.frequency, 1, 0.01);
}

}  // namespace

}  // namespace hm
