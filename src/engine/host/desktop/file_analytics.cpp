/*
 * Writes analytics calls to a journal as typed entries. Usage calls with typed fields pass through
 * `Record`, which logs them if logging is on and appends them in any case. Calls that carry texts
 * append directly, with those texts nested under "properties".
 */
#include "engine/host/desktop/file_analytics.h"

#include "engine/core/log.h"
#include "engine/host/host_json.h"

namespace hm {

void FileUsageAnalytics::Start(const std::string& /*appKey*/, const std::string& channel) {
    Record("start", {{"channel", channel}});
}

// Bypasses `Record`, whose fields are single values and cannot hold the nested map.
void FileUsageAnalytics::Event(const std::string& name, const AnalyticsTexts& properties) {
    if (logEnabled_) Log::Info("[Analytics] event {} {}", name, ToJsonText(properties));
    journal_.Append("event", {{"event", name}, {"properties", properties}});
}

void FileUsageAnalytics::Buy(const std::string& item, int amount, double price) {
    Record("buy", {{"item", item}, {"amount", amount}, {"price", price}});
}

void FileUsageAnalytics::Use(const std::string& item, int amount, double price) {
    Record("use", {{"item", item}, {"amount", amount}, {"price", price}});
}

void FileUsageAnalytics::Pay(double cash, int source, double coins) {
    Record("pay", {{"cash", cash}, {"source", source}, {"coins", coins}});
}

void FileUsageAnalytics::Record(std::string_view type, const AnalyticsProperties& fields) {
    if (logEnabled_) Log::Info("[Analytics] {} {}", type, ToJsonText(fields));
    journal_.Append(type, ToJson(fields));
}

// Becomes an entry of its own; `SendEvent` does not merge this data into later events.
void FileAttributionAnalytics::SetAdditionalData(const AnalyticsTexts& data) {
    journal_.Append("additional_data", {{"properties", data}});
}

void FileAttributionAnalytics::SendEvent(const std::string& name, const AnalyticsTexts& values) {
    journal_.Append("event", {{"event", name}, {"properties", values}});
}

}  // namespace hm
