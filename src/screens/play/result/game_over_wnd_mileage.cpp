// The result board's mileage: what a run adds, and the way to the next reward.

#include "data/constants/item_const_data.h"
#include "data/mileage/mile_data.h"
#include "data/songs/song_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/format/number_text.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/road_follower.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/play/result/display_jie_suan_car.h"
#include "screens/play/result/game_over_wnd.h"
#include "screens/play/result/settlement_rules.h"

namespace hm {
namespace {

constexpr int levelBeyondTable = 100;
constexpr float firstResultKilometres = 150;
constexpr float barGrowthFrames = 30;

// `GetMileLevel` and `StretchAt` both stop at the first value above the mileage, so they rely on
// the table being in ascending order.
std::vector<int> Thresholds() {
    std::vector<int> thresholds;
    for (const auto& level : MileDataManager::Instance().GetAllItem()) thresholds.push_back(level->LevelMileNum);
    return thresholds;
}

/// A song reward of which no song is left pays diamonds.
MileRewardType LookOf(const MileRewardData& reward) {
    if (reward.RewardType == MileRewardData::carReward) return MileRewardType::Car;
    if (reward.RewardType == MileRewardData::diamondReward) return MileRewardType::Coin;
    if (reward.RewardType != MileRewardData::songReward) return MileRewardType::Nil;

    auto& songs = SongDataManager::Instance();
    const bool hasSong = (reward.RewardID == ItemConstData::HotSong && songs.GetLockHotSong()) ||
                         (reward.RewardID == ItemConstData::DiamondSong && songs.GetDiamondSong());
    return hasSong ? MileRewardType::Song : MileRewardType::Coin;
}

}  // namespace

int GameOverWnd::GetMileLevel() {
    const std::vector<int> thresholds = Thresholds();
    const auto next =
        std::ranges::find_if(thresholds, [](int km) { return static_cast<float>(km) > DataManager::Mileage(); });
    // With thresholds 100, 300 and 600, a mileage of 300 has reached the second one, so the next
    // is at index 2 and the level is 3.
    return next == thresholds.end() ? levelBeyondTable : static_cast<int>(next - thresholds.begin()) + 1;
}

std::shared_ptr<MileRewardData> GameOverWnd::GetNextMileReward() {
    return MileRewardDataManager::Instance().GetNextMileReward();
}

// Calculates without storing. It adds the gain to the stored mileage, so a call after `SetMileUI`
// has stored the result would count the run twice.
int GameOverWnd::CalcCurrentMileage() {
    const auto player = PlayerController::Instance();
    const float songSeconds = ParseFloat(LevelManager::Instance()->playSongData->SongTime).value_or(0) / 1000;
    const float gain = DataManager::PlayerAllPlaySongNumber() == 1
                           ? firstResultKilometres
                           : MileageGain(player->timer, songSeconds, player->sf->followSpeed) +
                                 static_cast<float>(ItemConstData::Run().MilegaNumber);
    // Rounds up to a whole kilometre: 120 with a gain of 36.2 gives 157.
    return static_cast<int>(std::ceil(DataManager::Mileage() + gain));
}

void GameOverWnd::ResetMileData() {
    MileageGo->SetActive(false);
    MileageGoCarReward->SetActive(false);
    NextCarRewaredCarId = 0;
    mileRewardType = MileRewardType::Nil;
}

void GameOverWnd::SetMileUI() {
    // Taken before the new mileage is stored. At exactly `to` the stretch would already be the
    // next one, and the reward just reached would go unnoticed.
    const MileageStretch stretch = StretchAt(Thresholds(), DataManager::Mileage());
    // Both bars start from the old progress, because the kind of reward, and with it the panel, is
    // known only further down.
    for (const auto& bar : {MileSlider, MileSliderCarReward}) bar->SetValue(stretch.ProgressAt(DataManager::Mileage()));

    // A run reaches one reward at most; what it drove beyond that is dropped.
    const int mileage = std::min(CalcCurrentMileage(), stretch.to);
    // On the way to 300, a run that would bring the mileage to 340 stores 300.
    DataManager::SetMileage(static_cast<float>(mileage));
    if (mileage == stretch.to) {
        // Only queued here; the crown coroutine calls `PopPanelFunc` after the reveal.
        PopWnd::Instance()->GameOverPanelPopList.push_back(PopPriorityType::mile);
        WindowManager::Instance()->EvenetSystem->SetActive(true);
    }

    const auto reward = GetNextMileReward();
    if (!reward) return;
    ShowMileReward(*reward);
    const bool isCar = mileRewardType == MileRewardType::Car;
    (isCar ? MileageTextCarReward : MileageText)->SetText(fmt::format("{}/{} Km", mileage, stretch.to));
    // Two growths at once would push the same bar towards different goals.
    barGrowth_.Stop();
    barGrowth_ = StartCoroutine(
        MileSliderAni(isCar ? MileSliderCarReward : MileSlider, stretch.ProgressAt(static_cast<float>(mileage))));
}

void GameOverWnd::ShowMileReward(const MileRewardData& reward) {
    mileRewardType = LookOf(reward);
    const bool isCar = mileRewardType == MileRewardType::Car;
    NextCarRewaredCarId = isCar ? reward.RewardID : 0;
    // For a reward other than a car, the player's selected car drives in instead.
    DisplayJieSuanCar::Instance()->DisplayCarById(isCar ? reward.RewardID
                                                        : DisplayCarManager::Instance()->currentSelectCarId());

    for (const auto& part : {NextCarRewardImg, MoreHotSongsGo, MileageGoCarReward}) part->SetActive(isCar);
    MileageGo->SetActive(!isCar);
    // Indexed by the value of `MileRewardType`, so the order has to match the enum. A new kind
    // needs its name here too, since `at` throws beyond the end.
    constexpr std::array iconNames{"Nil", "Car", "Coin", "Song"};
    for (int i = 1; i < RewardIconContent->ChildCount(); ++i) {
        const auto icon = RewardIconContent->Child(i);
        icon->SetActive(icon->Name() == iconNames.at(static_cast<int>(mileRewardType)));
    }
}

Task GameOverWnd::MileSliderAni(Ref<Slider> bar, float goal) {
    // From 0.2 to 0.8 the step is 0.02, so the growth takes about 30 frames whatever the distance,
    // and its duration follows the frame rate. If the goal equals the present value, the loop does
    // not run.
    const float step = (goal - bar->Value()) / barGrowthFrames;
    while (bar->Value() < std::min(goal, 1.0f)) {
        bar->SetValue(std::min(goal, bar->Value() + step));
        co_await NextFrame{};
    }
}

}  // namespace hm
