/*
 * Carries out a press in a fixed order: car, road, speed, then the game's state. The car's record
 * is looked up once for both steps that need it; without a record they are skipped and the run
 * still starts.
 */
#include "gameplay/flow/start_game_play_button.h"

#include "data/cars/car_data_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/road_follower.h"
#include "gameplay/road/spaw_spline.h"
#include "screens/home/settings/settings.h"
#include "screens/home/showroom/display_car_manager.h"

namespace hm {
namespace {

constexpr int topSpeedSkill = 4;

void ClearStartLine() {
    const auto road = SpawSpline::Instance();
    const SongPtr song = GameManager::Instance()->GetSongIdData();
    if (road->FirstLineClone && song && song->Scene == "2002") {
        if (const auto line = road->FirstLineClone->Find("FirstNew")) line->SetActive(false);
    }
    for (const auto& part : road->FIrstLineChildList) part->SetActive(false);
}

/// The fastest preset is for cars with the skill alone.
void LimitSpeed(const CarData& car) {
    const auto& presets = Settings::GameSettingCarSpeed;
    // The match is exact: a follower at any value other than the fourth preset keeps its speed, as
    // does a car with the skill. Otherwise the third preset takes over.
    if (PlayerController::Instance()->sf->followSpeed == presets[3] && car.SkillType != topSpeedSkill) {
        Settings::SetGameCarSpeed(presets[2]);
    }
    Log::Error("测试车速：{}", Settings::GameCarSpeed());
}

}  // namespace

void StartGamePlayButton::OnPointerDown(const PointerEventData& /*event*/) {
    const CarPtr car = CarDataManager::Instance().GetItem(DisplayCarManager::Instance()->currentSelectCarId());
    if (car) PlayerController::Instance()->SetCarProperty(*car);
    ClearStartLine();
    if (car) LimitSpeed(*car);
    GameManager::Instance()->OnClickStartGameplay();
}

}  // namespace hm
