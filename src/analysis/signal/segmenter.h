#pragma once

#include "analysis/signal/analysis_data.h"
#include "analysis/signal/frame_map.h"

namespace hm {

/// Finds the frames where a song turns louder or quieter for a longer stretch, from the slope of a band's envelope.
/// The value of a change is the level that it leads to, negated for a fall.
class Segmenter {
public:
    /// The current or last rise or fall.
    struct Ramp {
        int start = 0;
        int end = 0;
        bool detected = false;  ///< Still in progress.
    };

    /// All that the segmenter knows, as a stored analysis holds it.
    struct State {
        float lastDif = 0;
        Ramp increase;
        Ramp decrease;
        FrameMap<float> changes;
    };

    explicit Segmenter(const AnalysisData& analysis) : analysis_(analysis) {}

    /// Starts a new song.
    void Init() { state_ = {}; }
    /// Takes over the changes of a stored analysis.
    void Init(const State& stored) { state_.changes = stored.changes; }
    /// To be called for the frames in order, once their envelope is drawn. A negative frame has no effect.
    void DetectChanges(int frame);

    const State& GetState() const { return state_; }
    ReadOnlyDictionary<int, float>& Changes() const { return state_.changes.Map(); }
    const std::vector<int>& ChangeIndices() const { return state_.changes.Frames(); }
    bool IsChange(int frame) const { return state_.changes.Contains(frame); }
    int NextChangeIndex(int frame) const { return state_.changes.NextIndex(frame); }
    int PrevChangeIndex(int frame) const { return state_.changes.PrevIndex(frame); }
    float NextChange(int frame) const { return state_.changes.Next(frame); }
    float PrevChange(int frame) const { return state_.changes.Prev(frame); }

private:
    struct Direction;

    void Follow(Ramp& ramp, const Direction& direction, int frame, float dif);
    int SteepestStep(const Ramp& ramp, float sign) const;

    const AnalysisData& analysis_;
    State state_;
};

}  // namespace hm
