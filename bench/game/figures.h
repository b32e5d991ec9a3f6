#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace hm {

/// How long something took each time, in milliseconds.
class Timings {
public:
    template <class Work>
    void Time(const Work& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        samples_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double Percentile(int percent) const;
    double Median() const { return Percentile(50); }

private:
    std::vector<double> samples_;
};

/// Prints a figure, and whether it keeps to its aim if it has one.
void Report(std::string_view what, double value, std::string_view unit, std::optional<double> atMost = {});

// Each of these measures in a game of its own.
void MeasureLogic();
void MeasureFrames();
void MeasureStart();
void MeasureRoad();
void MeasureMemory();
void MeasureList();

/// The process that `MeasureStart` times: it ends as soon as the home board has answered a tap.
void StartUntilHomeAnswers(const char* dataFolder);

}  // namespace hm
