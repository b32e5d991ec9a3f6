// The play board's display of a run: progress, crowns, score, tips, fever and shields.

#include "content/localisation/language_manager.h"
#include "data/state/data_manager.h"
#include "engine/format/number_text.h"
#include "engine/format/strings.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/animation/gui_rect_anim.h"
#include "framework/pools/object_pool.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/player/car1.h"
#include "gameplay/player/player_controller.h"
#include "screens/play/hud/gameplay_wnd.h"

namespace hm {
namespace {

constexpr float gainSeconds = 0.75f;
constexpr float gainRiseUnits = 50;
constexpr float gainStaggerSeconds = 0.03f;

}  // namespace

// Both times are in seconds, so the bar gets a share of the song: a timer of 45 in a 180-second
// song gives 0.25. As the divisor, songTime has to be set before IsPlaying turns true.
void GameplayWnd::Update() {
    const auto player = PlayerController::Instance();
    if (player && GameManager::Instance()->IsPlaying) GameSchedule->SetValue(player->timer / songTime);
}

void GameplayWnd::ResetGamePlayWndUI() {
    // The count goes back to zero together with the lit images, because ShowTrophy uses it as the
    // index of the next mark to light.
    showTrophyNumber = 0;
    GameSchedule->SetValue(0);
    for (const auto& mark : Trophys) mark->Child(0)->SetActive(false);
    SetTrophyBgPos();
    currentScore->SetText("0");
}

void GameplayWnd::SetTrophyBgPos() {
    FeverPsFunc(false);
    const std::vector<std::string> times = GetTrophyTimeArray();
    const float songMilliseconds = ParseFloat(LevelManager::Instance()->playSongData->SongTime).value_or(1);
    for (std::size_t i = 0; i < Trophys.size(); ++i) {
        // Marks without a cup time are hidden; a chart with two times and three marks leaves the
        // third one dark and out of sight.
        Trophys[i]->SetActive(i < times.size());
        if (i >= times.size()) continue;
        // Both values are in milliseconds, so their quotient is a share of the bar: a cup at 60000
        // in a song of 120000 stands at 0.5 * 440 = 220 units. A cup time that does not parse
        // stands at 0.
        RectTransform::Of(Trophys[i])
            .SetAnchoredPosition({ParseFloat(times[i]).value_or(0) / songMilliseconds * progressBarUnits, 0});
    }
}

std::vector<std::string> GameplayWnd::GetTrophyTimeArray() {
    // Empty pieces are dropped, so "30000,,60000," yields two times. An empty list is logged but
    // still returned, and SetTrophyBgPos then hides the whole row of marks.
    std::vector<std::string> times = SplitNonEmpty(CupTime, ",");
    if (times.empty()) Log::Error("检查{}奖杯时间！", LevelManager::Instance()->playSongData->Name);
    PlayerController::Instance()->trophyTimeArray = times;
    return times;
}

void GameplayWnd::ShowTrophy() {
    // Crowns beyond the last mark are ignored, and they leave no trail on the car either.
    if (showTrophyNumber >= std::ssize(Trophys)) return;
    Trophys[showTrophyNumber]->Child(0)->SetActive(true);
    PlayerController::Instance()->CarScript->CrownTrail();
    ++showTrophyNumber;
}

void GameplayWnd::ShowTips(TipsType type, int combo) {
    if (isFeverState()) return;
    // A tip can arrive while the last one is still fading. Without the kill, the old sequence
    // would go on writing the same scale and alpha as the new one.
    tip_.Kill();

    SceneObject& tips = tipsCanvasGroup->Object();
    const auto setAlpha = [group = tipsCanvasGroup](float alpha) { group->alpha = alpha; };
    tips.SetLocalScale(Vec3(0));
    setAlpha(1);
    // The tip swells to 1.5 in 0.2 s, settles at 1 in 0.3 s and then fades for 1 s, so it is gone
    // after 1.5 s. The fade works on the group, while the alpha of each child only selects which
    // tip is seen.
    tip_ = Sequence(this);
    tip_.Append(Tweens::Scale(tips, 1.5f, 0.2f))
        .Append(Tweens::Scale(tips, 1.0f, 0.3f))
        .Append(Tweens::Value(this, 1.0f, 0.0f, 1, setAlpha));

    HideTipsChildren();
    TipChildren.at(static_cast<int>(type))->alpha = 1;
    if (type == TipsType::Perfect)
        perfectText->SetText(LanguageManager::GetValidatedString("perfect", fmt::format("x{}", combo), "  "));
}

void GameplayWnd::HideTipsChildren() {
    for (const auto& tip : TipChildren) tip->alpha = 0;
}

void GameplayWnd::SetAddScoreText(const std::string& addNum) {
    const SceneObject& original = addScore->Object();
    // The copy takes the template's parent and place, so moving the template moves the gains that
    // follow.
    const Ref<Text> gain =
        ObjectPool::Spawn(addScore, original.Parent(), original.LocalPosition(), original.LocalRotation());
    // "5" becomes "+ 5", while "-3" stays as it is. Text that is not a number counts as -1 and
    // also gets no plus sign.
    gain->SetText(ParseInt(addNum).value_or(-1) >= 0 ? "+ " + addNum : addNum);
    // A recycled copy comes back with the alpha of 0 at which its last fade ended, so it has to be
    // made visible again.
    gain->color.a = 1;
    gain->Object().SetLocalScale(Vec3(1));

    // Each gain still waiting or rising adds 0.03 s: with two of them in the list, the third
    // starts after 0.06 s.
    const float delay = static_cast<float>(floating_.size()) * gainStaggerSeconds;
    floating_.push_back(gain);
    Tweens::Value(gain, 1.0f, 0.0f, gainSeconds, [gain](float alpha) { gain->color.a = alpha; }).SetDelay(delay);
    Tweens::LocalMoveY(gain->Object(), gainRiseUnits, gainSeconds)
        .SetRelative()
        .SetDelay(delay)
        .OnComplete([this, gain] {
            // Leaves the list before the copy can be spawned again, so that the list's size counts
            // just the gains in use and the delay falls back to 0 once they are done.
            std::erase(floating_, gain);
            ObjectPool::Recycle(gain->Object());
        });
}

void GameplayWnd::RefreshUIScore() {
    currentScore->SetText(std::to_string(PlayerController::Instance()->score));
}

void GameplayWnd::FeverPsFunc(bool play) {
    HuangBg->SetActive(play);
    LanBg->Object().SetActive(!play);

    const auto player = PlayerController::Instance();
    // When EffectSwitch() is true, the car is left alone and only the gauge changes.
    if (!player || !player->CarScript || DataManager::EffectSwitch()) return;
    player->CarScript->ControllerTrail(!play);
    player->CarScript->ControllerSpeedup(play);
}

void GameplayWnd::SetFeverSchedule(float schedule) {
    LanBg->fillAmount = schedule;
}

void GameplayWnd::ShowFeverFlag(bool show) {
    if (!fever) return;
    fever->Object().SetActive(show);
    if (show) fever->Play("fever");
}

bool GameplayWnd::isFeverState() const {
    // The banner's active flag is the fever state itself; there is no other record here. Whoever
    // shows the banner through ShowFeverFlag therefore also silences ShowTips.
    return fever && fever->Object().IsActive();
}

void GameplayWnd::IsActiveShowShield() {
    // Activated first, because RefreshShieldNumber can only hide the counter or change its text.
    // With no shields left it is hidden again at once.
    ShieldGameplayGo->SetActive(true);
    RefreshShieldNumber();
}

void GameplayWnd::RefreshShieldNumber() {
    const auto player = PlayerController::Instance();
    const int shields = player ? player->ShieldNumber : 0;
    shields > 0 ? ShieldNumberTxt->SetText(std::to_string(shields)) : ShieldGameplayGo->SetActive(false);
}

void GameplayWnd::aniEvent() {
    IsActiveShowShield();
    Log::Info("anievent");
}

void GameplayWnd::SetFrameAlphaAndScale() {
    frame->color.a = 0;
    frame->Object().SetLocalScale(Vec3(1));
}

void GameplayWnd::HideGamePlayMoveLeft() {
    gameplayMoveLeft->Hide();
}

}  // namespace hm
