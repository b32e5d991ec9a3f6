// Judging the chart by time and lane, and the score, combo, fever and shields that follow from it.

#include "content/audio/sound_effect_manager.h"
#include "data/cars/car_data.h"
#include "data/constants/item_const_data.h"
#include "data/songs/note_data.h"
#include "engine/format/number_text.h"
#include "engine/render/effects/particle_system.h"
#include "engine/tween/animator.h"
#include "gameplay/cameras/virtual_camera_manager.h"
#include "gameplay/effects/show_fireworks.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/car1.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/run_rules.h"
#include "gameplay/road/data_manager1.h"
#include "gameplay/road/item_code.h"
#include "gameplay/road/road_follower.h"
#include "gameplay/road/spaw_spline.h"
#include "gameplay/road/spawn_node.h"
#include "screens/play/hud/gameplay_wnd.h"

namespace hm {

// Crowns and coins follow the song as it is heard; the rows below are judged with the offset the other way round.
bool PlayerController::HasReached(float songMilliseconds) const {
    // With an offset of 0.1, a mark at 2000 ms is reached when the timer stands at the lead-in
    // plus 2.1, while JudgedMilliseconds already gives 2000 at the lead-in plus 1.9.
    return timer >= songMilliseconds / 1000 + changeTime + leadInSeconds;
}

float PlayerController::JudgedMilliseconds() const {
    return (timer - leadInSeconds + changeTime) * 1000;
}

void PlayerController::colliderByTime() {
    // Cleared ahead of the early returns, so a code from an earlier call cannot linger when
    // nothing is judged now.
    ColliderName.clear();
    const auto spawner = SpawnNode::Instance();
    if (!spawner || !spawner->currentNoteDataArray) return;

    if (!playMusic && HasReached(0)) {
        DataManager1::Instance()->PlayGameBGSound();
        playMusic = true;
    }
    // Takes no account of changeTime. The return skips the rest of this call only; with isOver
    // set, later calls pass this line and go on judging.
    if (!isOver && timer > spawner->CompleteTime + leadInSeconds) return FinishSong();

    const auto& jumps = SpawSpline::Instance()->JumpTimeList();
    // At most one flight begins per call. The counter goes up before the coroutine starts, because
    // jumpIEn finds its times at jumpNumber - 1 and its next road at jumpNumber.
    if (jumpNumber < std::ssize(jumps) && timer > jumps[jumpNumber] + leadInSeconds) {
        ++jumpNumber;
        // The flight places the object itself, so the follower must rest until jumpIEn enables it
        // again on landing. An older flight is stopped for the same reason: two would both set the
        // position.
        sf->SetEnabled(false);
        flight_.Stop();
        flight_ = StartCoroutine(jumpIEn());
    }

    const auto board = GameplayWnd::Instance();
    // The board's count of shown crowns doubles as the index of the next one. A time that does not
    // parse counts as 0 ms and so is due as soon as the song starts.
    if (const int lit = board->showTrophyNumber;
        lit < std::ssize(trophyTimeArray) && HasReached(ParseFloat(trophyTimeArray[lit]).value_or(0))) {
        board->ShowTrophy();
    }
    if (FirstGoldTime != 0 && HasReached(FirstGoldTime)) {
        FirstGoldTime = 0;
        CarScript->Func1502();
    }

    // A crash stops the run, and with it the judging: the rows of a long frame that follow it are never judged, as a
    // revive clears them with the rest of the road just ahead of the car.
    const auto& rows = *spawner->currentNoteDataArray;
    // Taken once, so all rows of this call are held against the same moment: at 1012, rows at 1000
    // and 1010 are both judged now, in chart order.
    const float judged = JudgedMilliseconds();
    // The index rises after JudgeRow but before the playing test is repeated, so a row that
    // crashes the car counts as judged and does not come up again after a revive.
    for (; GameManager::Instance()->IsPlaying && loadedIndex + 1 < std::ssize(rows) &&
           static_cast<float>(rows[loadedIndex + 1].StartTime) <= judged;
         ++loadedIndex) {
        JudgeRow(rows[loadedIndex + 1]);
    }
}

void PlayerController::FinishSong() {
    isOver = true;
    if (const auto fireworks = Object().GetInChildren<ShowFireworks>()) fireworks->playFireworks(0.02f);
    CarScript->FuncOverFlag();
}

void PlayerController::JudgeRow(const NoteData& row) {
    const int previousColor = std::exchange(currentColor, row.Color);
    // The first row finds -1 and only records its colour; the scenery is repainted when a later
    // row differs from the one before.
    if (previousColor != -1 && previousColor != currentColor)
        SpawSpline::Instance()->ChangeMountainAndRoadColor(currentColor);

    // Presumed missed until Decide meets a note in one of the car's lanes.
    isMiss_ = true;
    const auto codes = row.Lines();
    // The lanes are read once per row. At x = 0.15 the third and fourth are both true, so both of
    // their codes are applied, and two notes side by side count as two hits.
    const auto lanes = LanesAt(car->LocalPosition().x);
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        if (lanes[lane]) Decide(codes[lane], row);
    }
    // One hit saves the whole row, however many notes it holds. A row without notes cannot be
    // missed, so it leaves the combo alone.
    if (isMiss_ && std::ranges::count(codes, ItemCode::note) > 0) {
        Miss();
        GameplayWnd::Instance()->ShowTips(GameplayWnd::TipsType::Miss, 0);
    }
}

