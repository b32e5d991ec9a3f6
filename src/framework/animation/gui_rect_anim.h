#pragma once

#include <functional>

#include "engine/ui/canvas/rect_transform.h"

namespace hm {

/// Slides one rectangle of the interface between its shown and its hidden position, in real time.
class GuiRectAnim : public Component {
public:
    /// The four directions lead off the screen; `custom` leads by `hideOrDeltaPos`.
    enum class AnimDirection { up, down, right, left, custom };

    AnimDirection myDirection = AnimDirection::up;
    Vec2 hideOrDeltaPos{0};  ///< From the shown to the hidden position.
    /// Each frame covers the share `speed` x elapsed seconds of the remaining way: 0.5 takes about 0.8 s, 4 about 0.25
    /// s.
    float speed = 0.5f;
    float delayTime = 0;  ///< Seconds before a show starts to move.
    bool hideImmediatelyAtAwake = false;
    bool showShowAnimAtAwake = false;
    bool disableObjectOnHide = false;
    bool DEBUG = false;

    /// Raised whenever any element arrives at its shown position.
    static Signal<GuiRectAnim&>& OnAnyShown();

    /// The last request, not the position.
    bool IsShown() const { return show_; }

    /// The callbacks run at once, as the movement starts. A show while shown does nothing.
    virtual void Show(const std::function<void()>& callback = {});
    virtual void Hide(const std::function<void()>& callback = {});
    virtual void ShowImmediately();
    virtual void HideImmediately();

    void SetShowPosition(const Vec3& position);
    void EditPositions(const Vec3& delta);
    void EditHideDeltaPosition(Vec2 delta);
    void UpdateHidePos();

    void Awake() override { Prepare(); }
    void Update() override;

private:
    /// False when there is no canvas above the element.
    bool Prepare();
    void StartMoving(bool show);
    void Arrive();
    void PlaceHidden();
    /// Positions are kept as anchored positions, so that they hold when the window is resized.
    void PlaceAt(Vec2 anchoredPosition);
    void Trace(std::string_view step) const;

    Ref<RectTransform> trans_;
    Ref<RectTransform> canvasRect_;
    Vec2 showPos_{0};
    double startTime_ = 0;
    bool show_ = false;
    bool awaked_ = false;
    bool fixFirstShow_ = true;
};

}  // namespace hm
