/*
 * Fills and opens the popups for a song, car or colour that is still locked, and offers an
 * advertisement in place of payment. The ShowPopWndInsufficient overloads share one panel through
 * OpenInsufficient, while most of the others use the classic layer through OpenClassic. For a song
 * the cell is remembered on opening and taken back by LookAdUnlockSong; for cars and colours the
 * button's handler carries the receiver of the outcome. The car shop's popup can also take
 * diamonds directly.
 */
#include <functional>
#include <utility>

#include "content/localisation/language_manager.h"
#include "content/sprites/sprite_manager.h"
#include "data/cars/car_data.h"
#include "data/currency/diamonds_manager.h"
#include "data/songs/song_level_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/flow/game_manager.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/garage/car_shop_wnd.h"
#include "screens/home/garage/color_data.h"
#include "screens/home/garage/purchases.h"
#include "screens/home/lists/ui_song_item.h"
#include "screens/home/popups/pop_wnd.h"
#include "services/ads/ad_request.h"
#include "services/ads/ad_type.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"
#include "services/analytics/event_names.h"

namespace hm {
namespace {

// The popups that come between a player and something that is locked.

std::string PriceLine(int price) {
    // With 30 diamonds and a price of 100 it reads 30/100, the 30 in red. The balance is read
    // once, so an open popup doesn't follow later changes.
    return fmt::format("<color=red>{}</color>/{}", DiamondsManager::Instance()->Diamonds(), price);
}

}  // namespace

void PopWnd::OpenInsufficient(const Ref<Image>& picture, const std::string& sprite, int price,
                              std::function<void()> onAd) {
    // One panel serves songs, cars and colours, so only the given picture stays visible. It must
    // be one of these three, or all of them end up hidden.
    for (const auto& other : {Insufficient_CoverImg, Insufficient_CarImg, Insufficient_ColorImg})
        other->Object().SetActive(other == picture);
    picture->sprite = SpriteManager::GetSprite(sprite);
    Insufficient_Diamond->SetText(PriceLine(price));
    OnTap(*Insufficient_AdBtn, std::move(onAd));
    InsufficientPanel->SetActive(true);
    AdsManager::Instance()->ShowBanner();
}

void PopWnd::ShowPopWndInsufficient(const Ref<UISongItem>& cell) {
    // The handler below captures only this popup, so the cell has to be remembered for
    // LookAdUnlockSong to find it.
    RememberCell(cell);
    const SongLevelData& song = *cell->mPlayData;
    Insufficient_SongName->SetText(song.Name);
    Insufficient_SongAuthor->SetText(song.Author);
    OpenInsufficient(Insufficient_CoverImg, song.Cover, song._UnlockNum(), [this] { LookAdUnlockSong(); });
}

void PopWnd::ShowPopWndInsufficient(const CarPtr& car, const Ref<IAdRewarded>& scr) {
    Insufficient_CarName->SetText(car->Name);
    OpenInsufficient(Insufficient_CarImg, car->Model, car->CarLockNum,
                     [this, scr] { LookAdInsteadOfPaying(AdType::UnlockCar, scr); });
}

void PopWnd::ShowPopWndInsufficient(const ColorData& colors, int index, const Ref<IAdRewarded>& scr) {
    // The index counts from 0 and must lie within the colours, as at() throws otherwise.
    OpenInsufficient(Insufficient_ColorImg, colors.Color.at(index), colors.PriceOf(index),
                     [this, scr] { LookAdInsteadOfPaying(AdType::UnlockColor, scr); });
}

// Both song popups pass through here. The cell must already hold its song data, which is read
// without a test.
void PopWnd::RememberCell(const Ref<UISongItem>& cell) {
    AnalyticDataHelper::SetPageShow(Event_DataPage::insuffcient);
    tempUISongItem_ = cell;
    Log::Error("金币不足解锁的歌曲名字和ID:{}___{}", cell->mPlayData->Name, cell->mPlayData->SongId);
}

void PopWnd::LookAdInsteadOfPaying(AdType type, const Ref<IAdRewarded>& scr) {
    ClosePanel();
    // With advertisements switched off the tap merely closes the popup, and scr is told nothing.
    if (GameManager::Instance()->openADS) RequestRewardAd("freecar", 2, type, scr);
}

void PopWnd::LookAdUnlockSong() {
    ClosePanel();
    // Taking the cell out also clears the field, so a second tap finds nothing and can't unlock
    // twice.
    const Ref<UISongItem> cell = std::exchange(tempUISongItem_, nullptr);
    if (!cell) return;
    // The song was there when the cell was remembered, so null here means that the cell has lost
    // it since.
    if (!cell->mPlayData) return Log::Error("Select SongData Is Null");
    if (GameManager::Instance()->openADS) return cell->adUnlocking();

    cell->adUnlocking("insuffcient");
    AnalyticHelper::SongEvent(Event_Type::btn_main_adunlock, cell->mPlayData->SongId);
    AnalyticHelper::FireEvent(Event_Type::ADV_btn, {{"type", "btn_main_adunlock"}});
}

// Sets only the picture and texts; unlike OpenClassicOffer it gives no button a handler.
void PopWnd::ShowPopWndBySong(const Ref<UISongItem>& cell) {
    RememberCell(cell);
    const SongLevelData& song = *cell->mPlayData;
    Cover->sprite = SpriteManager::GetSprite(song.Cover);
    SongName->SetText(song.Name);
    SongAuthor->SetText(song.Author);
    CoinNum->SetText(PriceLine(song._UnlockNum()));
    AdsManager::Instance()->ShowBanner();
    OpenClassic(Insufficient);
}

void PopWnd::ShowPopWndByCar(const CarPtr& car, const Ref<IAdRewarded>& scr) {
    OpenClassicOffer(car->Model, car->Name, car->CarLockNum, scr);
}

void PopWnd::ShowPopWndByColor(const ColorData& colors, int index, const Ref<IAdRewarded>& scr) {
    // The index must be valid in both lists, Color and ColorLockNum.
    OpenClassicOffer(colors.Color.at(index), colors.ColorLockNum.at(index), colors.PriceOf(index), scr);
}

void PopWnd::OpenClassicOffer(const std::string& sprite, const std::string& name, int price,
                              const Ref<IAdRewarded>& scr) {
    carHead->sprite = SpriteManager::GetSprite(sprite);
    carName->SetText(name);
    carText->SetText(PriceLine(price));
    // Cars and colours share this button, so each opening replaces the handler and with it the
    // receiver of the outcome.
    OnTap(*getCar, [this, scr] { LookAdInsteadOfPaying(AdType::UnlockSong, scr); });
    AdsManager::Instance()->ShowBanner();
    OpenClassic(getCarGo);
}

// Only announces the sum; no diamonds are added here.
void PopWnd::ShowPopWndCurrencies(int num) {
    AddCoin->SetText(fmt::format("+{}", num));
    OpenClassic(Currencies, "result_diamonds");
}

void PopWnd::ShowPopWndByCarForCarShop(const CarPtr& car, const Ref<IAdRewarded>& scr) {
    CarByColorCarHead->sprite = SpriteManager::GetSprite(car->Model);
    CarByColorCarNameText->SetText(car->Name);
    FreshPopWndByCarForCarShop(car);

    const CARLOCKTYPE lock = car->LockType();
    // At a price of 200 diamonds, a player with 250 gets the diamond button and one with 150 the
    // advertisement. A mileage lock shows just its text, and any further lock type shows none of
    // the three.
    const bool canPay = lock == CARLOCKTYPE::DIAMOND && DiamondsManager::Instance()->HasDiamond(car->CarLockNum);
    CarByColorUsedText->Object().SetActive(lock == CARLOCKTYPE::MILE);
    CarByColorDiamondBtn->Object().SetActive(canPay);
    CarByColorAdBtn->Object().SetActive(lock == CARLOCKTYPE::ADFREE || (lock == CARLOCKTYPE::DIAMOND && !canPay));
    OnTap(*CarByColorAdBtn, [scr] { RequestRewardAd("insuffcient", 2, AdType::UnlockSong, scr); });
    OnTap(*CarByColorDiamondBtn, [this, car] {
        ClosePanel();
        // Checked again on the tap, as things may have changed since the popup opened. Ownership
        // comes first, so a car that is already available isn't charged; a failed payment ends
        // here with nothing unlocked.
        if (IsAvailable(*car) || !GlobalFunc::PayCost(ECostType::Gem, car->CarLockNum)) return;
        CompleteCarPurchase(*car);
        CarShopWnd::Instance()->ColorRefresh.Emit();
    });
    AdsManager::Instance()->ShowBanner();
    OpenClassic(GetCarByColorGo, "unlock_car_first");
}

// Kept apart from the opening so that the texts can be renewed while the popup stays open.
void PopWnd::FreshPopWndByCarForCarShop(const CarPtr& car) {
    // For an ADFREE lock CarLockNum is the count to reach, for a DIAMOND lock the price. One of
    // three reads 1/3; a target of one needs no counter and gets the plain label.
    const bool counts = car->LockType() == CARLOCKTYPE::ADFREE && car->CarLockNum > 1;
    CarByColorAdBtnText->SetText(counts ? fmt::format("{}/{}", car->UnlockNum(), car->CarLockNum)
                                        : LanguageManager::GetValidatedString("get"));
    CarByColorDiamondBtnText->SetText(std::to_string(car->CarLockNum));
}

// Has a panel of its own, outside the classic layer, and closes it before the advertisement is
// requested.
void PopWnd::ShowShieldPop(const Ref<IAdRewarded>& scr) {
    ShieldGo->SetActive(true);
    OnTap(*ShieldGetBtn, [this, scr] {
        ShieldGo->SetActive(false);
        GlobalFunc::ShowRewardAd(AdType::Shield, scr, true);
    });
}

}  // namespace hm
