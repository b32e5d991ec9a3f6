#pragma once

#include <filesystem>
#include <string>

namespace hm {

/// What differs between deployments, reached as `Global<HostSettings>()`. Everything is empty by default, and an
/// empty address means that the service is not asked.
///
/// The settings file is one JSON object of texts, keyed by the names of these fields. A new field needs a line in the
/// table in host_settings.cpp.
struct HostSettings {
    std::string resourceServerUrl;
    std::string timeServerUrl;
    std::string countryServiceUrl;

    /// Scheme and host of the app store's web pages.
    std::string storeUrl;
    std::string installUrl;
    std::string privacyUrl;
    std::string termsUrl;

    std::string crashReporterAppId;
    std::string eventAnalyticsAppId;
    /// The folder on the file-storage service that holds the analytics switch.
    std::string analyticsSwitchUrl;
    std::string ntpServer;
    std::string usageAnalyticsChinaKey;
    std::string usageAnalyticsOverseasKey;

    std::string adAppId;
    std::string rewardedAdSlot;
    std::string fullScreenAdSlot;
    std::string bannerAdSlot;
    std::string appOpenAdSlot;

    /// For the batch chart maker, which has its own defaults.
    std::string chartMakerSourceFolder;
    std::string chartMakerTargetFolder;
    std::string chartMakerWorkbook;
    std::string chartMakerSupplierEnding;

    /// Throws `std::runtime_error`, with a one-line reason, when the file is unreadable or malformed.
    static HostSettings Load(const std::filesystem::path& file);
};

}  // namespace hm
