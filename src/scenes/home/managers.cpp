/*
 * Fills the scene with objects that have no picture and hangs the game's managers on them as
 * components. BuildManagers runs straight through once, writing starting values into a component
 * right after adding it. It works on a HomeScene whose window manager is already set, because the
 * first step writes into it.
 */
#include "scenes/home/managers.h"

#include "content/audio/sound_effect_manager.h"
#include "content/audio/sound_manager.h"
#include "data/constants/item_const_data.h"
#include "data/currency/diamonds_manager.h"
#include "data/remote/remote_data.h"
#include "data/remote/time_manager.h"
#include "data/state/game_data_manager.h"
#include "gameplay/flow/board_effects.h"
#include "gameplay/flow/game_manager.h"
#include "scenes/home/home_scene.h"
#include "services/notifications/mobile_notification_manager.h"

namespace hm {
namespace {

constexpr int diamondsForVideo = 100;

/// In the order of `SoundManager::Sound`.
constexpr std::array soundFiles{"teleportSound",
                                "crash",
                                "coin",
                                "jump",
                                "buttonDown",
                                "hiscoreSound",
                                "crown",
                                "notification",
                                "levelUp",
                                "openChest",
                                "missionCollect",
                                "diamondCollect",
                                "diamondCounter",
                                "switchShopState",
                                "shopUnlock",
                                "spendCoins",
                                "screenshotButtonSound",
                                "vendingMachineSnd1",
                                "vendingMachineSnd2"};

}  // namespace

void BuildManagers(HomeScene& home) {
    // Dereferences home.windows at once, so the board manager has to exist before this call.
    home.windows->effects = std::make_shared<BoardEffects>();

    // State, remote data, time and diamonds share one object, while sound, notifications and the
    // game flow get their own.
    const auto data = home.scene.Create("GameData");
    data->Add<GameDataManager>();
    data->Add<RemoteData>();
    data->Add<TimeManager>();
    data->Add<DiamondsManager>()->diamondsShopValues.adRewardAmount = diamondsForVideo;

    const auto sound = home.scene.Create("SoundManager")->Add<SoundManager>();
    // A sound is found by its place in this list, so the names must keep the enum's order:
    // "teleportSound" lands at 0 and "crash" at 1, given a list that starts empty.
    for (const char* file : soundFiles) sound->sounds.push_back({file});
    home.scene.Create("SoundEffectManager")->Add<SoundEffectManager>();

    home.scene.Create("MobileNotificationManager")->Add<MobileNotificationManager>();

    const auto game = home.scene.Create("GameManager")->Add<GameManager>();
    game->isAutoDrive = false;
    game->currentSongId = ItemConstData::DefaultSongId;
}

}  // namespace hm
