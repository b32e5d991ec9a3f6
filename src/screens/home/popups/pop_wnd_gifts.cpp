/*
 * Opens the popups that hand over a car, a colour, a song or diamonds, and wires what their
 * buttons do. NewBgPop clears one shared panel and passes on by type to the recommended, guide or
 * mileage variant; popType then picks the panel's content and decides whether OnAdRewarded acts on
 * an outcome. GrantMileReward chooses the variant from the next reward on the mileage track. The
 * free colour, free car and free song have panels of their own. Most use buttons close their popup
 * and lead into a song, with DriveNextSongIn selecting the gift's car first.
 */
#include <algorithm>
#include <functional>

#include "content/audio/sound_manager.h"
#include "content/localisation/localization_text.h"
#include "content/sprites/sprite_manager.h"
#include "data/cars/car_data.h"
#include "data/cars/car_data_manager.h"
#include "data/constants/item_const_data.h"
#include "data/currency/diamonds_manager.h"
#include "data/mileage/mile_reward_data.h"
#include "data/songs/song_data_manager.h"
#include "data/songs/song_level_data.h"
#include "data/state/data_manager.h"
#include "engine/format/number_text.h"
#include "engine/host/analytics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/key_value_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/boards/window_manager.h"
#include "framework/boards/wnd_name.h"
#include "gameplay/flow/game_manager.h"
#include "screens/common/sounds.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/garage/car_shop_wnd.h"
#include "screens/home/garage/color_data.h"
#include "screens/home/lists/ui_song_item.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/result/game_over_wnd.h"
#include "services/ads/ad_request.h"
#include "services/ads/ad_type.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"
#include "services/analytics/event_names.h"

