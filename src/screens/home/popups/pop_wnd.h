#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/cars/car_data.h"
#include "data/songs/song_level_data.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "framework/singletons/scene_instance.h"
#include "screens/home/popups/popup_rules.h"
#include "screens/home/popups/popup_widgets.h"
#include "services/ads/ad_type.h"

namespace hm {

class Button;
class Image;
class UISongItem;
struct ColorData;

/// What the popup for rewards and offers is about.
enum class PopType { normal, recommendCar, mileRewardCar, mileRewardSong, mileRewardCoin, guideCar };
/// Why a free song is offered.
enum class PopFreeSongType { ThreeStar, DoubleOne, HaveStar };

/// The hub of all popups. It keeps the ones that are due at each place, and opens the most important.
class PopWnd final : public Component, public FoundInstance<PopWnd>, public IAdRewarded, public PopupWidgets {
public:
    using Queue = std::vector<PopPriorityType>;

    Queue LevelPanelPopList, GameOverPanelPopList, GamePlayPanelPopList;
    PopType popType = PopType::normal;
    PopFreeSongType popFreeSongType = PopFreeSongType::ThreeStar;
    /// By name, the songs whose audio has been fetched for an offer.
    std::map<std::string, bool> BeforeHandDic;
    /// The song of the free-song popup.
    SongPtr songleveldata;
    bool isDiamondSongActiveself = false;

    Queue& QueueOf(PopPosition pos);
    bool IsPending(PopPosition pos, PopPriorityType kind);
    /// Opens at most one popup of that place, and forgets all that are pending but the rating.
    void PopPanelFunc(PopPosition pos);
    /// Closes the classic layer and the not-enough-diamonds popup.
    void ClosePanel();
    void closePanel() { ClosePanel(); }
    /// The same after a car has been granted.
    void CloseCarPopup();
    /// Titles the classic layer "not enough diamonds", and shows or hides its title and close button.
    void SwitchImageBgChildren(bool active);

    // Each counts one opening against the caps of the day and of this launch.
    static void CalCulateOpenTimes();  ///< Of the rating.
    static void CalCulateDiamondSongListViewOpenTimes();
    static void CalCulateRecommendCarOpenTimes();

    // Not enough diamonds: an advertisement is offered instead, and its outcome goes to the cell or to `scr`.
    void ShowPopWndInsufficient(const Ref<UISongItem>& cell);
    void ShowPopWndInsufficient(const CarPtr& car, const Ref<IAdRewarded>& scr);
    void ShowPopWndInsufficient(const ColorData& colors, int index, const Ref<IAdRewarded>& scr);
    // The same three on the classic layer.
    void ShowPopWndBySong(const Ref<UISongItem>& cell);
    void ShowPopWndByCar(const CarPtr& car, const Ref<IAdRewarded>& scr);
    void ShowPopWndByColor(const ColorData& colors, int index, const Ref<IAdRewarded>& scr);
    void ShowPopWndCurrencies(int num);

    /// Asks to unlock the car before its colour. The popup stays open during an advertisement.
    void ShowPopWndByCarForCarShop(const CarPtr& car, const Ref<IAdRewarded>& scr);
    void FreshPopWndByCarForCarShop(const CarPtr& car);
    void ShowShieldPop(const Ref<IAdRewarded>& scr);

    // Gifts. Colours, songs and mileage rewards are granted as their popups open.
    void NewBgPop(const CarPtr& car, const SongPtr& song, PopType type);
    void SetUnlockFreeColorActive(int carid, bool active);
    void SetUnlockCarActive(int carid, bool active);
    void SetUnlockCarActive(bool active) { UnlockCarGo->SetActive(active); }
    void SetUnlockSongActive(const SongPtr& song, bool active);
    void SetUnlockSongActive(bool active) { UnlockSongGo->SetActive(active); }
    void SetPopFreeSongPlayState(bool isPlay);

    void ShowPopWndRateUs();
    void SetStarAcitveNum(int num);
    /// Lights all stars or none, whatever has been chosen.
    void SetStarActive(bool active);
    void PopDiamondSongListView();
    /// A song is being entered.
    void Entering(const SongPtr& song);
    void ShowSearching() { searchRoot->SetActive(true); }
    void HideSearching() { searchRoot->SetActive(false); }
    void SettingTipsWndOpen(std::function<void()> onConfirm, std::function<void()> onCancel);

    /// The outcome of the recommended car's advertisement.
    void OnAdRewarded(bool rewarded) override;

    void Awake() override { BecomeInstance(); }
    void Start() override;

private:
    /// Makes this the button's only handler.
    void OnTap(Button& button, std::function<void()> handler);
    static void Pulse(const Button& button);

    void PopOnPlayBoard();
    void PopOnResultBoard();
    void PopOnHomeBoard();
    void OfferFreeColors();
    void GrantMileReward();
    static void CountRecommendation(const CarData& car);

    void OpenClassic(const Ref<SceneObject>& content, const char* titleKey = nullptr);
    void OpenInsufficient(const Ref<Image>& picture, const std::string& sprite, int price, std::function<void()> onAd);
    void OpenClassicOffer(const std::string& sprite, const std::string& name, int price, const Ref<IAdRewarded>& scr);
    void RememberCell(const Ref<UISongItem>& cell);
    void LookAdInsteadOfPaying(AdType type, const Ref<IAdRewarded>& scr);
    void LookAdUnlockSong();

    void ShowRecommendedCar(const CarPtr& car);
    void ShowGuideCar(const CarPtr& car);
    void ShowMileReward(const CarPtr& car, const SongPtr& song);
    void NewBgPopCloseContentChildren();
    void SetNewBgPopCarClassData(PopType type, const CarData& car);
    void ShowNewBgContent(const char* titleKey, const CarPtr& car);
    void ShowUseButton(const char* key, std::function<void()> handler);
    void CloseNewBgPop();
    static void DriveNextSongIn(int carid);
    void SetCarHeadImg(int carid);
    void ReceiveFunc();
    void WireFreeSong();
    void SetSongTxtImg(const SongLevelData& song);
    void PlaySongFunc();
    void SureButtonFunc();

    Ref<UISongItem> tempUISongItem_;
    CarPtr RecommendCarCarData_;
    int tempCarId_ = -1;  // The car of the free-car popup.
    int starActiveNum_ = 0;
};

}  // namespace hm
