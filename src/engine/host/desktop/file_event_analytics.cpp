/*
 * Writes events and user properties to a journal, one record each, and keeps a memory file beside
 * it for what must outlast a run: two ids and the names of first events and user properties
 * already recorded. The constructor loads that memory, and a method that adds to it saves it
 * before appending the record. While tracking is disabled, neither file is written.
 */
#include "engine/host/desktop/file_event_analytics.h"

#include <random>
#include <utility>

#include "engine/core/application.h"
#include "engine/host/host_json.h"
#include "engine/storage/files.h"

namespace hm {
namespace {

std::string NewId() {
    std::random_device random;
    // Four 32-bit numbers, each padded to 8 digits, make 32 hex digits: 0x2a gives "0000002a".
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

FileEventAnalytics::FileEventAnalytics() {
    LoadMemory();
}

void FileEventAnalytics::Start(const std::string& appId) {
    if (!enabled_) return;
    // Keeps the new ids of a first run; LoadMemory does not write them itself.
    SaveMemory();
    journal_.Append("start", {{"app_id", appId}, {"device_id", DeviceId()}, {"distinct_id", DistinctId()}});
}

void FileEventAnalytics::EnableAutoTrack() {
    // A second call must not connect again, or each pause would be tracked twice.
    if (std::exchange(autoTracking_, true)) return;
    TrackFirst("app_install", {});
    Track("app_start", {});
    App().onPause.Connect(this, [this](bool paused) { Track(paused ? "app_end" : "app_start", {}); });
}

void FileEventAnalytics::SetSuperProperties(const AnalyticsProperties& properties) {
    for (const auto& [key, value] : properties) superProperties_[key] = value;
}

void FileEventAnalytics::Track(const std::string& event, const AnalyticsProperties& properties) {
    if (!enabled_) return;
    AnalyticsProperties all = properties;
    // Inserting skips keys that are present, so the event's own value wins: a super property
    // level=3 and an event's level=5 record 5.
    all.insert(superProperties_.begin(), superProperties_.end());
    journal_.Append("track", {{"event", event}, {"properties", ToJson(all)}});
}

void FileEventAnalytics::TrackFirst(const std::string& event, const AnalyticsProperties& properties) {
    // Tests enabled_ first, so that an event refused while tracking is off is not marked as sent.
    if (!enabled_ || !memory_.firstEvents.insert(event).second) return;
    SaveMemory();
    Track(event, properties);
}

void FileEventAnalytics::UserSet(const AnalyticsProperties& properties) {
    RecordUserProperties("user_set", properties);
}

void FileEventAnalytics::UserSetOnce(const AnalyticsProperties& properties) {
    AnalyticsProperties unset = properties;
    // Keys recorded by UserSet count as well. If "a" is known, {a, b} records only b, and {a}
    // records nothing.
    for (const std::string& key : memory_.userProperties) unset.erase(key);
    RecordUserProperties("user_set_once", unset);
}

void FileEventAnalytics::RecordUserProperties(std::string_view type, const AnalyticsProperties& properties) {
    if (!enabled_ || properties.empty()) return;
    const std::size_t known = memory_.userProperties.size();
    for (const auto& [key, value] : properties) memory_.userProperties.insert(key);
    // The set only grows, so an equal size means no new key and spares a file write.
    if (memory_.userProperties.size() != known) SaveMemory();
    journal_.Append(type, {{"properties", ToJson(properties)}});
}

void FileEventAnalytics::LoadMemory() {
    memory_ = {NewId(), NewId()};
    const auto text = ReadFile(memoryFile_);
    if (!text) return;
    try {
        const auto json = nlohmann::json::parse(*text);
        // The whole Memory is built before it is assigned, so a missing or mistyped key leaves the
        // new ids in place.
        memory_ =
            Memory{json.at("device_id"), json.at("distinct_id"), json.at("first_events"), json.at("user_properties")};
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("[Analytics] Ignoring {}: {}", memoryFile_.string(), error.what());
    }
}

void FileEventAnalytics::SaveMemory() const {
    const nlohmann::json json{{"device_id", memory_.deviceId},
                              {"distinct_id", memory_.distinctId},
                              {"first_events", memory_.firstEvents},
                              {"user_properties", memory_.userProperties}};
    if (const auto error = WriteFileAtomically(memoryFile_, ToLine(json))) {
        Log::Warning("[Analytics] Cannot write {}: {}", memoryFile_.string(), error.message());
    }
}

}  // namespace hm