namespace hm {
namespace {

// The popups that give or offer a car, a colour, a song or diamonds.

void StartNextUnlockedSong() {
    // A null song starts nothing, and the player stays where they are.
    if (const SongPtr song = GameManager::Instance()->GetSongBySortId(true)) StartSong(song);
}

void ReportRecommendation(Event_Type event, const CarData& car) {
    AnalyticHelper::FireEvent(event, {{"car_id", car.CarId}, {"position_id", CurrentBoardName()}});
}

// Null stands for "no song to give": any other reward id ends here as well, and GrantMileReward
// then pays diamonds instead.
SongPtr SongOf(const MileRewardData& reward) {
    if (reward.RewardID == ItemConstData::HotSong) return SongDataManager::Instance().GetLockHotSong();
    return reward.RewardID == ItemConstData::DiamondSong ? SongDataManager::Instance().GetDiamondSong() : nullptr;
}

// The children follow the order of PopType without its first value: recommendCar (1) is child 0
// and guideCar (5) is child 4. A new type has to keep both in step, and normal must not come here,
// as it would ask for child -1.
Ref<SceneObject> ContentOf(const SceneObject& contents, PopType type) {
    return contents.Child(static_cast<int>(type) - 1);
}

}  // namespace

void PopWnd::Pulse(const Button& button) {
    // The tween never ends by itself, so an earlier one is killed before a reopened popup starts
    // another. The scale is reset as well, because the killed tween may have stopped anywhere
    // between 1 and 1.2.
    Tweens::KillAll(button.Object());
    button.Object().SetLocalScale(Vec3(1));
    Tweens::Scale(button.Object(), 1.2f, 0.5f).SetLoops(Tween::forever, LoopType::Yoyo);
}

void PopWnd::DriveNextSongIn(int carid) {
    // An id of zero or below, such as the initial -1 of tempCarId_, keeps the car already selected
    // and just goes on to the next song.
    if (carid > 0) {
        const auto showroom = DisplayCarManager::Instance();
        showroom->currentCarId = GameplayWnd::Instance()->tempSelectCarid = carid;
        showroom->SetCurrentSelectCarId(carid);
    }
    GameManager::Instance()->OnClickNextSong(true);
}

void PopWnd::OfferFreeColors() {
    for (const CarPtr& car : DisplayCarManager::Instance()->carDatas) {
        // Only cars with the Guide lock qualify, and only on the result board; anywhere else the
        // loop passes over every car.
        if (car->LockType() != CARLOCKTYPE::Guide || WindowManager::Instance()->currentBoard != WndName::gameOver)
            continue;
        SetUnlockFreeColorActive(car->CarId, true);
        PlainStore().SetInt("FreeColor", 1);
    }
    // A mileage reward that was due as well comes again after the next run.
    DataManager::SetMileage(DataManager::Mileage() - 1);
}

// Gives the first colour in the car's Freecolor list that is still locked. If none is left, it
// returns before anything is unlocked or shown. The car must exist and have an entry in
// ColorDataDic, as at() throws for an unknown id.
void PopWnd::SetUnlockFreeColorActive(int carid, bool active) {
    const CarPtr car = CarDataManager::Instance().GetItem(carid);
    const ColorData& colors = CarShopWnd::Instance()->ColorDataDic.at(carid);
    AnalyticDataHelper::SetPageShow(Event_DataPage::freecolor);

    // Positions in the text count from 1, so "3" becomes index 2. Text that is no number becomes
    // -1, which the range test below turns down.
    const auto indexOf = [](const std::string& position) { return ParseInt(position).value_or(0) - 1; };
    const std::vector<std::string> positions = ItemConstData::StringToArray(car->Freecolor);
    const auto gift = std::ranges::find_if(positions, [&](const std::string& position) {
        const int index = indexOf(position);
        // The range is tested first, so IsUnlocked is not asked about an index outside the
        // colours.
        return index >= 0 && index < colors.Count() && !colors.IsUnlocked(index);
    });
    if (gift == positions.end()) return;

    AnalyticHelper::FireEvent(Event_Type::show_freecolor);
    const int index = indexOf(*gift);
    // The fog depends on the place in the list, not on the colour: a gift in second place takes
    // entry 1, any other entry 0.
    const Color fog =
        ItemConstData::GetLeftColor(ItemConstData::UnlockColorFogColor[gift - positions.begin() == 1 ? 1 : 0]);
    for (const auto& particles : UnlockFreeColorPS) particles->main.startColor = fog;
    UnlockFreeColorPingZiImg->sprite = SpriteManager::GetSprite(colors.Color[index]);
    UnlockFreeColorCarHead->sprite = SpriteManager::GetSprite(car->Model + "_" + colors.Color[index]);
    UnlockFreeColorCarName->SetText(car->Name);
    colors.Unlock(index);
    car->SetIsUnLock(1);  // There is no other way to this car.
    Log::Error("{}", ItemConstData::GetColorName(*gift));
    UnlockFreeColorGo->SetActive(active);

    // The handler captures its own copy of the ColorData, so it doesn't depend on the reference
    // taken from ColorDataDic above.
    OnTap(*UnlockFreeColorReceiveBtn, [this, colors, index] {
        AnalyticHelper::FireEvent(Event_Type::click_freecolor_btn);
        UnlockFreeColorGo->SetActive(false);
        colors.Choose(colors.IdAt(index));
        DriveNextSongIn(colors.carId);
        AnalyticDataHelper::SetButtonClick("401", CurrentPageName(), 0, colors.IdAt(index));
    });
}

// Unlike the colour and song popups, this one unlocks nothing itself. It keeps the id so that
// ReceiveFunc can later start the next song in that car.
void PopWnd::SetUnlockCarActive(int carid, bool active) {
    AnalyticHelper::FireEvent(Event_Type::show_FreeCar);
    CarShopWnd::Instance()->SetNeedShowRedPoint(true);
    Pulse(*ReceiveBtn);
    tempCarId_ = carid;
    SetCarHeadImg(carid);
    SetUnlockCarActive(active);
}

void PopWnd::SetCarHeadImg(int carid) {
    const CarPtr car = CarDataManager::Instance().GetItem(carid);
    // An unknown id leaves the picture and name of the previous opening in place.
    if (!car) return;
    CarHeadImg->sprite = SpriteManager::GetSprite(car->Model);
    CarName->SetText(car->Name);
}

void PopWnd::ReceiveFunc() {
    AnalyticHelper::FireEvent(Event_Type::click_FreeCar_btn);
    SetUnlockCarActive(false);
    DriveNextSongIn(tempCarId_);
}

void PopWnd::SetUnlockSongActive(const SongPtr& song, bool active) {
    Log::Error("解锁免费歌曲");
    // Stored before the null test, so a call without a song also clears the one offered earlier.
    songleveldata = song;
    if (!song) return;

    song->SetIsUnLock(1);
    Pulse(*PlaySongBtn);
    SetSongTxtImg(*song);
    SetUnlockSongActive(active);
    // Looked up with find, because the index operator would add an entry for a song that was never
    // fetched. A missing entry and a false one both mean that there is nothing to listen to yet.
    const auto fetched = BeforeHandDic.find(song->Name);
    const bool canListen = fetched != BeforeHandDic.end() && fetched->second;
    if (canListen) SoundManager::Instance()->PlayMusic(song->File, 1, 0, 0, true);
    // The buttons start out matching the sound: pause if the song is playing, play if it was not
    // started.
    SetPopFreeSongPlayState(canListen);
    AnalyticHelper::FireEvent(Event_Type::show_FreeSong, {{"songId", fmt::format("songId_{}", song->SongId)}});
}

void PopWnd::SetSongTxtImg(const SongLevelData& song) {
    FreeSong_SongCover->sprite = SpriteManager::GetSprite(song.Cover);
    FreeSong_SongName->SetText(song.Name);
    FreeSong_SongAuthor->SetText(song.Author);
}

void PopWnd::PlaySongFunc() {
    SetUnlockSongActive(false);
    GameManager::Instance()->OnClickNextSong(false);
}

void PopWnd::WireFreeSong() {
    PlaySongBtn->onClick.Connect(this, &PopWnd::PlaySongFunc);
    OnTap(*tryPlayBtn, [this] {
        SoundManager::Instance()->UnpauseMusic();
        SetPopFreeSongPlayState(true);
    });
    OnTap(*tryPauseBtn, [this] {
        SoundManager::Instance()->PauseMusic();
        SetPopFreeSongPlayState(false);
    });
    OnTap(*FreeSongCloseBtn, [this] {
        SetUnlockSongActive(false);
        // Only the HaveStar offer asks for the background music again on closing; the other two
        // kinds leave the music alone.
        if (popFreeSongType == PopFreeSongType::HaveStar) GameManager::Instance()->StartDelayPlayBackgroudMusic();
    });
}

// Shows exactly one of the two buttons. It doesn't touch the music, so callers must start, pause
// or resume it themselves.
void PopWnd::SetPopFreeSongPlayState(bool isPlay) {
    tryPauseBtn->Object().SetActive(isPlay);
    tryPlayBtn->Object().SetActive(!isPlay);
}

// Grants the next mileage reward, if there is one. A song reward with no song to give turns into
// the diamond popup.
void PopWnd::GrantMileReward() {
    const auto reward = GameOverWnd::GetNextMileReward();
    if (!reward) return;
    if (reward->RewardType == MileRewardData::songReward) {
        const SongPtr song = SongOf(*reward);
        // The song has to be unlocked here, since ShowMileReward itself unlocks only cars and pays
        // diamonds.
        if (song) song->SetIsUnLock(1);
        NewBgPop(nullptr, song, song ? PopType::mileRewardSong : PopType::mileRewardCoin);
        Log::Info("里程奖励歌");
    } else if (reward->RewardType == MileRewardData::diamondReward) {
        NewBgPop(nullptr, nullptr, PopType::mileRewardCoin);
        Log::Info("里程奖励钱");
    } else if (const CarPtr car = CarDataManager::Instance().GetItem(reward->RewardID)) {
        NewBgPop(car, nullptr, PopType::mileRewardCar);
        Log::Info("里程奖励车");
    } else {
        Log::Error("检查Carmodel:{}", reward->RewardID);
    }
    // Reached from every branch, so a reward whose car can't be found is marked as taken too.
    reward->SetIsUnLock(1);
}

void PopWnd::NewBgPop(const CarPtr& car, const SongPtr& song, PopType type) {
    // Must be set before a variant opens, because ShowNewBgContent finds its content through
    // popType.
    popType = type;
    // The panel is shared, so all optional parts are hidden first and each variant switches on
    // just what it needs. A part left out here would carry over from the previous popup.
    for (const auto& button : {NewBgPopAdBtn, NewBgUseBtn}) button->Object().SetActive(false);
    for (const auto& extra : {NewBgPropertyImg, NewBgFreeIcon}) extra->SetActive(false);
    NewBgPopCloseContentChildren();
    AdsManager::Instance()->ShowBanner();
    switch (type) {
        case PopType::normal: return;
        case PopType::recommendCar: return ShowRecommendedCar(car);
        case PopType::guideCar: return ShowGuideCar(car);
        // The three mileage types all end up here; ShowMileReward tells them apart by popType.
        default: return ShowMileReward(car, song);
    }
}

void PopWnd::NewBgPopCloseContentChildren() {
    for (const auto& content : NewBgPopIconContent->Children()) content->SetActive(false);
    NewBgPopCarName->Object().SetActive(false);
}

void PopWnd::SetNewBgPopCarClassData(PopType type, const CarData& car) {
    NewBgPopCarName->Object().SetActive(true);
    NewBgPopCarName->SetText(car.Name);
    ContentOf(*NewBgPopIconContent, type)->Get<Image>()->sprite = SpriteManager::GetSprite(car.Model);
}

void PopWnd::ShowNewBgContent(const char* titleKey, const CarPtr& car) {
    // Song and diamond rewards come without a car, so the car name stays hidden as NewBgPop left
    // it.
    if (car) SetNewBgPopCarClassData(popType, *car);
    ContentOf(*NewBgPopIconContent, popType)->SetActive(true);
    GlobalFunc::SetLanguageKeyByGo(titleKey, NewBgPopTitle->Object());
    NewBgPopGo->SetActive(true);
}

// NewBgPop hides this button, so a variant that doesn't call this, such as the recommended car,
// has none.
void PopWnd::ShowUseButton(const char* key, std::function<void()> handler) {
    GlobalFunc::SetLanguageKeyByGo(key, NewBgUseBtn->Object().Find("Text"));
    OnTap(*NewBgUseBtn, std::move(handler));
    NewBgUseBtn->Object().SetActive(true);
}

// Takes down the banner that NewBgPop put up, so handlers should close the panel through here
// rather than hide it directly.
void PopWnd::CloseNewBgPop() {
    NewBgPopGo->SetActive(false);
    AdsManager::Instance()->HideBanner();
}

void PopWnd::ShowRecommendedCar(const CarPtr& car) {
    CountRecommendation(*car);
    // The outcome of the advertisement arrives as a bare yes or no, so the car is kept here for
    // OnAdRewarded.
    RecommendCarCarData_ = car;
    ShowNewBgContent("Hot_Recommend", car);
    NewBgPropertyImg->SetActive(car->SkillType != 0);
    NewBgPropertyText->SetText(SkillText(*car, ""));
    NewBgPopAdBtn->Object().SetActive(true);
    // The car isn't granted on the tap. The popup closes at once, and OnAdRewarded completes the
    // purchase if the advertisement is rewarded.
    OnTap(*NewBgPopAdBtn, [this, car] {
        AnalyticDataHelper::SetButtonClick("403", CurrentPageName(), 0, car->CarId);
        ReportRecommendation(Event_Type::click_recommend_btn, *car);
        RequestRewardAd("recommend", 2, AdType::RecommendCar, this);
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a reference's test of `this` for null misleads it.
        CloseNewBgPop();
    });
    // Declining still brings the car up in the showroom and signals its recommendation icon.
    OnTap(*NewBgPopCloseBtn, [this, car] {
        DisplayCarManager::Instance()->DisplayCarById(car->CarId);
        DisplayCarManager::Instance()->ShowRecommendCarIcon.Emit(true);
        CloseNewBgPop();
    });
    ReportRecommendation(Event_Type::show_recommend, *car);
}

void PopWnd::OnAdRewarded(bool rewarded) {
    // An outcome is dropped if another type of popup has used the panel since, as popType then no
    // longer says recommendCar.
    if (!rewarded || popType != PopType::recommendCar) return;
    if (!RecommendCarCarData_) {
        AnalyticHelper::FireEvent(Event_Type::click_recommend_fail, {{"car_id", 0}});
        return Log::Error("检查车辆数据");
    }
    ReportRecommendation(Event_Type::click_recommend_success, *RecommendCarCarData_);
    CarShopWnd::Instance()->BuyComplete(RecommendCarCarData_, popType);
    // From the result board the player goes straight into a song; on other boards the purchase
    // simply completes.
    if (WindowManager::Instance()->currentBoard == WndName::gameOver) StartNextUnlockedSong();
}

// Neither button unlocks the car. Closing just closes, while receiving also starts the next song
// in it.
void PopWnd::ShowGuideCar(const CarPtr& car) {
    AnalyticHelper::FireEvent(Event_Type::show_FreeCar);
    ShowNewBgContent("Novice Reward", car);
    NewBgFreeIcon->SetActive(true);
    OnTap(*NewBgPopCloseBtn, [this] { CloseNewBgPop(); });
    ShowUseButton("Receive", [this, car] {
        AnalyticHelper::FireEvent(Event_Type::click_FreeCar_btn);
        CloseNewBgPop();
        DriveNextSongIn(car->CarId);
    });
}

// Needs a car for mileRewardCar and a song for mileRewardSong, as both are used untested;
// GrantMileReward sees to that. Diamonds need neither.
void PopWnd::ShowMileReward(const CarPtr& car, const SongPtr& song) {
    const int level = GameOverWnd::GetMileLevel();
    AnalyticsProperties page{{"page", "mile"}, {"LevelMile", level}};
    // Serves the close button of all three rewards and the use button of the diamonds. The use
    // buttons for a car or song lead into a song instead.
    const auto close = [this] {
        GameOverWnd::Instance()->MileageGo->SetActive(false);
        GameOverWnd::Instance()->SetRecommendSongs();  // The reward may have been one of them.
        CloseNewBgPop();
    };

    if (popType == PopType::mileRewardCar) {
        page["item_id"] = car->CarId;
        // Unlocked on opening, so the player keeps the car even after closing the popup without
        // using it.
        car->SetIsUnLock(1);
        ShowUseButton("receive", [this, car] {
            AnalyticHelper::FireEvent(Event_Type::click_Mileage_btn);
            AnalyticDataHelper::SetButtonClick("402", "mile", 0, car->CarId);
            DisplayCarManager::Instance()->SetCurrentSelectCarId(car->CarId);
            PlayClick();
            CloseNewBgPop();
            StartNextUnlockedSong();
        });
    } else if (popType == PopType::mileRewardSong) {
        page["song_id"] = song->SongId;
        page["song_name"] = song->Name;
        NewBgSongCoverImage->sprite = SpriteManager::GetSprite(song->Cover);
        NewBgSongName->SetText(song->Name);
        NewBgSongAuthor->SetText(song->Author);
        ShowUseButton("play", [this, song] {
            AnalyticHelper::FireEvent(Event_Type::click_Mileage_btn);
            PlayClick();
            CloseNewBgPop();
            StartSong(song);
        });
    } else {
        page["item_id"] = ItemConstData::Coin;
        AnalyticDataHelper::SetButtonClick("402", "mile", 0, ItemConstData::Coin);
        const auto wallet = DiamondsManager::Instance();
        // Paid once, on opening. Both buttons then merely close, so the choice of button doesn't
        // change the sum.
        wallet->SetDiamonds(wallet->Diamonds() + ItemConstData::MileAddCoinNumber);
        NewBgAddCoinNumberText->SetText(fmt::format("+{}", ItemConstData::MileAddCoinNumber));
        ShowUseButton("get", close);
    }
    OnTap(*NewBgPopCloseBtn, close);
    // Sent only now, because each branch above adds its own item to the page data.
    AnalyticDataHelper::SetPageShow(page);
    AnalyticHelper::FireEvent(Event_Type::show_Mileage, {{"levelMile", level}});
    ShowNewBgContent("Mileage_Award", car);
}

}  // namespace hm
