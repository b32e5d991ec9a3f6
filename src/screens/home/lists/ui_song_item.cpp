/*
 * Runs one song cell: it draws the song, previews its music, and unlocks or starts it. Binding a
 * row goes through `OnUpdate` to `ShowSong`, which sets every widget from the song's stored state.
 * While a song is bound, `Update` polls the sound manager to keep the preview buttons and the
 * loading bar in step. Paying and watching an advertisement both end in `UnlockAndEnter`, which
 * stores the unlock before it starts the song.
 */
#include "screens/home/lists/ui_song_item.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "content/audio/back_music.h"
#include "content/audio/sound_manager.h"
#include "content/sprites/sprite_manager.h"
#include "data/constants/const.h"
#include "data/currency/diamonds_manager.h"
#include "data/state/game_data_manager.h"
#include "engine/core/time.h"
#include "engine/format/number_text.h"
#include "engine/tween/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/boards/window_manager.h"
#include "framework/boards/wnd_name.h"
#include "gameplay/cameras/camera_manager.h"
#include "gameplay/flow/game_manager.h"
#include "screens/common/sounds.h"
#include "screens/home/lists/list_widgets.h"
#include "screens/home/popups/pop_wnd.h"
#include "services/ads/ad_request.h"
#include "services/analytics/analytic_helper.h"
#include "services/analytics/event_names.h"

namespace hm {
namespace {

// The least time between two looks at the preview's state, so the sound manager is not asked on
// each frame.
constexpr float pollSeconds = 0.2f;
constexpr int songSituation = 1;

// An index outside the children hides them all, which `ShowSong` relies on for songs without a tag
// or hard level.
void ShowOnlyChild(const SceneObject& parent, int index) {
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i)->SetActive(i == index);
}

WndName CurrentBoard() {
    return WindowManager::Instance()->currentBoard;
}

std::string PositionInPopup() {
    return PopWnd::Instance()->isDiamondSongActiveself ? "coinsong" : "";
}

std::string SongTag(const SongLevelData& song) {
    return fmt::format("song_{}", song.SongId);
}

}  // namespace

// Needs a non-null song. The id is stored in the game manager before `EnterGame` is called.
void StartSong(const SongPtr& song) {
    CameraManager::Instance()->ShowCameraCar(false);
    const auto game = GameManager::Instance();
    game->currentSongId = song->SongId;
    game->EnterGame(song, Event_Type::btn_main_play);
}

void UISongItem::OnInit() {
    // Wraps each handler: the click is played first, then the tap is dropped if no song is bound.
    // The handlers can therefore use `mPlayData` unchecked. Only the cost button logs a missing
    // song.
    const auto onTap = [this](Button& button, void (UISongItem::*handler)()) {
        button.onClick.Connect(this, [this, handler] {
            PlayClick();
            if (mPlayData) return (this->*handler)();
            if (handler == &UISongItem::OnClickCostEnter) Log::Error("Cost Enter Select SongData Is Null");
        });
    };
    onTap(*mBtnTryPlay, &UISongItem::OnClickTryPlay);
    onTap(*mBtnTryPause, &UISongItem::OnClickTryPause);
    onTap(*mBtnFevorite, &UISongItem::OnClickFevorite);
    onTap(*mBtnEnter, &UISongItem::OnClickEnter);
    onTap(*mBtnCostEnter, &UISongItem::OnClickCostEnter);
    onTap(*mBtnAdEnter, &UISongItem::OnClickAdEnter);
}

void UISongItem::OnUpdate() {
    const auto* bound = std::get_if<SongPtr>(&m_data);
    const SongPtr song = bound ? *bound : nullptr;
    // A song with an open lock is stored as unlocked the first time a cell is bound to it, so
    // later checks need only `IsUnLock`.
    if (song && song->LockType() == LOCKTYPE::OPEN && song->IsUnLock() != 1) song->SetIsUnLock(1);
    ShowSong(song);
}

void UISongItem::ShowSong(const SongPtr& shown) {
    mPlayData = shown;
    // Without a song the widgets keep their last look, but taps and polling stop because
    // `mPlayData` is null.
    if (!mPlayData) return;

    const SongLevelData& song = *mPlayData;
    Object().SetName(SongTag(song));
    // Forgets the previous song's preview state. Otherwise a cell bound to a new song in the same
    // state would count as unchanged and keep the play button just set below.
    mPlayState_ = PlayState::none;
    ShowPlayButton(true);
    mLoadProgress->fillAmount = 0;
    mFevorite->SetActive(song.Fevorite() > 0);
    mSongName->SetText(song.Name);
    mSongAuthor->SetText(song.Author);
    mCostNum->SetText(song.UnlockNum);
    mCrownList->SetNum(song.CrownNum());
    mSongCover->sprite = SpriteManager::GetSprite(song.Cover);
    ShowOnlyChild(*mBackground, song.CardType);
    // Tags count from 1 and children from 0: tag 2 shows child 1, and tag 0 becomes -1 and shows
    // none.
    ShowOnlyChild(*tagGo, song.RightUpTag - 1);
    ShowOnlyChild(*HardLevelGo, song._Hard() - 1);
    ShowDecorations(song.CardType);
    // A stored unlock wins over the song's lock type, so a diamond song already bought gets the
    // plain enter button.
    SetEnterButton(song.IsUnLock() == 1 ? LOCKTYPE::OPEN : song.LockType());
}

