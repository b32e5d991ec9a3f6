#pragma once

#include "engine/format/date_time.h"
#include "engine/host/analytics.h"
#include "framework/singletons/scene_instance.h"
#include "services/analytics/event_names.h"

namespace hm {

/// The game's side of the second analytics service, its add-on for games, and the attribution service.
/// Events that are fired while there is no such component are dropped.
class AnalyticHelper final : public Component, public SceneInstance<AnalyticHelper> {
public:
    /// The service's own log.
    bool Debug = false;
    /// Joins paged events as "p", unless it is empty.
    std::string currentLocation;

    /// 0 during the first launch ever, and 1 from then on.
    int getUseType() const { return useType_; }
    int sessionID() const { return sessionID_; }

    /// Adds the user's type as "u".
    static void FireEvent(Event_Type type, AnalyticsProperties data = {}, bool paged = true);
    static void FireEvent(const std::string& type, AnalyticsProperties data = {}, bool paged = true);
    static void SongEvent(Event_Type type, int songId, AnalyticsProperties data = {});
    static void EquipEvent(Event_Type type, const std::string& equip);
    static void LogEvent(const std::string& name, const AnalyticsProperties& param = {});
    static void SendAttributionEvent(const std::string& eventName, const AnalyticsProperties& param = {});

    void SetLocaltion(std::string_view location);
    static void FirstShowWndEvnet(std::string_view name);
    static void PageBegin(std::string_view name);
    static void PageEnd(std::string_view name);
    /// Takes up the stored session number.
    void GameStart();

    // The add-on.
    static void Cost(const std::string& item, int amount, int price) { Service().Buy(item, amount, price); }
    static void Use(const std::string& item, int amount, double price) { Service().Use(item, amount, price); }
    static void Pay(double cash, int source, double coins) { Service().Pay(cash, source, coins); }
    static void Bonus(double coins, int source) { Service().Bonus(coins, source); }
    static void SetUserProperty(const std::string& uid) { Service().ProfileSignIn(uid); }
    static void SetUserLevel(int level) { Service().SetUserLevel(level); }
    static void StartLevel(const std::string& level);
    static void FailLevel(const std::string& level);
    static void FinishLevel(const std::string& level);

    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    static UsageAnalytics& Service() { return Global<UsageAnalytics>(); }

    int useType_ = 0;
    int sessionID_ = 0;
    float sessionDuration_ = 0;
    DateTime startActiveTime_, lastActiveTime_;
};

/// Announces the start of the attribution service.
class SdkManager final : public Component {
public:
    void Start() override;
};

namespace GlobalFunc {
inline void PushEvent(Event_Type type, AnalyticsProperties data = {}) {
    AnalyticHelper::FireEvent(type, std::move(data));
}
}  // namespace GlobalFunc

}  // namespace hm
