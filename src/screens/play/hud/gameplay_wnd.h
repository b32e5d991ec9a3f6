#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "framework/boards/window.h"

namespace hm {

class Animator;
class Button;
class CanvasGroup;
class CarSwitcher;
class GuiRectAnim;
class Image;
class Shield;
class Slider;
class Text;

/// The play board: what is offered before the tap to play, and the display of the run. It computes nothing itself.
class GameplayWnd final : public Window<GameplayWnd> {
public:
    enum class State { waitForInput, gameplay };
    enum class TipsType { Perfect, Good, Miss };
    struct Guide {
        Ref<SceneObject> panel;
        Ref<Button> close;
    };

    static constexpr float progressBarUnits = 440;

    // Before the run.
    std::vector<Ref<GuiRectAnim>> waitForInputAnims;
    Ref<SceneObject> startGameplayButtonObject;
    Ref<Text> waitForInputSongName, waitForInputBestScore;
    Ref<Shield> ShieldScript;
    Ref<CarSwitcher> switcher;
    /// The new player's guide on Android, and on other platforms.
    Guide guidePanel1, guidePanel;
    /// What a new player is spared: the switcher's buttons, the shield offer and the steering hints.
    std::vector<Ref<SceneObject>> hiddenForNewPlayer;
    /// What a panel hides while it covers the board.
    std::vector<Ref<SceneObject>> NeedHideAndShowGO;

    // During the run.
    std::vector<Ref<GuiRectAnim>> gameplayAnims;
    Ref<GuiRectAnim> gameplayMoveLeft;
    Ref<Slider> GameSchedule;
    /// The crown marks along the progress bar; the first child of each is its lit image.
    std::vector<Ref<SceneObject>> Trophys;
    Ref<Text> currentScore;
    Ref<Text> addScore;  ///< The template of a floating gain.
    Ref<CanvasGroup> tipsCanvasGroup;
    std::array<Ref<CanvasGroup>, 3> TipChildren;  ///< By `TipsType`.
    Ref<Text> perfectText;
    Ref<Image> LanBg;          ///< The fever gauge.
    Ref<SceneObject> HuangBg;  ///< What stands in its place during fever.
    Ref<Animator> fever;       ///< The banner.
    Ref<SceneObject> ShieldGameplayGo;
    Ref<Text> ShieldNumberTxt;
    Ref<Image> frame;
    Ref<Animator> frameAni;

    /// The song's length in seconds.
    float songTime = 0;
    /// The chart's cup times in milliseconds, between commas.
    std::string CupTime;
    /// The crowns lit in this run.
    int showTrophyNumber = 0;
    /// The car that stands under the player.
    int tempSelectCarid = 0;

    WndName Name() const override { return WndName::gameplay; }

    void ShowState(State state);
    void HideState(State state);
    void NeedHideAndShowGoActiveFunc(bool active);
    /// Activates or deactivates the objects of the widgets shown before the run, without sliding them.
    void SetGamePlayWaitInputActive(bool active);
    void ResetGamePlayWndUI();

    /// Lights the next crown.
    void ShowTrophy();
    /// Also hands the times to the player controller.
    std::vector<std::string> GetTrophyTimeArray();

    /// Nothing shows during fever.
    void ShowTips(TipsType type, int combo);
    void HideTipsChildren();
    void SetAddScoreText(const std::string& addNum);
    void RefreshUIScore();

    void FeverPsFunc(bool play);
    void SetFeverSchedule(float schedule);
    void ShowFeverFlag(bool show);
    bool isFeverState() const;

    void IsActiveShowShield();
    /// Never shows a hidden counter.
    void RefreshShieldNumber();
    void aniEvent();
    void SetFrameAlphaAndScale();
    void HideGamePlayMoveLeft();

    /// Puts that car's model under the player; -1 is the car in use.
    void testSwitchCarFunc(int carid);
    /// Paints every car model.
    void RefreshCarColor(int colorid);

    void Start() override;
    void Update() override;

private:
    void OnShow() override;
    void OnHide() override;
    void EnterWaiting();
    void EnterPlay();
    void ShowGuide();
    void CloseGuide(const Guide& guide);
    void ShowSongLine();
    void FitTabletOnce();
    void SetTrophyBgPos();

    Sequence tip_;
    std::vector<Ref<Text>> floating_;
    bool isEnterGame_ = false;
    bool isFirst_ = false;
};

}  // namespace hm
