/*
 * Lets lower layers reach the game flow and the analytics: it provides a music context, connects
 * data and download signals to handlers, and fills in function hooks. Hooks and handlers that need
 * a manager look it up when they are called, not when they are wired, so the wiring can come
 * before the scenes.
 */
#include "app/wiring.h"

#include <memory>
#include <optional>
#include <variant>

#include "analysis/songs/diy_sound_asset.h"
#include "content/audio/music_context.h"
#include "content/audio/sound_manager.h"
#include "content/resources/download_signals.h"
#include "data/data_signals.h"
#include "data/songs/song_level_data.h"
#include "engine/host/analytics.h"
#include "framework/singletons/scene_instance.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "screens/home/songs/level_wnd.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

// Reads one flag of the game manager through a member pointer, such as `&GameManager::IsPlaying`;
// without a manager the answer is false.
bool FlowFlag(bool GameManager::*flag) {
    const auto flow = GameManager::Existing();
    return flow && (*flow).*flag;
}

// Stores nothing and asks the game at each call, so its answers follow the current state.
class GameMusicContext final : public MusicContext {
public:
    bool IsRunInProgress() const override { return FlowFlag(&GameManager::IsPlaying); }
    bool IsEnteringGame() const override { return FlowFlag(&GameManager::PrepareEnterGame); }

    std::optional<int> SecondListedSongId() const override {
        const auto home = FoundInstance<LevelWnd>::Instance();
        // The size check guards index 1, and `get_if` gives null for an entry that is not a song.
        // A missing list, a short one and another kind of entry thus all yield no id.
        const SongPtr* song =
            home && home->allSongDatas.size() > 1 ? std::get_if<SongPtr>(&home->allSongDatas[1]) : nullptr;
        return song ? std::optional((*song)->SongId) : std::nullopt;
    }
};

void WireSound() {
    App().Provide<MusicContext>(std::make_shared<GameMusicContext>());
    DataSignals::Instance().BuyForVideoPressed.ConnectForever(
        [] { SoundManager::Instance()->Play(SoundManager::Sound::buttonDown); });
    // A function rather than a value, so the asset gets the song of the moment at which it asks.
    DIYSoundAsset::Instance().playingSong = [] { return LevelManager::Instance()->playSongData; };
}

void WireAnalytics() {
    auto& data = DataSignals::Instance();
    data.SongUnlocked.ConnectForever([] { AnalyticDataHelper::SetAddTotalSong(1); });
    data.CarUnlocked.ConnectForever([] { AnalyticDataHelper::SetAddTotalCar(1); });
    data.DiamondsSet.ConnectForever(AnalyticDataHelper::SetTotalDiamond);
    data.CrownsSet.ConnectForever(AnalyticDataHelper::SetTotalStar);
    data.CostReported.ConnectForever(AnalyticHelper::Cost);
    data.RevenueMilestoneReached.ConnectForever([](const std::string& event, const std::string& revenue) {
        // The event's name is also the name of its one property, whose value is the revenue; the
        // same set goes out by three analytics routes.
        const AnalyticsProperties properties{{event, revenue}};
        AnalyticHelper::FireEvent(event, properties);
        AnalyticDataHelper::Track(event, properties);
        AnalyticHelper::SendAttributionEvent(event, properties);
    });
}

void WireDownloads() {
    auto& downloads = DownloadSignals::Instance();
    downloads.EventTracked.ConnectForever([](const std::string& event, const AnalyticsProperties& properties) {
        AnalyticDataHelper::Track(event, properties);
    });
    downloads.EventFired.ConnectForever([](const std::string& event, const AnalyticsProperties& properties) {
        AnalyticHelper::FireEvent(event, properties);
    });
    downloads.isEnteringGame = [] { return FlowFlag(&GameManager::PrepareEnterGame); };
}

}  // namespace

// The connections are permanent, so a second call would add the handlers again and one unlocked
// song would count twice.
void WireFloors() {
    WireSound();
    WireAnalytics();
    WireDownloads();
}

}  // namespace hm
