#pragma once

#include <array>

#include "framework/boards/board_switch_effects.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

class BoardAnim;
class Camera;
class CanvasScaler;

/// Keeps the current board and the back stack. It sits on the interface's canvas, and every change of screen goes
/// through its `SwitchBoard`.
class WindowManager final : public Component, public FoundInstance<WindowManager> {
public:
    /// By board id. A board that is switched to must have its entry.
    std::array<Ref<BoardAnim>, static_cast<int>(WndName::Max)> boards;
    std::shared_ptr<BoardSwitchEffects> effects = std::make_shared<BoardSwitchEffects>();
    bool blockBackButton = false;

    std::vector<Ref<SceneObject>> Backgrounds;
    Ref<SceneObject> bg;                  ///< The background of all boards but the result.
    Ref<SceneObject> jiesuan, jiesuanBg;  ///< The background of the result board.
    Ref<SceneObject> TopBar, BottomGo;
    Ref<SceneObject> EvenetSystem;  ///< Blocks all touches while it is active.
    Ref<SceneObject> SwitchSoundEffect;
    Ref<Camera> pointEffectCamera;
    Ref<CanvasScaler> canvasScaler;

    /// Only the switch changes it.
    WndName currentBoard = WndName::level;
    /// The page that analytics events name: that of the last board which has one.
    std::string eventPageId;

    Signal<WndName> OnBoardShow;
    Signal<WndName> OnBoardHide;

    void SwitchBoard(WndName toBoard);
    /// Switches after that much game time, and refuses every other switch until then.
    void SwitchBoard(WndName toBoard, float delay);
    /// Returns to the board under the current one, if there is one.
    void BackBoard();
    /// The board under the current one; `none` when there is none.
    WndName GetLastBoard() const;
    /// The back stack, bottom first.
    const std::vector<WndName>& OpenBoards() const { return openBoards_; }

    void ShowBackGround(bool isJiesuan);
    void HideBackGround();
    void SetBottomActive(bool active);
    /// On a tablet, scales the interface to the screen's height or to its width.
    void IpadByWidthOrHeight(bool isHeight);
    void EnableCanvas();
    void DisableCanvas();
    void ShowSwitchSoundEffect();
    void HideSwitchSoundEffect();

    void Awake() override;
    void Update() override;

private:
    Task SwitchAfter(WndName toBoard, float delay);
    Ref<BoardAnim> AnimOf(WndName board) const;
    void SlideBoards(WndName toBoard);
    void ApplyTabletRule(WndName toBoard);

    std::vector<WndName> openBoards_;
    bool delaySwitch_ = false;
};

}  // namespace hm
