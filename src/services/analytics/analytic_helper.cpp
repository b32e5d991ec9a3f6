/*
 * Passes the game's events, pages and level results to the usage analytics service, and
 * attribution events to a second one. FireEvent adds the shared fields and ends in LogEvent, which
 * turns values into text, logs them and sends them. Awake starts the service and settles the
 * user's type, while OnApplicationPause keeps the session's length and number in the store.
 */
#include "services/analytics/analytic_helper.h"

#include "data/constants/const.h"
#include "engine/host/host_settings.h"
#include "engine/storage/key_value_store.h"
#include "framework/log/game_log.h"

namespace hm {
namespace {

constexpr double sessionGapMinutes = 30;

// Lowers the case as well: "PauseWnd" becomes "show_pausewnd".
std::string PageOf(std::string_view name) {
    return "show_" + ToLowerAscii(name);
}

}  // namespace

void AnalyticHelper::Awake() {
    // A second component removes its object and leaves the first one's session and user type
    // untouched.
    if (Instance()) return Destroy(Object());
    BecomeInstance();
    lastActiveTime_ = startActiveTime_ = DateTime::Now();

    const std::string& tag = Const::SelectedChannel();
    Log::Warning("(AnalyticHelper) Init {}", tag);
    const auto& settings = Global<HostSettings>();
    Service().Start(Const::CHANNEL() == Const::ChannelEnum::ZNCN ? settings.usageAnalyticsChinaKey
                                                                 : settings.usageAnalyticsOverseasKey,
                    tag);
    Service().SetLogEnabled(Debug);

    // Read before the next line writes it. At the first launch nothing is stored, giving 0; the
    // day of the year written then is at least 1, so later launches give 1.
    useType_ = PlainStore().GetInt("user_type") > 0 ? 1 : 0;
    PlainStore().SetInt("user_type", DateTime::Now().DayOfYear());
}

void AnalyticHelper::OnApplicationPause(bool paused) {
    const DateTime now = DateTime::Now();
    if (paused) {
        lastActiveTime_ = now;
        // Adds the stretch since the last resume, or since Awake. Stretches of 60 s and 30 s in
        // one session store 60, then 90.
        sessionDuration_ += static_cast<float>((now - startActiveTime_).TotalSeconds());
        PlainStore().SetFloat("session_duration", sessionDuration_);
        PlainStore().SetFloat("session_play", 0);
        return;
    }
    // After 31 minutes away a new session begins with its duration at 0; after exactly 30 the old
    // one goes on.
    if ((now - lastActiveTime_).TotalMinutes() > sessionGapMinutes) {
        sessionDuration_ = 0;
        // Counts on from sessionID_, which is 0 until GameStart has loaded the stored number.
        PlainStore().SetInt("session_id", ++sessionID_);
        lastActiveTime_ = now;
    }
    startActiveTime_ = now;
}

void AnalyticHelper::GameStart() {
    sessionID_ = PlainStore().GetInt("session_id");
}

void AnalyticHelper::FireEvent(Event_Type type, AnalyticsProperties data, bool paged) {
    FireEvent(ToString(type), std::move(data), paged);
}

void AnalyticHelper::FireEvent(const std::string& type, AnalyticsProperties data, bool paged) {
    const auto self = Instance();
    if (!self) return;
    // Replaces any "u" that the caller put in; "p" below is replaced likewise when it applies.
    data["u"] = self->useType_;
    if (paged && !self->currentLocation.empty()) data["p"] = ToLowerAscii(self->currentLocation);
    LogEvent(type, data);
}

void AnalyticHelper::SongEvent(Event_Type type, int songId, AnalyticsProperties data) {
    // A "sid" already in the data wins over songId.
    data.try_emplace("sid", songId);
    FireEvent(type, std::move(data));
}

void AnalyticHelper::EquipEvent(Event_Type type, const std::string& equip) {
    FireEvent(type, {{"eid", equip}});
}

void AnalyticHelper::LogEvent(const std::string& name, const AnalyticsProperties& param) {
    const AnalyticsTexts texts = ToTexts(param);
    GameLog::Debug(param.empty() ? "(Gamelog) 上报事件 Event Object Name " + name
                                 : "(Gamelog) 上报事件 Event Object " + name + ToJsonText(texts));
    Service().Event(name, texts);
}

void AnalyticHelper::SendAttributionEvent(const std::string& eventName, const AnalyticsProperties& param) {
    Global<AttributionAnalytics>().SendEvent(eventName, ToTexts(param));
}

void AnalyticHelper::SetLocaltion(std::string_view location) {
    currentLocation = PageOf(location);
    // Sent directly, so this event carries neither "u" nor "p".
    LogEvent(currentLocation);
}

void AnalyticHelper::FirstShowWndEvnet(std::string_view name) {
    // Keeps the name's case, unlike PageOf.
    LogEvent(fmt::format("show_{}_first", name));
}

void AnalyticHelper::PageBegin(std::string_view name) {
    Service().PageBegin(PageOf(name));
}

void AnalyticHelper::PageEnd(std::string_view name) {
    // Must build the name just as PageBegin does, or the two wouldn't match.
    Service().PageEnd(PageOf(name));
}

void AnalyticHelper::StartLevel(const std::string& level) {
    Log::Info("level_start {}", level);
    Service().StartLevel(level);
}

void AnalyticHelper::FailLevel(const std::string& level) {
    Log::Info("level_failure_level {}", level);
    Service().FailLevel(level);
}

void AnalyticHelper::FinishLevel(const std::string& level) {
    Log::Info("level_finish_level {}", level);
    Service().FinishLevel(level);
}

void SdkManager::Start() {
    Log::Error("The attribution service is being started");
}

}  // namespace hm
