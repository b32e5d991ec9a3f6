/*
 * Turns usage and attribution calls into records for local journals. The one-line overrides pass
 * Record a type and a few named fields, so these strings shape the stored records and changing one
 * affects whoever reads them. Each class owns a journal with its own name, so the two kinds of
 * record fill, and outgrow, separate files.
 */
#pragma once

#include "engine/host/analytics.h"
#include "engine/host/desktop/journal.h"

namespace hm {

/// Keeps the second analytics service's records in "analytics/usage.jsonl".
class FileUsageAnalytics final : public UsageAnalytics {
public:
    void Start(const std::string& appKey, const std::string& channel) override;
    void SetLogEnabled(bool enabled) override { logEnabled_ = enabled; }
    void Event(const std::string& name, const AnalyticsTexts& properties) override;
    void PageBegin(const std::string& page) override { Record("page_begin", {{"page", page}}); }
    void PageEnd(const std::string& page) override { Record("page_end", {{"page", page}}); }

    void ProfileSignIn(const std::string& userId) override { Record("sign_in", {{"user", userId}}); }
    // Passes "level" as an int, while the start, fail and finish records pass it as a string:
    // check the record's type before reading the field.
    void SetUserLevel(int level) override { Record("user_level", {{"level", level}}); }
    void StartLevel(const std::string& level) override { Record("start_level", {{"level", level}}); }
    void FailLevel(const std::string& level) override { Record("fail_level", {{"level", level}}); }
    void FinishLevel(const std::string& level) override { Record("finish_level", {{"level", level}}); }
    void Buy(const std::string& item, int amount, double price) override;
    void Use(const std::string& item, int amount, double price) override;
    void Pay(double cash, int source, double coins) override;
    void Bonus(double coins, int source) override { Record("bonus", {{"coins", coins}, {"source", source}}); }

private:
    void Record(std::string_view type, const AnalyticsProperties& fields);

    // Building a journal reads the data folder from the application, so that must exist before
    // this object does.
    Journal journal_{"usage"};
    bool logEnabled_ = false;
};

/// Keeps the attribution service's records in "analytics/attribution.jsonl".
class FileAttributionAnalytics final : public AttributionAnalytics {
public:
    void SetAdditionalData(const AnalyticsTexts& data) override;
    void SendEvent(const std::string& name, const AnalyticsTexts& values) override;

private:
    Journal journal_{"attribution"};
};

}  // namespace hm
