#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/host/ad_sdk.h"
#include "engine/scene/scene_object.h"

namespace hm {

class Button;
class Slider;

/// The game's own advertising network, which needs no connection: it shows cards about the game itself. They run on
/// real time and can always be closed.
class HouseAdNetwork final : public Component, public AdSdk {
public:
    struct Card {
        Ref<SceneObject> root;
        // A banner has none of these.
        Ref<Button> close;
        Ref<Slider> progress;
        Ref<SceneObject> whileRunning, whenComplete;
        float seconds = 0;
    };
    /// The ways in which a real network fails, for trying out the game's answers.
    struct Faults {
        bool noFill = false;
        bool displayError = false;
        bool refuseReward = false;
        bool silence = false;  ///< Loads never report.
    };

    /// By `AdFormat`.
    std::array<Card, 4> cards;
    Faults faults;
    /// Raised for each load that is asked for.
    Signal<AdFormat> onRequest;

    void Connect(const std::string& appId, std::function<void(bool)> onReady) override;
    void Load(const AdRequest& request, LoadListener listener) override;

    void Start() override;
    void Update() override;

private:
    class HouseAd;
    struct Showing {
        const Ad* ad = nullptr;
        std::function<void(AdReport)> listener;
        float seconds = 0;
        bool complete = false;
    };
    struct Pending {
        std::int64_t frame;
        std::function<void()> call;
    };

    void Open(AdFormat format, const Ad& ad, std::function<void(AdReport)> listener);
    void Advance(AdFormat format);
    void Close(AdFormat format);
    void Withdraw(AdFormat format, const Ad& ad);
    void Report(AdFormat format, AdReport report);
    void Later(std::function<void()> call);

    std::array<Showing, 4> showing_;
    std::vector<Pending> pending_;
};

}  // namespace hm
