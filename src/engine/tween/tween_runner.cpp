/*
 * Once a frame, adds the frame's time to each tween outside a sequence and seeks it to the new
 * total; the seek turns that time into a pass, an eased progress and a call of the tween's
 * `Apply`. A sequence is a tween with parts: its progress becomes a time for each part, so parts
 * are sought by it and have no clock of their own. Tweens that end are killed in the loop and
 * erased after it.
 */
#include "engine/tween/tween_runner.h"

#include <limits>

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace hm {

double TweenState::TotalSeconds() const {
    return loops == Tween::forever ? std::numeric_limits<double>::infinity() : delay + double{seconds} * loops;
}

void TweenState::Seek(double time) {
    // Time within the delay shows nothing at first. Once the tween has shown, a rewinding sequence
    // may seek it back there, and the clamp then shows its start.
    if (!IsActive() || (time < delay && !shownTime_)) return;
    const double total = TotalSeconds();
    time = std::clamp<double>(time, delay, total);
    if (time == shownTime_) return;
    if (!shownTime_ && begin) apply_ = begin(relative);

    const auto passAt = [this](double at) { return seconds > 0 ? std::floor((at - delay) / seconds) : 0; };
    const bool ended = time >= total;
    // With no delay, 2 seconds and 3 loops, time 5 is pass 2 at progress 0.5. Time 6 would count
    // as pass 3, so the end is taken as pass 2 at progress 1.
    const double pass = ended ? loops - 1 : passAt(time);
    const bool backwards = loopType == LoopType::Yoyo && std::fmod(pass, 2) == 1;
    // A sequence must not skip the steps at the end of the pass that it leaves.
    if (!parts.empty() && shownTime_ && pass > passAt(*shownTime_)) Show(loopType == LoopType::Restart || backwards);
    shownTime_ = time;

    const float progress = ended || seconds <= 0 ? 1 : static_cast<float>((time - delay) / seconds - pass);
    Show(Eased(ease, backwards ? 1 - progress : progress));
    if (ended && IsActive() && onComplete) RunGuarded("a tween's completion", onComplete);
}

void TweenState::Show(float progress) {
    if (apply_) apply_(progress);
    // Going back, parts are sought last to first, so that of two parts moving the same thing the
    // earlier one has the last word.
    const bool rewinding = progress < std::exchange(shownProgress_, progress);
    for (std::size_t i = 0; i < parts.size() && IsActive(); ++i) {
        const Part part = parts[rewinding ? parts.size() - 1 - i : i];
        // At the end a part gets its own total, since a time computed in floats could fall just
        // short of it and leave the part incomplete.
        part.tween->Seek(progress == 1 ? part.tween->TotalSeconds() : progress * seconds - part.startSeconds);
    }
}

void TweenState::Kill() {
    if (!IsActive()) return;
    // Set first, so that a `Kill` from within the callback returns at once.
    killed = true;
    for (const Part& part : parts) part.tween->Kill();
    if (onKill) RunGuarded("a tween's end", onKill);
}

TweenRunner::TweenRunner() {
    App().At(Phase::Tweens).ConnectForever([this] { Advance(); });
}

std::shared_ptr<TweenState> TweenRunner::Add(Ref<const Tracked> owner) {
    auto tween = std::make_shared<TweenState>();
    tween->owner = std::move(owner);
    return tweens_.emplace_back(std::move(tween));
}

// Callbacks may add tweens, hence the indices here and below. What they add is left for the next frame.
void TweenRunner::KillAll(const Ref<const Tracked>& owner) {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (tweens_[i]->owner == owner) tweens_[i]->Kill();
    }
}

void TweenRunner::Advance() {
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // Refers to the state and not to its slot in the vector, which may move when a callback
        // adds a tween.
        TweenState& tween = *tweens_[i];
        if (tween.inSequence) continue;
        tween.elapsed += tween.realTime ? Time::UnscaledDelta() : Time::Delta();
        bool goesOn = false;  // Stays so when the tween throws.
        RunGuarded("a tween", [&] {
            tween.Seek(tween.elapsed);
            goesOn = tween.elapsed < tween.TotalSeconds();
        });
        if (!goesOn) tween.Kill();
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->inSequence || !tween->IsActive(); });
}

}  // namespace hm
