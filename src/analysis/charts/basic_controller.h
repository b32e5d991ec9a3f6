#pragma once

#include <filesystem>
#include <vector>

#include "analysis/charts/note_struct.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace hm {

class Vorlantis;

/// What has become of the clip last given to a `BasicController`.
enum class ChartStatus { Idle, Working, Written, TooShort, WriteFailed };

/// The chart generator: has the `Vorlantis` on its object analyse a clip, and writes a chart file from the onsets.
class BasicController final : public Component {
public:
    static constexpr float minClipSeconds = 30;

    AudioClipPtr audioClip;
    /// The folder of the chart files; empty until the first chart.
    std::filesystem::path txtpath;

    /// The last chart: its rows, the times of its cups in milliseconds, and its number of notes without a cup.
    std::vector<noteStruct> timePointConfigList;
    std::vector<int> cupTime;
    int noteCount = 0;

    /// Raised instead of writing a chart, once the player has been told, so that the loading board can leave.
    Signal<> onClipTooShort;

    /// Starts on a clip, giving up any earlier one. The status is `Working` until there is an outcome.
    void SetAudioClip(AudioClipPtr clip);
    /// Gives up the current clip; no chart is written for it from now on.
    void Cancel();
    ChartStatus Status() const { return status_; }

    void OnMessage(std::string_view name, const std::any& data) override;

private:
    Ref<Vorlantis> Analyser() const;
    Task CreatePoint(AudioClipPtr clip);
    void PrepareFolder();
    void WriteChart(const AudioClipPtr& clip);
    void PrintAllPoints() const;

    ChartStatus status_ = ChartStatus::Idle;
    Coroutine generation_;
};

}  // namespace hm
