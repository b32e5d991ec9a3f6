#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/vector.h"

namespace hm {

enum class AdFormat { Rewarded, FullScreen, Banner, Splash };

/// What happens to an advertisement that has been asked to show.
enum class AdReport {
    Shown,
    Clicked,
    Completed,  ///< It has played to its end.
    Skipped,
    RewardVerified,
    RewardRefused,
    Error,
    Disliked,
    Closed,
    // About the download of the app that it advertises.
    DownloadActive,
    DownloadPaused,
    DownloadFailed,
    DownloadFinished,
    Installed,
};

struct AdRequest {
    AdFormat format = AdFormat::Rewarded;
    std::string slot;
    Vec2 imageSize{1080, 1920};
    Vec2 viewSize{0};
    std::string userId;
};

/// A loaded advertisement. Destroying it takes it off the screen without a report.
class Ad {
public:
    virtual ~Ad() = default;
    virtual void Show(std::function<void(AdReport)> listener) = 0;
};

/// An advertising network. It reports on the main thread, and always on a later frame than the request.
class AdSdk {
public:
    /// Gets the advertisement, or null and the reason.
    using LoadListener = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

    virtual ~AdSdk() = default;
    virtual void Connect(const std::string& appId, std::function<void(bool success)> onReady) = 0;
    virtual void Load(const AdRequest& request, LoadListener listener) = 0;
};

}  // namespace hm
