/*
 * Drives the two list cells for the player's own music. The first swaps between an add button and
 * a free button as `DIYSoundDataManager` reports whether own music can be played, and a rewarded
 * advertisement sets that state. The second turns its saved row into a song record, draws it, and
 * plays its file on a tap.
 */
#include "screens/home/lists/own_song_cells.h"

#include <variant>

#include "analysis/import/custom_song_loader.h"
#include "analysis/import/music_scan.h"
#include "analysis/songs/diy_sound_data_manager.h"
#include "data/songs/diy_data.h"
#include "data/songs/song_data_manager.h"
#include "engine/text/unicode.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/flow/game_manager.h"
#include "screens/home/lists/list_widgets.h"
#include "services/ads/ad_request.h"
#include "services/analytics/analytic_helper.h"
#include "services/analytics/event_names.h"

namespace hm {
namespace {

constexpr std::size_t longestNameCharacters = 20;

}  // namespace

void UISongDIY::OnInit() {
    addPlayBtn->onClick.Connect(this, &UISongDIY::OnPlayBtnClick);
    freePlayBtn->onClick.Connect(this, &UISongDIY::OnFreeBtnClick);
    DIYSoundDataManager::Instance().OnCanPlayDIYChange.Connect(this, &UISongDIY::OnStateChange);
}

void UISongDIY::OnEnable() {
    const auto& ownMusic = DIYSoundDataManager::Instance();
    // The signal connected in `OnInit` reports changes only, so the current state is read here
    // each time the cell is enabled.
    OnStateChange(ownMusic.CanPlayDIY());
    flag->SetActive(ownMusic.FirstPoint());
}

void UISongDIY::OnStateChange(bool canPlay) {
    freePlayBtn->Object().SetActive(canPlay);
    addPlayBtn->Object().SetActive(!canPlay);
}

void UISongDIY::OnPlayBtnClick() {
    // With `DiyAds` off, the tap opens the feature directly, without an advertisement or an event;
    // the resulting change signal then swaps the buttons.
    if (!GameManager::Instance()->DiyAds) return DIYSoundDataManager::Instance().SetCanPlayDIY(true);
    RequestRewardAd("main", 1, AdType::diySound, this);
    AnalyticHelper::FireEvent(Event_Type::btn_main_playmysong, {{"type", 1}});
}

void UISongDIY::OnFreeBtnClick() {
    GlobalFunc::GetPerMissionScanning();
    AnalyticHelper::FireEvent(Event_Type::btn_main_playmysong, {{"type", 2}});
}

void UISongDIY::OnAdRewarded(bool rewarded) {
    if (!rewarded) return;
    // Runs the free button's handler, so a reward also sends that button's event with type 2.
    OnFreeBtnClick();
    DIYSoundDataManager::Instance().SetCanPlayDIY(true);
    AnalyticHelper::FireEvent(Event_Type::adv_show_success,
                              {{"ad_position", "main_mysong"}, {"ad_position_type", "mysong"}});
    DIYSoundDataManager::Instance().SetFirstPoint(false);
}

void UISongSavedDIY::OnInit() {
    playBtn->onClick.Connect(this, &UISongSavedDIY::OnPlayBtnClick);
}

void UISongSavedDIY::OnUpdate() {
    const auto* saved = std::get_if<DIYData>(&m_data);
    // A row of another kind leaves a null song: no crowns show, the old name stays, and a tap does
    // nothing.
    songLevelData = saved ? SongDataManager::CreatOneDIYData(*saved) : nullptr;
    cupList->SetNum(songLevelData ? songLevelData->cupGetNum : 0);
    // Cuts the decoded text, not its encoded bytes, so a character of several bytes is never
    // split.
    if (songLevelData)
        songName->SetText(Unicode::Encode(Unicode::Decode(songLevelData->Name).substr(0, longestNameCharacters)));
}

void UISongSavedDIY::OnPlayBtnClick() {
    if (songLevelData) CustomSongLoader::PlaySaved(songLevelData->File);
}

}  // namespace hm