void UISongItem::ShowDecorations(int group) {
    // A group past the end hides all decorations; `SetCardType` caps its value first to avoid
    // that.
    for (int i = 0; i < std::ssize(mStateShows); ++i) mStateShows[i].SetActive(i == group);
}

void UISongItem::SetCardType(int cardType) {
    // With three groups, type 5 becomes index 2. With no groups the index is -1 and the loop does
    // nothing.
    ShowDecorations(std::min(cardType, static_cast<int>(mStateShows.size()) - 1));
}

void UISongItem::SetEnterButton(LOCKTYPE lock) {
    mBtnEnter->Object().SetActive(lock == LOCKTYPE::OPEN);
    mBtnCostEnter->Object().SetActive(lock == LOCKTYPE::DIAMOND);
    mBtnAdEnter->Object().SetActive(lock == LOCKTYPE::ADFREE);
    ShowUnlockInfo(lock == LOCKTYPE::OPEN);
    ShowLockInfo(lock == LOCKTYPE::DIAMOND || lock == LOCKTYPE::ADFREE);
}

void UISongItem::ShowPlayButton(bool show) {
    mBtnTryPlay->Object().SetActive(show);
    mBtnTryPause->Object().SetActive(!show);
    // The decoration is stopped for either button, not only when the preview ends.
    mRotater->SetEnabled(false);
}

void UISongItem::Update() {
    // The null test comes first, so the timer stands still while no song is bound and
    // `UpdateState` never sees a null one.
    if (!mPlayData || (timer_ += Time::Delta()) <= pollSeconds) return;
    timer_ = 0;
    UpdateState();
}

void UISongItem::UpdateState() {
    const auto sound = SoundManager::Instance();
    const PlayState state = sound->GetPlayState(Const::GetSongPath(mPlayData->File));
    // Stores the new state and leaves if nothing changed. Loading is the exception: its state
    // stays the same while its progress moves, so the bar must be redrawn at each poll.
    if (std::exchange(mPlayState_, state) == state && state != PlayState::load) return;

    if (state == PlayState::load) {
        // The bar shows what is left to load: a progress of 0.25 gives a fill of 0.75.
        mLoadProgress->fillAmount = 1 - sound->GetLoadProgress(mPlayData->File);
    } else if (state == PlayState::stop || state == PlayState::play) {
        mLoadProgress->fillAmount = 0;
        ShowPlayButton(state == PlayState::stop);
    }
}

void UISongItem::OnClickTryPlay() {
    if (CurrentBoard() == WndName::level) AnalyticDataHelper::SetButtonClick("004", "main", mPlayData->SongId);
    SoundManager::Instance()->PlayMusic(Const::GetSongPath(mPlayData->File), 1, 0, 0, true);
    AnalyticHelper::SongEvent(Event_Type::btn_listen, mPlayData->SongId);
    GameDataManager::Instance()->SetPlaySongId(mPlayData->SongId);
    // Applies the new state at once instead of waiting for the next poll.
    UpdateState();
}

void UISongItem::OnClickTryPause() {
    ShowPlayButton(true);
    SoundManager::Instance()->StopMusic();
    UpdateState();
    AnalyticHelper::SongEvent(Event_Type::btn_listen_stop, mPlayData->SongId);
}

void UISongItem::OnClickFevorite() {
    AnalyticDataHelper::SetButtonClick("003", "main", mPlayData->SongId);
    // Zero or below counts as not marked, so the tap stores 1; a positive value goes back to 0.
    const bool favourite = mPlayData->Fevorite() <= 0;
    mPlayData->SetFevorite(favourite ? 1 : 0);
    mFevorite->SetActive(favourite);
    AnalyticHelper::SongEvent(favourite ? Event_Type::btn_main_addtofavorite : Event_Type::btn_main_cancelfavorite,
                              mPlayData->SongId);
}

void UISongItem::OnClickEnter() {
    const SongPtr song = mPlayData;
    // The board's name is read before `StartSong`, so the event sent afterwards still tells where
    // the tap happened.
    const std::string position = CurrentBoardName() + "_" + SongTag(*song);
    AnalyticDataHelper::SetButtonClick("000", CurrentBoard() == WndName::gameOver ? "result" : "main", song->SongId);
    StartSong(song);
    AnalyticHelper::FireEvent(Event_Type::gt_button_play, {{"btn_position", position}, {"btn_position_type", "song"}});
}

