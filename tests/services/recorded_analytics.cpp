/*
 * Turns each analytics call into one line of text and appends it to the list for its kind. A
 * single Recorder serves both interfaces and writes into the RecordedAnalytics that provided it,
 * which therefore must stay at its address while the application can still send.
 */
#include "services/recorded_analytics.h"

namespace hm {
namespace {

struct Recorder final : EventAnalytics, UsageAnalytics {
    explicit Recorder(RecordedAnalytics& lines) : to(lines) {}

    void Track(const std::string& name, const AnalyticsProperties& values) override {
        to.events.push_back(name + ' ' + ToJsonText(values));
    }
    // Leaves the same line as Track, so the record does not show which of the two was called.
    void TrackFirst(const std::string& name, const AnalyticsProperties& values) override { Track(name, values); }
    void UserSet(const AnalyticsProperties& values) override {
        to.userProperties.push_back("set " + ToJsonText(values));
    }
    void UserSetOnce(const AnalyticsProperties& values) override {
        to.userProperties.push_back("once " + ToJsonText(values));
    }
    void Event(const std::string& name, const AnalyticsTexts& values) override {
        to.usage.push_back(name + ' ' + ToJsonText(values));
    }

    RecordedAnalytics& to;
};

}  // namespace

void RecordedAnalytics::Provide() {
    *this = {};
    const auto recorder = std::make_shared<Recorder>(*this);
    App().Provide<EventAnalytics>(recorder);
    App().Provide<UsageAnalytics>(recorder);
}

RecordedAnalytics::Lines RecordedAnalytics::EventNames() const {
    Lines names;
    // Cuts at the first space: game_start {"is_first":true} gives game_start.
    for (const std::string& line : events) names.push_back(line.substr(0, line.find(' ')));
    return names;
}

}  // namespace hm
