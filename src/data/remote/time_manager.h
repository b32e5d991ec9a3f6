#pragma once

#include "engine/core/signal.h"
#include "engine/format/date_time.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

/// Tells the time service's time once it has been received, and until then the device's. The service is asked on a
/// return from the background, and only when the remote parameters have been read.
class TimeManager final : public Component, public FoundInstance<TimeManager> {
public:
    /// Does nothing while a request is under way, or when the service has no address.
    void StartTimeFromServerRequest();
    void SetTimeFromServer(DateTime time);

    DateTime GetServerLocalTime() const;
    /// Seconds since 1970.
    int GetNowSeconds() const;
    /// Days since 1970, to the nearest, always by the device's clock.
    static int GetNowDays();
    static int ConvertDateTimeToNowSeconds(DateTime time);

    void Awake() override;
    void Start() override { SetEnabled(false); }
    void OnApplicationPause(bool paused) override;

    /// Raised by a failed request too, with the device's time in UTC.
    Signal<DateTime> OnTimeFromServerRecieved;

private:
    Task RequestTime(std::string url);

    Coroutine request_;
    bool timeRecievedFromServer_ = false;
    DateTime serverTime_;
    double serverTimeUpdateRealtimeSinceStartup_ = 0;
};

}  // namespace hm
