#pragma once

#include <map>
#include <string>
#include <variant>

namespace hm {

using AnalyticsValue = std::variant<bool, int, float, double, std::string>;
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;
using AnalyticsTexts = std::map<std::string, std::string>;

/// Every value as its text: "True" or "False", and numbers in their shortest exact form.
AnalyticsTexts ToTexts(const AnalyticsProperties& properties);
std::string ToJsonText(const AnalyticsProperties& properties);
std::string ToJsonText(const AnalyticsTexts& texts);

/// The first analytics service: typed events and user properties. Reached as `Global<EventAnalytics>()`; this base
/// drops everything.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;

    virtual void Start(const std::string& /*appId*/) {}
    /// While tracking is off nothing is recorded. It is on until told otherwise.
    virtual void EnableTracking(bool /*enabled*/) {}
    virtual void CalibrateTime(const std::string& /*ntpServer*/) {}
    /// From now on the service records by itself when the app is installed, comes to the front and leaves it.
    virtual void EnableAutoTrack() {}

    /// Both stay the same from run to run.
    virtual std::string DeviceId() { return {}; }
    virtual std::string DistinctId() { return {}; }

    /// Adds to the properties that every later event carries. An event's own properties win over them.
    virtual void SetSuperProperties(const AnalyticsProperties& /*properties*/) {}
    virtual void Track(const std::string& /*event*/, const AnalyticsProperties& /*properties*/) {}
    /// Records the event only the first time on this device.
    virtual void TrackFirst(const std::string& /*event*/, const AnalyticsProperties& /*properties*/) {}

    virtual void UserSet(const AnalyticsProperties& /*properties*/) {}
    /// Sets only those user properties that have no value yet.
    virtual void UserSetOnce(const AnalyticsProperties& /*properties*/) {}
};

/// The second analytics service, whose events carry texts, with its add-on for games. Reached as
/// `Global<UsageAnalytics>()`; this base drops everything.
class UsageAnalytics {
public:
    virtual ~UsageAnalytics() = default;

    virtual void Start(const std::string& /*appKey*/, const std::string& /*channel*/) {}
    virtual void SetLogEnabled(bool /*enabled*/) {}
    virtual void Event(const std::string& /*name*/, const AnalyticsTexts& /*properties*/) {}
    virtual void PageBegin(const std::string& /*page*/) {}
    virtual void PageEnd(const std::string& /*page*/) {}

    virtual void ProfileSignIn(const std::string& /*userId*/) {}
    virtual void SetUserLevel(int /*level*/) {}
    virtual void StartLevel(const std::string& /*level*/) {}
    virtual void FailLevel(const std::string& /*level*/) {}
    virtual void FinishLevel(const std::string& /*level*/) {}
    virtual void Buy(const std::string& /*item*/, int /*amount*/, double /*price*/) {}
    virtual void Use(const std::string& /*item*/, int /*amount*/, double /*price*/) {}
    virtual void Pay(double /*cash*/, int /*source*/, double /*coins*/) {}
    virtual void Bonus(double /*coins*/, int /*source*/) {}
};

/// The third analytics service, which tells where players came from. Reached as `Global<AttributionAnalytics>()`;
/// this base drops everything.
class AttributionAnalytics {
public:
    virtual ~AttributionAnalytics() = default;

    virtual void SetAdditionalData(const AnalyticsTexts& /*data*/) {}
    virtual void SendEvent(const std::string& /*name*/, const AnalyticsTexts& /*values*/) {}
};

}  // namespace hm