void UISongItem::OnClickCostEnter() {
    const SongPtr song = mPlayData;
    AnalyticHelper::FireEvent(Event_Type::gt_button_diamondunlock,
                              {{"btn_position", CurrentBoardName()}, {"btn_position_type", "song"}});
    // Reports the attempt, before it is known whether the payment succeeds; `UnlockAndEnter`
    // reports the success.
    ReportUnlock(song, UnlockType::COIN, false);
    AnalyticDataHelper::SetButtonClick("002", "main", song->SongId, 0, PositionInPopup());
    // The unlock test comes first, so `PayCost` is not called for a song that is already unlocked.
    if (song->IsUnLock() == 1 || GlobalFunc::PayCost(ECostType::Gem, song->_UnlockNum()))
        return UnlockAndEnter(song, UnlockType::COIN);

    Log::Error("金币不足解锁");
    PopWnd::Instance()->ShowPopWndInsufficient(Ref<UISongItem>(this));
}

void UISongItem::OnClickAdEnter() {
    Log::Info("观看广告i");
    // Must be set before the switch is tested: with advertisements off, `OnAdRewarded` is called
    // directly and takes its song from here.
    const SongPtr song = advertisedFor_ = mPlayData;
    if (CurrentBoard() == WndName::level)
        AnalyticDataHelper::SetButtonClick("001", "main", song->SongId, 0, PositionInPopup());
    if (CurrentBoard() == WndName::gameOver) AnalyticDataHelper::SetButtonClick("600", CurrentPageName(), song->SongId);
    AnalyticHelper::FireEvent(Event_Type::adv_button_click,
                              {{"ad_position", CurrentBoardName()}, {"ad_position_type", SongTag(*song)}});
    AnalyticHelper::FireEvent(Event_Type::gt_button_adunlock,
                              {{"btn_position", CurrentBoardName()}, {"btn_position_type", SongTag(*song)}});

    const bool adsAreOn = GameManager::Instance()->openADS;
    Log::Error("广告开关{}", ToText(adsAreOn));
    // With advertisements off the song is granted at once, and the attempt below is neither
    // reported nor requested.
    if (!adsAreOn) return OnAdRewarded(true);

    ReportUnlock(song, UnlockType::ADV, false);
    adUnlocking();
    AnalyticHelper::SongEvent(Event_Type::btn_main_adunlock, song->SongId);
    AnalyticHelper::FireEvent(Event_Type::ADV_btn, {{"type", "btn_main_adunlock"}});
}

void UISongItem::adUnlocking(const std::string& page) {
    // Set here as well, because this method is public and can be called without the button's
    // handler.
    advertisedFor_ = mPlayData;
    RequestRewardAd(page, songSituation, AdType::UnlockSong, this);
}

void UISongItem::OnAdRewarded(bool rewarded) {
    // Taking the song also clears it, so a second callback for the same request finds null and
    // unlocks nothing.
    const SongPtr song = std::exchange(advertisedFor_, nullptr);
    if (!rewarded || !song) return;
    AnalyticHelper::FireEvent(Event_Type::adv_show_success,
                              {{"ad_position", CurrentBoardName()}, {"ad_position_type", SongTag(*song)}});
    UnlockAndEnter(song, UnlockType::ADV);
}

void UISongItem::ReportUnlock(const SongPtr& song, UnlockType way, bool succeeded) const {
    AnalyticDataHelper::SetCoinlockAndAdvlock(way, true, succeeded, songSituation, song, "", CurrentPageName());
    // The extra event covers attempts made while the diamond song list is open; successes do not
    // send it.
    if (!succeeded && PopWnd::Instance()->isDiamondSongActiveself) {
        AnalyticHelper::FireEvent(Event_Type::btn_songunlock, {{"type", song->UnlockType}, {"song_id", song->SongId}});
    }
}

void UISongItem::Unlock(const SongPtr& song) {
    if (song && song->IsUnLock() != 1) song->SetIsUnLock(1);
    GlobalFunc::PlaySound(Const::Sound_Unlock);
    // Redraws the row the cell holds now, which need not be the song just unlocked.
    OnUpdate();
}

// Callers pass their own copy of the pointer. `Unlock` redraws the cell and assigns `mPlayData`
// again, so a reference to that member could change before `StartSong` uses it.
void UISongItem::UnlockAndEnter(const SongPtr& song, UnlockType way) {
    ReportUnlock(song, way, true);
    Unlock(song);
    if (way == UnlockType::COIN) AnalyticHelper::SongEvent(Event_Type::btn_main_diamondunlock, song->SongId);
    StartSong(song);
}

}  // namespace hm
