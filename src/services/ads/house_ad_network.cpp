/*
 * Plays advertisements on cards in the game's own scene while answering as an SDK would, in a
 * later frame. Load queues an advertisement object, and showing it goes through Open, which fills
 * the one slot its format has in showing_. Update delivers the queued reports and advances the
 * timed formats, until Close or Withdraw empties the slot. Reports pass through Later, so a
 * listener does not run inside the call that caused its report.
 */
#include "services/ads/house_ad_network.h"

#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "services/ads/open_ad_manager.h"

namespace hm {
namespace {

constexpr std::array timedFormats{AdFormat::Rewarded, AdFormat::FullScreen, AdFormat::Splash};

constexpr std::size_t IndexOf(AdFormat format) {
    return static_cast<std::size_t>(format);
}

}  // namespace

class HouseAdNetwork::HouseAd final : public Ad {
public:
    HouseAd(Ref<HouseAdNetwork> network, AdFormat format) : network_(std::move(network)), format_(format) {}
    // Dropping the last owner takes the card off the screen, which is how a banner is hidden.
    ~HouseAd() override {
        if (network_) network_->Withdraw(format_, *this);
    }

    void Show(std::function<void(AdReport)> listener) override { network_->Open(format_, *this, std::move(listener)); }

private:
    Ref<HouseAdNetwork> network_;
    AdFormat format_;
};

void HouseAdNetwork::Start() {
    for (const AdFormat format : timedFormats)
        cards[IndexOf(format)].close->onClick.Connect(this, [this, format] { Close(format); });
}

void HouseAdNetwork::Connect(const std::string& /*appId*/, std::function<void(bool)> onReady) {
    Later([onReady] { onReady(true); });
}

void HouseAdNetwork::Load(const AdRequest& request, LoadListener listener) {
    onRequest.Emit(request.format);
    if (faults.silence) return;
    // The format is copied because the request is only a reference and may be gone when the call
    // runs.
    Later([this, format = request.format, listener] {
        faults.noFill ? listener(nullptr, "no fill") : listener(std::make_shared<HouseAd>(this, format), "");
    });
}

void HouseAdNetwork::Update() {
    // The list is taken out first, so that calls which queue further ones add to a fresh pending_
    // and not to the list being walked. A call queued in frame 10 runs in frame 11 at the
    // earliest.
    for (Pending& pending : std::exchange(pending_, {})) {
        pending.frame < Time::FrameCount() ? RunGuarded("a report of an advertisement", pending.call)
                                           : pending_.push_back(std::move(pending));
    }
    for (const AdFormat format : timedFormats) {
        if (showing_[IndexOf(format)].ad) Advance(format);
    }
}

void HouseAdNetwork::Open(AdFormat format, const Ad& ad, std::function<void(AdReport)> listener) {
    showing_[IndexOf(format)] = {&ad, std::move(listener)};
    if (faults.displayError) {
        Report(format, AdReport::Error);
        Report(format, AdReport::Closed);  // Always, or the game would stay paused.
        return Withdraw(format, ad);
    }
    const Card& card = cards[IndexOf(format)];
    card.root->SetActive(true);
    if (card.progress) card.progress->SetValue(0);
    if (card.whileRunning) card.whileRunning->SetActive(true);
    if (card.whenComplete) card.whenComplete->SetActive(false);
    Report(format, AdReport::Shown);
}

void HouseAdNetwork::Advance(AdFormat format) {
    constexpr float longestStepSeconds = 0.25f;  // Time in the background does not count as watching.
    const Card& card = cards[IndexOf(format)];
    Showing& showing = showing_[IndexOf(format)];
    // Unscaled time is used because the game's clock stands still during a video. After 30 seconds
    // in the background, the step still adds only 0.25.
    showing.seconds += std::min(Time::UnscaledDelta(), longestStepSeconds);
    card.progress->SetValue(showing.seconds / card.seconds);
    // The flag is exchanged only once the time is up, so the part below runs a single time
    // although Update keeps calling for a rewarded card that stays open.
    if (showing.seconds < card.seconds || std::exchange(showing.complete, true)) return;

    Report(format, AdReport::Completed);
    // Other formats close by themselves; a rewarded card waits for its close button.
    if (format != AdFormat::Rewarded) return Close(format);
    Report(format, faults.refuseReward ? AdReport::RewardRefused : AdReport::RewardVerified);
    card.whileRunning->SetActive(false);
    card.whenComplete->SetActive(true);
}

void HouseAdNetwork::Close(AdFormat format) {
    const Showing& showing = showing_[IndexOf(format)];
    if (!showing.ad) return;
    if (!showing.complete) Report(format, AdReport::Skipped);
    // Reported before Withdraw, which empties the slot that holds the listener.
    Report(format, AdReport::Closed);
    Withdraw(format, *showing.ad);
}

void HouseAdNetwork::Withdraw(AdFormat format, const Ad& ad) {
    // An advertisement that is destroyed after another has taken its slot must not remove the
    // newer card.
    if (showing_[IndexOf(format)].ad != &ad) return;
    showing_[IndexOf(format)] = {};
    cards[IndexOf(format)].root->SetActive(false);
    OpenAdManager::ClearPauseOnOther();  // A card in the window never sends the app to the background.
}

void HouseAdNetwork::Report(AdFormat format, AdReport report) {
    // The listener is copied now, since the slot may be empty by the time the report is delivered.
    Later([listener = showing_[IndexOf(format)].listener, report] { listener(report); });
}

void HouseAdNetwork::Later(std::function<void()> call) {
    pending_.push_back({Time::FrameCount(), std::move(call)});
}

}  // namespace hm
