/*
 * Gathers the game's events and user properties and hands them to the analytics service under a
 * stored on/off switch. Awake copies the switch into openTrack_ for the whole run, while
 * FetchSwitch writes a remote answer to the store alone. Start then opens the service, sets the
 * common properties and sends the first events. Track, UserSet and UserSetOnce drop what they are
 * given while OpenTrack() is false. Foreground time is added up separately, between a start or
 * resume and the next pause or quit.
 */
#include "services/analytics/analytic_data_helper.h"

#include "data/constants/const.h"
#include "data/songs/song_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/format/number_text.h"
#include "engine/format/strings.h"
#include "engine/host/device.h"
#include "engine/host/host_settings.h"
#include "engine/net/web_request.h"
#include "engine/storage/key_value_store.h"
#include "framework/boards/window_manager.h"
#include "framework/utility/device_type_checker.h"

namespace hm {
namespace {

constexpr char switchKey[] = "Analytic_Data_Helper";
constexpr char firstStartKey[] = "is_first_start";

EventAnalytics& Service() {
    return Global<EventAnalytics>();
}

// Turns the ISO form's "T" between date and time into a space.
std::string TimeText(DateTime time) {
    return Replace(time.ToIsoString(), "T", " ");
}

void AddSong(AnalyticsProperties& properties, int songId) {
    const SongPtr song = SongDataManager::Instance().GetItem(songId);
    properties["song_id"] = songId;
    // An id without a song is still sent, with an empty name.
    properties["song_name"] = song ? song->Name : "";
}

void SetSuperProperties(bool isFirstStart) {
    const Device& device = Global<Device>();
    const AnalyticsProperties properties{
        {"is_phone", DeviceTypeChecker::GetDeviceType() == ENUM_Device_Type::Pad ? "Pad" : "Phone"},
        {"brand", device.model},
        {"app_version", device.appVersion},
        {"ram", device.systemMemoryMegabytes},
        {"ab_test", Const::SelectedChannel()},
        {"is_firstStart", isFirstStart}};
    Service().SetSuperProperties(properties);
    Log::Info("Generate Properties : {}", ToJsonText(properties));
}

WndName CurrentBoard() {
    // Without a window manager the board is none, for which GetPageName gives an empty page.
    const auto windows = WindowManager::Instance();
    return windows ? windows->currentBoard : WndName::none;
}

}  // namespace

std::string CurrentPageName() {
    return AnalyticDataHelper::GetPageName(CurrentBoard());
}

std::string CurrentBoardName() {
    return std::string(ToString(CurrentBoard()));
}

bool AnalyticDataHelper::OpenTrack() {
    const auto self = Instance();
    return self && self->openTrack_;
}

bool AnalyticDataHelper::IsOpen() {
    // Reads the store, so after a remote answer it can differ from OpenTrack(), which keeps this
    // run's value.
    return PlainStore().GetInt(switchKey, -1) == 1;
}

void AnalyticDataHelper::Awake() {
    BecomeInstance();
    // -1 stands for a switch that was never stored. The default is written in that case alone, so
    // a later launch doesn't overwrite the remote answer.
    if (PlainStore().GetInt(switchKey, -1) == -1) PlainStore().SetInt(switchKey, DefaultOpen ? 1 : 0);
    openTrack_ = IsOpen();
    Service().EnableTracking(openTrack_);
    // openTrack_ is already set by now, so whatever the fetch stores takes effect at the next
    // launch.
    StartCoroutine(FetchSwitch());
    Service().CalibrateTime(Global<HostSettings>().ntpServer);
}

Task AnalyticDataHelper::FetchSwitch() {
    const std::string folder = Global<HostSettings>().analyticsSwitchUrl;
    if (folder.empty()) co_return;

    // The host's setting may end in a slash or not; one is added where it is missing.
    WebRequest request(folder + (folder.ends_with('/') ? "" : "/") + "data_open_android.txt?alt=media");
    request.Send();
    while (!request.IsDone()) co_await NextFrame{};
    if (request.Failed()) {
        co_return Log::Warning("The analytics switch failed: {}", request.Error());
    }
    // Only "0" or "1" is a switch; a network's sign-in page, say, leaves it as it was.
    const std::string text = request.Text();
    // Trimming lets a "1" followed by a line break still count as a switch.
    const std::string_view answer = Trim(text);
    if (answer != "0" && answer != "1") {
        co_return Log::Warning("The analytics switch failed: no switch in {} bytes", request.Data().size());
    }
    Log::Info("{}", answer);
    PlainStore().SetInt(switchKey, answer == "1" ? 1 : 0);
}

void AnalyticDataHelper::Start() {
    // Returning here also leaves uncountedSince_ empty, which is what stops CountForegroundTime
    // from counting while tracking is off.
    if (!openTrack_) return;
    uncountedSince_ = DateTime::Now();
    Service().Start(Global<HostSettings>().eventAnalyticsAppId);
    Log::Info("DeviceId: {} DistinctId {}", Service().DeviceId(), Service().DistinctId());

    // A missing key reads as 1, so a fresh install counts as a first start. The value is read once
    // and used for both the common properties and game_start; the key is cleared at the end of
    // this method.
    const bool isFirstStart = PlainStore().GetInt(firstStartKey, 1) > 0;
    // Set ahead of the events below, so that they are sent with these properties in place.
    SetSuperProperties(isFirstStart);
    if (DataManager::IsFirstPlayInst() == 0) Service().TrackFirst(ToString(Event_DataType::device_active), {});

    const std::string registered =
        TimeText(DateTime::Parse(PlainStore().GetString("FirstPlayTime1Flag")).value_or(DateTime::Now()));
    UserSetOnce({{"first_regist_time", registered}, {"first_install_time_3", registered}});
    UserSet({{"last_game_start_time", TimeText(DateTime::Now())}});
    UserSetOnce({{"channel", Const::SelectedChannel()}});
    Track(Event_DataType::game_start, {{"is_first", isFirstStart}});

    Service().EnableAutoTrack();
    Global<AttributionAnalytics>().SetAdditionalData(
        {{"ta_distinct_id", Service().DistinctId()}, {"ta_account_id", Service().DeviceId()}});
    PlainStore().SetInt(firstStartKey, 0);
}

void AnalyticDataHelper::OnApplicationPause(bool paused) {
    if (paused) return CountForegroundTime();
    // Starts a new stretch of foreground time; the one before it was closed by the pause.
    if (openTrack_) uncountedSince_ = DateTime::Now();
}

void AnalyticDataHelper::OnApplicationQuit() {
    CountForegroundTime();
}

void AnalyticDataHelper::CountForegroundTime() {
    // Taking the start time out makes the count happen once per stretch. If the app is paused
    // after 60 s and then quits, the pause adds 60 and the quit finds nothing to add.
    const auto since = std::exchange(uncountedSince_, std::nullopt);
    if (!since) return;
    const std::string& key = ToString(UserProperty::total_game_time);
    // The total is kept as text and parsed back as a double; absent or unreadable text counts as
    // 0. With "120.5" stored and 30 s in the foreground, 150.5 is stored and sent.
    const double total =
        ParseDouble(PlainStore().GetString(key)).value_or(0) + (DateTime::Now() - *since).TotalSeconds();
    PlainStore().SetString(key, fmt::format("{}", total));
    SetUserProperty(UserProperty::total_game_time, total);
}

void AnalyticDataHelper::Track(const std::string& eventName, const AnalyticsProperties& properties) {
    if (!OpenTrack()) return;
    Log::Info("Track {}", eventName);
    Service().Track(eventName, properties);
}

void AnalyticDataHelper::SetPageShow(Event_DataPage page, int songid) {
    AnalyticsProperties properties{{"page", ToString(page)}};
    // A song id of 0 means that the page has no song, so neither id nor name is added.
    if (songid != 0) AddSong(properties, songid);
    SetPageShow(properties);
}

void AnalyticDataHelper::SetButtonClick(const std::string& buttonid, const std::string& pageName, int songid,
                                        int itemId, const std::string& pos) {
    AnalyticsProperties properties{{"button_id", buttonid}, {"page", pageName}};
    // Just the id goes out here; the song's name isn't looked up as it is in AddSong.
    if (songid != 0) properties["song_id"] = songid;
    if (itemId != 0) properties["item_id"] = itemId;
    if (!pos.empty()) properties["position"] = pos;
    Track(Event_DataType::button_click, properties);
}

void AnalyticDataHelper::SetCoinlockAndAdvlock(UnlockType type, bool isUnlockSong, bool isUnlockSuccess, int situation,
                                               const SongPtr& songdata, const std::string& itemid,
                                               const std::string& page) {
    // A song unlock needs its song data, and without it the event is dropped. For other unlocks
    // songdata is ignored and itemid names the thing unlocked.
    if (isUnlockSong && !songdata) return;
    AnalyticsProperties properties{{"event_situation", situation}, {"page", page}};
    if (isUnlockSong) {
        AddSong(properties, songdata->SongId);
    } else {
        properties["item_id"] = itemid;
    }
    using enum Event_DataType;
    if (type == UnlockType::COIN) return Track(isUnlockSuccess ? Coinunlock_success : Coinunlock, properties);
    // Reached by any type other than COIN. The success flag picks between the attempt and its
    // outcome, so a completed unlock is a separate event from the request.
    Track(isUnlockSuccess ? Advunlock_sucess : Advunlock, properties);
}

void AnalyticDataHelper::SetClickEquip(const std::string& itemid, const std::string& page) {
    Track(Event_DataType::click_equip, {{"item_id", itemid}, {"page", page}});
}

void AnalyticDataHelper::SetEnterGameSuccess(const std::string& pageName) {
    // OpenTrack() comes first for two reasons: it proves that Instance() is not null, and it keeps
    // the once-per-run flag unspent while tracking is off.
    if (OpenTrack() && !std::exchange(Instance()->isEnterGameSuccess_, true))
        Track(Event_DataType::enter_game_success, {{"page", pageName}});
}

void AnalyticDataHelper::ReportRevenue(double revenue) {
    // Goes straight to the service rather than through Track, and so past the OpenTrack() test.
    // Zero, negative and NaN amounts fail the comparison and send nothing.
    if (revenue > 0) Service().Track(ToString(Event_DataType::ad_revenue), {{"revenue", revenue}});
}

void AnalyticDataHelper::UserSet(const AnalyticsProperties& properties) {
    if (OpenTrack()) Service().UserSet(properties);
}

void AnalyticDataHelper::UserSetOnce(const AnalyticsProperties& properties) {
    if (OpenTrack()) Service().UserSetOnce(properties);
}

void AnalyticDataHelper::AddTo(UserProperty counter, int value) {
    // Leaving before the store is touched means that a counter stands still while tracking is off.
    if (!OpenTrack()) return;
    // The service receives the new total, not the step: with 4 stored and a value of 1, 5 is both
    // stored and sent.
    const int total = PlainStore().GetInt(ToString(counter)) + value;
    PlainStore().SetInt(ToString(counter), total);
    SetUserProperty(counter, total);
}

std::string AnalyticDataHelper::GetPageName(WndName page) {
    // Page names are the analytics' own and differ from the boards' names: gameOver is reported as
    // "result" here, but as "gameOver" by CurrentBoardName().
    switch (page) {
        case WndName::level: return "main";
        case WndName::pause: return "pause";
        case WndName::gameplay: return "prepare";
        case WndName::gameOver: return "result";
        case WndName::gameRevive: return "revive";
        case WndName::settings: return "setting";
        case WndName::carShop: return "shop";
        default: return "";
    }
}

}  // namespace hm
