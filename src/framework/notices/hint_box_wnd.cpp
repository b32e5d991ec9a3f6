/*
 * Queues short hints and spawns them one at a time from a template. Update takes the next hint
 * once the spacing has run out, moves the older lines up and adds the new one. A line lives by its
 * own tween sequence and is destroyed when that ends, or earlier when newer lines push it out.
 */
#include "framework/notices/hint_box_wnd.h"

#include "engine/core/time.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/text.h"

namespace hm {
namespace {

constexpr float spacingSeconds = 0.3f;
constexpr std::size_t MaxMessages = 2;

Tween Rise(const Ref<SceneObject>& line) {
    return Tweens::LocalMoveY(line, 50, 0.15f).SetRelative();
}

Tween Fade(const Ref<SceneObject>& line, float alpha, float seconds) {
    const auto group = line->Get<CanvasGroup>();
    return Tweens::To(
        line, [group] { return group->alpha; }, [group](float now) { group->alpha = now; }, alpha, seconds);
}

}  // namespace

void HintBoxWnd::ShowMessage(std::string msg) {
    if (queue_.size() > MaxMessages) return;
    // The wait runs down only while hints are queued, so what is left of it is dropped when no
    // line is alive; the hint then need not wait.
    if (std::ranges::none_of(lines_, [](const Line& line) { return line.life.IsActive(); })) secondsToNext_ = 0;
    queue_.push_back(std::move(msg));
}

void HintBoxWnd::Update() {
    if (queue_.empty()) return;
    while (queue_.size() > MaxMessages) queue_.pop_front();
    if (secondsToNext_ > 0) {
        secondsToNext_ -= Time::Delta();
        return;
    }
    secondsToNext_ = spacingSeconds;
    PushOlderLinesUp();
    SpawnMessageLine(queue_.front());
    queue_.pop_front();
}

void HintBoxWnd::PushOlderLinesUp() {
    // Finished lines go first: their objects are destroyed and must not be moved.
    std::erase_if(lines_, [](const Line& line) { return !line.life.IsActive(); });
    for (const Line& line : lines_) Rise(line.object);
    // Two older lines stay, which makes three with the one spawned next.
    for (; lines_.size() > MaxMessages; lines_.pop_back()) {
        lines_.back().life.Kill();
        Fade(lines_.back().object, 0, 0.3f).OnComplete([object = lines_.back().object] { Destroy(object); });
    }
}

void HintBoxWnd::SpawnMessageLine(const std::string& text) {
    const auto line = Instantiate(mMessageTemplate, mContainer);
    line->SetActive(true);
    line->SetLocalPosition(Vec3(0));
    line->SetLocalScale(Vec3(1));
    Control("Content", line)->Get<Text>()->SetText(text);
    line->Get<CanvasGroup>()->alpha = 0;

    const Sequence life(line);
    // Takes 0.15 s to appear, 1 s to rest and 0.5 s to fade, 1.65 s in all.
    life.Append(Fade(line, 1, 0.15f)).Join(Rise(line)).AppendInterval(1).Append(Fade(line, 0, 0.5f));
    life.OnComplete([line] { Destroy(line); });
    lines_.push_front({line, life});
}

}  // namespace hm
