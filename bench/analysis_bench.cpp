// Decoding and analysing a song, beside aubio's onset and beat trackers on the same file (Debian's aubio-tools).
// The aims: a quarter of their time for 180 seconds of stereo WAV, and at most 250 MB for a song of 300 seconds.

#include <fstream>
#include <random>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include "analysis/charts/analyse_file.h"
#include "process_memory.h"
#include "support/audio_files.h"
#include "support/click_track.h"
#include "support/temp_folder.h"

namespace hm {
namespace {

/// A WAV file of a pulse over noise, so that no stretch of it is silent.
class SongFile {
public:
    SongFile(int seconds, int frequency) {
        DecodedAudio audio = ClickTrack(seconds, 0.47, frequency);
        std::minstd_rand random;
        for (float& sample : audio.samples) sample += std::uniform_real_distribution(-0.02f, 0.02f)(random);
        WriteAudioFile(Path(), audio);
    }

    std::filesystem::path Path() const { return folder_.Path() / "song.wav"; }

private:
    TempFolder folder_;
};

double CpuMillisecondsOfChildren() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto milliseconds = [](timeval time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

void DecodeAndAnalyse(benchmark::State& state) {
    const SongFile song(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::ofstream("/proc/self/clear_refs") << 5;  // Resets the peak.
    const double before = Megabytes("VmRSS:");
    for (auto _ : state) benchmark::DoNotOptimize(AnalyseFile(song.Path()));
    state.counters["peak_MB"] = Megabytes("VmHWM:") - before;
    state.counters["kept_MB"] = Megabytes("VmRSS:") - before;
}
BENCHMARK(DecodeAndAnalyse)
    ->Args({180, 44'100})
    ->Args({300, 48'000})
    ->ArgNames({"seconds", "Hz"})
    ->Iterations(10)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void AubioOnsetsAndBeats(benchmark::State& state) {
    const SongFile song(180, 44'100);
    const auto command =
        fmt::format("aubioonset '{0}' >/dev/null && aubiotrack '{0}' >/dev/null", song.Path().string());
    const double before = CpuMillisecondsOfChildren();
    for (auto _ : state) {
        if (std::system(command.c_str()) == 0) continue;
        state.SkipWithError("aubio-tools is not installed");
        break;
    }
    state.counters["cpu_ms"] = {CpuMillisecondsOfChildren() - before, benchmark::Counter::kAvgIterations};
}
BENCHMARK(AubioOnsetsAndBeats)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm

BENCHMARK_MAIN();
