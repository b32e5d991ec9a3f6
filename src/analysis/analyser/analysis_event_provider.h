#pragma once

#include <string>
#include <vector>

#include "analysis/signal/analysis_data.h"
#include "analysis/signal/beat_tracker.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace hm {

/// Raises the results of an analysis as events while a `Vorlantis` plays the song, on time or some frames early.
class AnalysisEventProvider final : public Component {
public:
    /// The providers that the analysers serve.
    struct Registry {
        std::vector<Ref<AnalysisEventProvider>> eventProviders;  ///< In the order in which they were enabled.
        Signal<AnalysisEventProvider&> OnEventProviderEnabled;
    };

    int targetOffset = 0;  ///< The wished look-ahead in frames. Raising it catches up in one burst; lowering it skips.
    int offset = 0;        ///< The look-ahead reached so far.
    float lastBeatTime = 0;

    /// Copies of the analyser's values.
    int currentFrame = 0;
    float interpolation = 0;
    int totalFrames = 0;

    Signal<Beat> onBeat;
    /// The beat, and which of its quarters (0 to 3) has begun.
    Signal<Beat, int> onSubBeat;
    Signal<OnsetType, Onset> onOnset;
    /// The frame and the value of a section change.
    Signal<int, float> onChange;
    /// Every frame of the game: the frame of the song, the interpolation, the beat length and the beat timer.
    Signal<int, float, float, float> timingUpdate;
    /// Every frame of the song, with the last frame analysed.
    Signal<int, int> onFrameChanged;
    /// The clip's name and its number of frames.
    Signal<const std::string&, int> onNewSong;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace hm
