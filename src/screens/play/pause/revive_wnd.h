#pragma once

#include "framework/boards/window.h"
#include "services/ads/ad_type.h"

namespace hm {

class Button;
class Slider;
class Text;

/// Offers the player five seconds to continue after a crash.
class ReviveWnd final : public Window<ReviveWnd>, public IAdRewarded {
public:
    static constexpr int offerSeconds = 5;

    Ref<Button> ReviveBtn;
    Ref<SceneObject> AdOrFreeInReviveBtn;
    Ref<Button> noThanks;
    Ref<Text> mCountDownText;
    Ref<SceneObject> CarImg;
    /// Segment t goes when t seconds are left.
    std::array<Ref<SceneObject>, offerSeconds> Jindu;
    Ref<SceneObject> TitleText, ReviveButtonText;
    /// Copies of the play board's crown marks and progress bar.
    std::vector<Ref<SceneObject>> trophys;
    Ref<Slider> trophysSlider;

    bool isClickRevive = false;
    /// Throughout a new player's first run.
    bool isFreeRevive = false;

    WndName Name() const override { return WndName::gameRevive; }

    void InitReviveWnd();
    void OnAdRewarded(bool rewarded) override;

    /// Reports a revive as granted and stops the countdown.
    void ConfirmRevive();
    /// Gives the title and the button their words on the next frame.
    Task Relabel();

    void Start() override;

private:
    void OnShow() override;
    void OnHide() override;
    void StartCountDown();
    Task CountDown();
    void SetTrophys();
    void Revive();
    void NoThanks();

    Coroutine countdown_;
};

}  // namespace hm
