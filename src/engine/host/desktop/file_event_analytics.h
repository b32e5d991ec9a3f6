/*
 * Separates state by lifetime: Memory is kept in a file beside the journal, while the super
 * properties and both flags last only as long as the object. The constructor fills Memory, so the
 * ids can be read before Start. Records asked for while tracking is off are dropped, not queued.
 */
#pragma once

#include <set>

#include "engine/core/ref.h"
#include "engine/host/analytics.h"
#include "engine/host/desktop/journal.h"

namespace hm {

/// Keeps the first analytics service's records in "analytics/events.jsonl". Nothing leaves the machine.
class FileEventAnalytics final : public EventAnalytics, public Tracked {
public:
    FileEventAnalytics();

    void Start(const std::string& appId) override;
    void EnableTracking(bool enabled) override { enabled_ = enabled; }
    void EnableAutoTrack() override;
    std::string DeviceId() override { return memory_.deviceId; }
    std::string DistinctId() override { return memory_.distinctId; }
    void SetSuperProperties(const AnalyticsProperties& properties) override;
    void Track(const std::string& event, const AnalyticsProperties& properties) override;
    void TrackFirst(const std::string& event, const AnalyticsProperties& properties) override;
    void UserSet(const AnalyticsProperties& properties) override;
    void UserSetOnce(const AnalyticsProperties& properties) override;

private:
    /// What a real service would remember about this device.
    struct Memory {
        std::string deviceId;
        std::string distinctId;
        std::set<std::string> firstEvents;
        // Names without values: enough to tell that a property was set, not to what.
        std::set<std::string> userProperties;
    };

    void LoadMemory();
    void SaveMemory() const;
    void RecordUserProperties(std::string_view type, const AnalyticsProperties& properties);

    Journal journal_{"events"};
    // Must stay below journal_, since members are initialised in the order of declaration and this
    // one calls File().
    const std::filesystem::path memoryFile_ = journal_.File().parent_path() / "events-memory.json";
    Memory memory_;
    AnalyticsProperties superProperties_;
    bool enabled_ = true;
    bool autoTracking_ = false;
};

}  // namespace hm
