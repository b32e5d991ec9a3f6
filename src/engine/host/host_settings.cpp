/*
 * Reads the settings from a JSON object and checks it strictly: one unknown key, or one value that
 * is not a text, fails the whole load. Each key is looked up in a table of member pointers,
 * through which its value is stored. The result is filled as a local object and returned only at
 * the end, so a bad file yields no half-filled settings.
 */
#include "engine/host/host_settings.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace hm {
namespace {

// Built during static initialisation, so Load must not be called from the initialiser of a global
// in another source file.
const std::map<std::string, std::string HostSettings::*> fields{
    {"resourceServerUrl", &HostSettings::resourceServerUrl},
    {"timeServerUrl", &HostSettings::timeServerUrl},
    {"countryServiceUrl", &HostSettings::countryServiceUrl},
    {"storeUrl", &HostSettings::storeUrl},
    {"installUrl", &HostSettings::installUrl},
    {"privacyUrl", &HostSettings::privacyUrl},
    {"termsUrl", &HostSettings::termsUrl},
    {"crashReporterAppId", &HostSettings::crashReporterAppId},
    {"eventAnalyticsAppId", &HostSettings::eventAnalyticsAppId},
    {"analyticsSwitchUrl", &HostSettings::analyticsSwitchUrl},
    {"ntpServer", &HostSettings::ntpServer},
    {"usageAnalyticsChinaKey", &HostSettings::usageAnalyticsChinaKey},
    {"usageAnalyticsOverseasKey", &HostSettings::usageAnalyticsOverseasKey},
    {"adAppId", &HostSettings::adAppId},
    {"rewardedAdSlot", &HostSettings::rewardedAdSlot},
    {"fullScreenAdSlot", &HostSettings::fullScreenAdSlot},
    {"bannerAdSlot", &HostSettings::bannerAdSlot},
    {"appOpenAdSlot", &HostSettings::appOpenAdSlot},
    {"chartMakerSourceFolder", &HostSettings::chartMakerSourceFolder},
    {"chartMakerTargetFolder", &HostSettings::chartMakerTargetFolder},
    {"chartMakerWorkbook", &HostSettings::chartMakerWorkbook},
    {"chartMakerSupplierEnding", &HostSettings::chartMakerSupplierEnding},
};

}  // namespace

HostSettings HostSettings::Load(const std::filesystem::path& file) {
    const auto failure = [&](const std::string& reason) {
        return std::runtime_error(fmt::format("the settings file {} {}", file.string(), reason));
    };

    std::ifstream stream(file);
    // On Linux a directory can be opened for reading, so the stream alone would not reveal it.
    if (!stream || std::filesystem::is_directory(file)) throw failure("cannot be read");
    // Without exceptions a syntax error gives a discarded value, which is no object either, so
    // broken JSON and a plain [] end in the same message.
    const auto json = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) throw failure("is not a JSON object");

    HostSettings settings;
    for (const auto& [key, value] : json.items()) {
        const auto field = fields.find(key);
        // Dumping escapes the key, so one with a line break still gives a one-line reason.
        const std::string quotedKey = nlohmann::json(key).dump();
        if (field == fields.end()) throw failure("has the unknown key " + quotedKey);
        if (!value.is_string()) throw failure("needs a text for " + quotedKey);
        settings.*field->second = value.get<std::string>();
    }
    return settings;
}

}  // namespace hm
