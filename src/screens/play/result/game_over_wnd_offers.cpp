// What follows the settlement on the result board: the crowns one by one, and then the offers.

#include "content/audio/sound_effect_manager.h"
#include "data/constants/item_const_data.h"
#include "data/remote/remote_data.h"
#include "data/songs/diy_data.h"
#include "engine/render/effects/particle_system.h"
#include "engine/storage/key_value_store.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/play/result/game_over_wnd.h"

namespace hm {
namespace {

void Play(SoundEffectType sound) {
    SoundEffectManager::Instance()->PlaySoundEffect(sound);
}

bool IsOnResultBoard() {
    return WindowManager::Instance()->currentBoard == WndName::gameOver;
}

}  // namespace

Task GameOverWnd::playTrophyAnimation(int crowns) {
    const auto levels = LevelManager::Instance();
    // Taken now: the player may be in the next song before the last crown has shown.
    const int songId = GameManager::Instance()->currentSongId;
    if (levels->levelType == LevelType::DIY) DIYData::SetDIYCup(levels->playSongData, crowns);

    for (const auto& crown : Crowns) crown->SetActive(false);
    co_await WaitSeconds{0.1};
    for (int i = 0; i < std::min(crowns, static_cast<int>(Crowns.size())); ++i) {
        Play(SoundEffectType::trophy);
        Crowns[i]->SetActive(true);
        co_await WaitSeconds{0.3};
    }
    Play(crowns > 0 ? SoundEffectType::cheer : SoundEffectType::SettlementFailed);
    if (crowns > 0) SaHuaParticle->Play();
    co_await WaitSeconds{1};

    CountSameSongStreak(songId);
    const auto showroom = DisplayCarManager::Instance();
    showroom->DisplayCarById(showroom->currentSelectCarId());
    showroom->SyncDisplayCarId();

    if (!IsOnResultBoard()) co_return;  // An offer that is due waits for the next result.

    if (IsFreeColourDue()) {
        freeColourOffered_ = true;
        PopWnd::Instance()->GameOverPanelPopList.push_back(PopPriorityType::freeColor);
        WindowManager::Instance()->EvenetSystem->SetActive(true);
    }
    if (GameManager::SelectedChannel() == ItemConstData::FreeSong) OfferFreeSong(crowns);
    PopWnd::Instance()->PopPanelFunc(PopPosition::gameover);
}

// From the result that the remote number names on, until the offer has been made once in this launch. A player who
// left the board before the crowns had all shown has it at the next result.
bool GameOverWnd::IsFreeColourDue() const {
    const int due = RemoteData::GetInt(RemoteData::Key::FreeColorNumber);
    return !freeColourOffered_ && due > 0 && GameManager::Instance()->CurrentPlayedSongNumber >= due &&
           PlainStore().GetInt("FreeColor") == 0;
}

void GameOverWnd::CountSameSongStreak(int songId) {
    auto& streaks = GameManager::Instance()->LastSongIdDic;
    const int streak = streaks[songId] + 1;
    streaks.clear();
    if (streak < ItemConstData::PopFreeSongPlayNumber) {
        streaks[songId] = streak;
    } else {
        PopWnd::Instance()->popFreeSongType = PopFreeSongType::DoubleOne;
        isPopFreeSong = true;
    }
}

void GameOverWnd::OfferFreeSong(int crowns) {
    if (!isPopFreeSong && PlainStore().GetInt("TempTrophyNumber") > 3 && crowns == 2) {
        PopWnd::Instance()->popFreeSongType = PopFreeSongType::HaveStar;
        isPopFreeSong = true;
    }
    PopFreeSong();
}

void GameOverWnd::PopFreeSong() {
    const auto game = GameManager::Instance();
    if (!game->CheckHaveLockSong() || !std::exchange(isPopFreeSong, false)) return;

    KeyValueStore& store = PlainStore();
    store.SetInt("TempTrophyNumber", 0);
    const int offers = store.GetInt("FreeSongNumber");
    if (offers >= RemoteData::GetInt(RemoteData::Key::FreeSongs_PlayCount)) return;
    if (PopWnd::Instance()->popFreeSongType == PopFreeSongType::HaveStar) game->isHaveFreeSongPop = true;
    store.SetInt("FreeSongNumber", offers + 1);

    const SongPtr song = game->BeforehandSong ? game->BeforehandSong : game->GetFreePopSong();
    game->BeforehandSong = game->GetFreePopSong();
    if (!song) return;
    PopWnd::Instance()->SetUnlockSongActive(song, true);
    Play(SoundEffectType::cheer);
}

}  // namespace hm
