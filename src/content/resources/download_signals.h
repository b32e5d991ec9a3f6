#pragma once

#include "engine/core/application.h"
#include "engine/host/analytics.h"

namespace hm {

/// All that the download queue has to tell, and to ask, the floors above it.
struct DownloadSignals {
    static DownloadSignals& Instance() { return Global<DownloadSignals>(); }

    /// A complete event for the first analytics service.
    Signal<const std::string&, const AnalyticsProperties&> EventTracked;
    /// An event for the second analytics service, which is to add the current page.
    Signal<const std::string&, const AnalyticsProperties&> EventFired;

    /// While this says yes, downloads whose progress is watched (song previews) give way to the game's own loads.
    std::function<bool()> isEnteringGame;
};

}  // namespace hm
