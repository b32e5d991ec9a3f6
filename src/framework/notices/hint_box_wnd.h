#pragma once

#include <deque>

#include "engine/tween/tween.h"
#include "framework/boards/window.h"

namespace hm {

/// Shows short hints one after another, each rising and fading, with at most three in full.
class HintBoxWnd final : public Window<HintBoxWnd> {
public:
    /// One line: an opacity group with a label named "Content" below it.
    Ref<SceneObject> mMessageTemplate;
    Ref<SceneObject> mContainer;

    WndName Name() const override { return WndName::hintBox; }

    /// Drops the hint when three are waiting already.
    void ShowMessage(std::string msg);

    void Update() override;

private:
    struct Line {
        Ref<SceneObject> object;
        Sequence life;
    };

    void OnShow() override { mMessageTemplate->SetActive(false); }
    void PushOlderLinesUp();
    void SpawnMessageLine(const std::string& text);

    std::deque<std::string> queue_;
    std::deque<Line> lines_;  // Newest first, without those that have been pushed out.
    float secondsToNext_ = 0;
};

}  // namespace hm
