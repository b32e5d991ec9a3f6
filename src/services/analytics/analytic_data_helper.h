#pragma once

#include <optional>

#include "data/songs/song_level_data.h"
#include "engine/format/date_time.h"
#include "engine/host/analytics.h"
#include "framework/boards/wnd_name.h"
#include "framework/singletons/scene_instance.h"
#include "services/analytics/event_names.h"

namespace hm {

enum class UnlockType { COIN, ADV };

/// The game's side of the first analytics service. A remote file switches tracking on or off from the next launch;
/// while it is off, nothing here sends or counts.
class AnalyticDataHelper final : public Component, public SceneInstance<AnalyticDataHelper> {
public:
    /// The switch until the remote file has first answered.
    bool DefaultOpen = true;

    /// Tracking is on in this run of the application.
    static bool OpenTrack();
    /// The stored switch is on.
    static bool IsOpen();

    static void Track(const std::string& eventName, const AnalyticsProperties& properties);
    static void Track(Event_DataType event, const AnalyticsProperties& properties) {
        Track(ToString(event), properties);
    }
    static void SetPageShow(Event_DataPage page, int songid = 0);
    static void SetPageShow(const AnalyticsProperties& properties) { Track(Event_DataType::page_show, properties); }
    /// Ids of 0 and an empty position are left out.
    static void SetButtonClick(const std::string& buttonid, const std::string& pageName, int songid = 0, int itemId = 0,
                               const std::string& pos = {});
    static void SetCoinlockAndAdvlock(UnlockType type, bool isUnlockSong, bool isUnlockSuccess, int situation,
                                      const SongPtr& songdata, const std::string& itemid, const std::string& page);
    static void SetClickEquip(const std::string& itemid, const std::string& page);
    /// Once in a run of the application.
    static void SetEnterGameSuccess(const std::string& pageName);
    /// Sent even while tracking is off.
    static void ReportRevenue(double revenue);

    static void UserSet(const AnalyticsProperties& properties);
    static void UserSetOnce(const AnalyticsProperties& properties);
    static void SetUserProperty(UserProperty type, AnalyticsValue data) {
        UserSet({{ToString(type), std::move(data)}});
    }
    static void SetTotalStar(int value) { SetUserProperty(UserProperty::total_star, value); }
    static void SetTotalDiamond(int value) { SetUserProperty(UserProperty::diamond, value); }
    static void SetIdfa(int status) { SetUserProperty(UserProperty::idfa_status, status); }

    // Lifetime counters, stored under their properties' names.
    static void SetAddTotalGamePlay(int value) { AddTo(UserProperty::total_game_play, value); }
    static void SetAddTotalSong(int value) { AddTo(UserProperty::total_song, value); }
    static void SetAddTotalCar(int value) { AddTo(UserProperty::total_car, value); }
    static void SetAddTotalAdvShow(int value) { AddTo(UserProperty::total_adv_show, value); }
    static void SetAddTotalAdiShow(int value) { AddTo(UserProperty::total_adi_show, value); }

    /// Empty for a board without one.
    static std::string GetPageName(WndName page);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void AddTo(UserProperty counter, int value);
    Task FetchSwitch();
    void CountForegroundTime();

    bool openTrack_ = false;
    bool isEnterGameSuccess_ = false;
    std::optional<DateTime> uncountedSince_;  // None while in the background, or without tracking.
};

/// The page that analytics name for the current board.
std::string CurrentPageName();
/// The current board's own name, such as "gameOver".
std::string CurrentBoardName();

}  // namespace hm
