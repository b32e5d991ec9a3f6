/*
 * Builds the outgoing addresses from the host settings and hands them to the platform's `Links`.
 * Store and document pages go through `Open`, which drops an empty address.
 */
#include "data/remote/app_links.h"

#include "data/constants/item_const_data.h"
#include "data/state/data_manager.h"
#include "engine/core/application.h"
#include "engine/host/device.h"
#include "engine/host/host_settings.h"
#include "engine/host/links.h"

namespace hm::GlobalFunc {
namespace {

void Open(const std::string& url) {
    if (!url.empty()) Global<Links>().OpenUrl(url);
}

}  // namespace

std::string GetAppUrl() {
    const std::string& store = Global<HostSettings>().storeUrl;
    // The path starts with a slash, so the setting should end without one.
    return store.empty() ? "" : store + "/store/apps/details?id=" + Global<Device>().appIdentifier;
}

void RateUs() {
    // The mark is set even when there is no store address to open.
    DataManager::SetRateUsIsAlready(1);
    Open(GetAppUrl());
}

void Privacy() {
    // The qualifier is needed: a plain `Privacy()` would call this function again.
    Open(ItemConstData::Privacy());
}

void TermOfService() {
    Open(ItemConstData::TermOfService());
}

void DoNativeShare(const std::string& title, const std::string& text) {
    Log::Info("Shart Text {} Text {}", title, text);
    Global<Links>().Share(title, text);
}

void DoShareAppStore(const std::string& shareText) {
    // Nothing is put between the two, so the text must bring its own space.
    DoNativeShare("Harrowmede", shareText + Global<HostSettings>().installUrl);
}

}  // namespace hm::GlobalFunc
