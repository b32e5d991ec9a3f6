/*
 * Asks a web service for the time and then keeps that time running from the engine's real time. A
 * return from the background starts the request, a coroutine waits for the answer, and the signal
 * carries the parsed date to `SetTimeFromServer`. Until a date has been received, the readers fall
 * back to the device's clock.
 */
#include "data/remote/time_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/remote/parameters_from_config.h"
#include "data/remote/remote_data_manager.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "framework/utility/game_utility.h"

namespace hm {
namespace {

TimeSpan Since1970(DateTime time) {
    return time - DateTime(1970, 1, 1);
}

/// Halves go to the even neighbour.
int Rounded(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, since converting a double outside the range of int is undefined.
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

}  // namespace

void TimeManager::Awake() {
    // A second manager removes its object and leaves before it takes the slot or connects to the
    // signal.
    if (Slot() && Slot().Get() != this) return DestroyImmediate(Object());
    BecomeInstance();
    OnTimeFromServerRecieved.Connect(this, &TimeManager::SetTimeFromServer);
}

void TimeManager::OnApplicationPause(bool paused) {
    // A failed request leaves the flag false, so the next return tries again.
    if (paused || timeRecievedFromServer_) return;
    if (GameUtility::NetAvailable() && RemoteDataManager::IsManagerReaded()) StartTimeFromServerRequest();
}

void TimeManager::StartTimeFromServerRequest() {
    std::string url = ParametersFromConfig::GAME_TIME_SERVER_URL();
    if (!request_.IsRunning() && !url.empty()) request_ = StartCoroutine(RequestTime(std::move(url)));
}

Task TimeManager::RequestTime(std::string url) {
    WebRequest request(std::move(url));
    request.Send();
    while (!request.IsDone()) co_await NextFrame{};

    // A date is the only answer: a network's sign-in page, say, is none.
    const auto time = DateTime::Parse(request.Text());
    if (!time) {
        Log::Warning("The time service failed: {}",
                     request.Failed() ? request.Error() : fmt::format("No date in {} bytes", request.Data().size()));
    }
    // Handlers run before the flag is set. During the first receipt `GetServerLocalTime` still
    // gives the device's time, so a handler has to use the time it is handed.
    OnTimeFromServerRecieved.Emit(time.value_or(DateTime::UtcNow()));
    timeRecievedFromServer_ = time.has_value();
}

void TimeManager::SetTimeFromServer(DateTime time) {
    serverTime_ = time;
    serverTimeUpdateRealtimeSinceStartup_ = Time::Real();
}

DateTime TimeManager::GetServerLocalTime() const {
    if (!timeRecievedFromServer_) return DateTime::Now();
    // A time of 12:00:00 received at real time 50 reads 12:00:30 at real time 80.
    return serverTime_.AddSeconds(Time::Real() - serverTimeUpdateRealtimeSinceStartup_);
}

int TimeManager::GetNowSeconds() const {
    // The fallback is UTC, not the local time that `GetServerLocalTime` would give, so the
    // device's zone does not shift the count.
    return ConvertDateTimeToNowSeconds(timeRecievedFromServer_ ? GetServerLocalTime() : DateTime::UtcNow());
}

int TimeManager::GetNowDays() {
    return Rounded(Since1970(DateTime::UtcNow()).TotalDays());
}

int TimeManager::ConvertDateTimeToNowSeconds(DateTime time) {
    return Rounded(Since1970(time).TotalSeconds());
}

}  // namespace hm
