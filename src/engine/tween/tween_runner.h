#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace hm {

/// What a `Tween` or a `Sequence` handle stands for. Internal to the tween system.
struct TweenState {
    struct Part {
        float startSeconds;
        std::shared_ptr<TweenState> tween;
    };

    /// Delay and all passes; infinite for an endless loop.
    double TotalSeconds() const;
    /// Shows the state at that time since the start, and completes on arriving at the end.
    void Seek(double time);
    void Kill();
    bool IsActive() const { return !killed && owner; }

    Ref<const Tracked> owner;
    float seconds = 0;  ///< Of one pass.
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool relative = false;
    std::function<Tweens::Apply(bool)> begin;
    std::function<void()> onComplete, onKill;

    std::vector<Part> parts;  ///< Of a sequence.
    float lastAppendSeconds = 0;

    double elapsed = 0;
    bool killed = false;
    bool inSequence = false;

private:
    void Show(float progress);

    Tweens::Apply apply_;
    std::optional<double> shownTime_;
    float shownProgress_ = 0;
};

/// Owns and advances the application's tweens.
class TweenRunner {
public:
    TweenRunner();

    std::shared_ptr<TweenState> Add(Ref<const Tracked> owner);
    void KillAll(const Ref<const Tracked>& owner);

private:
    void Advance();

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace hm
