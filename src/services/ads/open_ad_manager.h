#pragma once

#include "engine/format/date_time.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

/// Decides when the app-open advertisement shows: at a cold start, for a player who has seen a result and before any
/// level has loaded; and on a return to the game, unless the game itself was the reason for leaving.
class OpenAdManager final : public Component, public SceneInstance<OpenAdManager> {
public:
    /// The player has never reached the result board.
    static bool IsFirstInGame();
    static void SetIsFirstInGame(bool value);
    /// False ends the chance of a cold-start advertisement.
    static void SetCanShowOpenAd(bool value);
    /// To be called just before the game opens an advertisement or a system dialog.
    static void SetPauseOnOther();
    /// The game's own advertisement closed without the app going to the background, so the next time it leaves is
    /// the player's doing.
    static void ClearPauseOnOther();

    /// The advertisement has loaded.
    void ShouldShowAPPOpen(const std::string& data);
    /// It is on the screen.
    void AppOpenAdsCallBack(const std::string& data);
    void ShowOpenAd();
    static void ShowAppOpenAds();

    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    bool canShowOpenAd_ = true;
    bool resumeCanShow_ = false;
    bool pauseOnOther_ = false;
    int intervalSeconds_ = 0;
    DateTime leftAt_;  ///< When the app last went to the background, or the component was made.
};

}  // namespace hm