void PlayerController::Decide(int code, const NoteData& row) {
    // Meeting one of these four re-arms the small jump. A run of smallJump codes with none of them
    // in between therefore starts a single hop.
    if (code == ItemCode::note || code == ItemCode::obstacle || code == ItemCode::cup || code == ItemCode::coin) {
        isSmallJump = true;
        ColliderName = std::to_string(code);
    }
    switch (code) {
        case ItemCode::note:
            isMiss_ = false;
            CarScript->Func1101();
            // The gauge is not fed during fever. StartFever has set it to 0, so further notes do
            // not trigger a second fever on top of the first.
            if (!isFever) SetCurrentFeverNum(currentFeverNum_ + ItemConstData::FeverPerfectNum);
            if (currentFeverNum_ >= ItemConstData::FeverTriggerNum) StartFever();
            return;
        case ItemCode::obstacle: return HitObstacle();
        case ItemCode::smallJump:
            if (std::exchange(isSmallJump, false)) CarScript->Func1301(row);
            return;
        case ItemCode::cup: return CarScript->Func1501();
        case ItemCode::coin: return CarScript->Func1503();
        case ItemCode::driftRight:
        // Converted from milliseconds to seconds. While DriftTime is above zero, LateUpdate only
        // counts it down and leaves the car's rotation alone.
        case ItemCode::driftLeft: DriftTime = row.During / 1000; return CarScript->Drift(code == ItemCode::driftRight);
        default: return;
    }
}

// Each obstacle under the car takes a shield while there are any; the first one that finds none crashes the car, and
// the car, once crashed, cannot crash again on the same row.
void PlayerController::HitObstacle() {
    if (ShieldNumber > 0) return UseShield();
    if (GameManager::Instance()->IsPlaying) CarScript->Func1201();
}

void PlayerController::UseShield() {
    const Color shieldColor = ItemConstData::GetLeftColor(ItemConstData::GetColor16(ItemConstData::ShieldEffectColor));
    Log::Error("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", shieldColor.r, shieldColor.g, shieldColor.b, shieldColor.a);
    CarScript->noteps->main.startColor = shieldColor;
    CarScript->noteps->Play();
    SpawnBurst(shieldps);

    isUsedShield = true;
    // The count falls at once, so a second obstacle in the same row already sees it; the board's
    // figure follows 0.4 s later.
    --ShieldNumber;
    SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::dead);
    GameplayWnd::Instance()->frameAni->SetTrigger("shield");
    Invoke("RefreshShieldNumber", 0.4, [] { GameplayWnd::Instance()->RefreshShieldNumber(); });
}

void PlayerController::AddScore(int add, bool note) {
    if (note) {
        // Uses the combo as it stands, so the caller must add the score before it calls Combe.
        // With a combo of 3 that is below the cap, an add of 10 becomes 16.
        add += ComboBonus(currentCombe);
        ++getNodeCount;
    }
    score += add;
    GameplayWnd::Instance()->SetAddScoreText(std::to_string(add));
    GameplayWnd::Instance()->RefreshUIScore();
}

void PlayerController::Combe() {
    maxCombe = std::max(maxCombe, ++currentCombe);
}

void PlayerController::Miss() {
    // The penalty is taken only when the gauge can pay it in full, which keeps it from going below
    // zero. During fever a miss costs the combo alone.
    if (!isFever && currentFeverNum_ >= ItemConstData::FeverMissNum)
        SetCurrentFeverNum(currentFeverNum_ - ItemConstData::FeverMissNum);
    currentCombe = 0;
}

void PlayerController::SetCurrentFeverNum(int value) {
    currentFeverNum_ = value;
    // The cast keeps the fraction: 0 is an empty bar, 1 a gauge at the trigger.
    GameplayWnd::Instance()->SetFeverSchedule(static_cast<float>(value) / ItemConstData::FeverTriggerNum);
}

void PlayerController::StartFever() {
    SetCurrentFeverNum(0);
    FerverTime = 0;
    ShowFever(true);
}

void PlayerController::OverFever() {
    ShowFever(false);
}

void PlayerController::ShowFever(bool on) {
    isFever = on;
    VirtualCameraManager::Instance()->SetFeverCameraPriority(on ? 2 : 0);
    GameplayWnd::Instance()->FeverPsFunc(on);
    GameplayWnd::Instance()->ShowFeverFlag(on);
}

void PlayerController::SetCarProperty(const CarData& record) {
    // The skill is added to what is there, so a second call for the same car counts it twice. For
    // shields the fraction is cut off: 2.9 gives 2.
    if (record.SkillType == 1) ShieldNumber += static_cast<int>(record.SkillNum);
    if (record.SkillType == 2) CarPropertyCoinUp += record.SkillNum;
    if (record.SkillType == 3) CarPropertyScoreUp += record.SkillNum;
}

void PlayerController::CalcFreshFinalyScore() {
    // Rounds down: 1001 with a bonus of 0.5 becomes 1501. It overwrites the score, so it belongs
    // once at the end of a run; a second call would raise 1501 to 2251.
    score = static_cast<int>(std::floor((CarPropertyScoreUp + 1) * static_cast<float>(score)));
    Log::Error("分数优化相关:得到节奏点{}", getNodeCount);
    Log::Error("分数优化相关:分数加成{}速度加成0", CarPropertyScoreUp);
    Log::Error("分数优化相关:奖杯分数{}", ItemConstData::trophyScore * GameplayWnd::Instance()->showTrophyNumber);
}

}  // namespace hm
