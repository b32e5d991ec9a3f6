#include "app/wiring.h"

#include "content/audio/music_context.h"
#include "content/audio/sound_manager.h"
#include "data/data_signals.h"
#include "gameplay/flow/game_manager.h"

namespace hm {
namespace {

class GameMusicContext final : public MusicContext {
public:
    bool IsRunInProgress() const override { return FlowFlag(&GameManager::IsPlaying); }
    bool IsEnteringGame() const override { return FlowFlag(&GameManager::PrepareEnterGame); }

private:
    static bool FlowFlag(bool GameManager::*flag) {
        const auto flow = GameManager::Existing();
        return flow && (*flow).*flag;
    }
};

void WireSound() {
    App().Provide<MusicContext>(std::make_shared<GameMusicContext>());
    DataSignals::Instance().BuyForVideoPressed.ConnectForever(
        [] { SoundManager::Instance()->Play(SoundManager::Sound::buttonDown); });
}

}  // namespace

void WireFloors() {
    WireSound();
}

}  // namespace hm
