/*
 * The cards of the house advertisements are built here and wired to the managers that show them.
 * BuildCard makes the common full-screen layout, and BuildRewardedCard adds a hint and a collect
 * button to it; the banner is a plain strip of its own. BuildAds then hands the cards to the
 * network, the network to the adapter as its SDK, and the adapter to the ads manager.
 */
#include "scenes/ads/house_ads.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "scenes/art/stage_art.h"
#include "scenes/theme/kit.h"
#include "services/ads/ad_network_adapter.h"
#include "services/ads/ads_manager.h"
#include "services/ads/house_ad_network.h"
#include "services/ads/open_ad_manager.h"

namespace hm {
namespace {

constexpr int adsSortingOrder = 100;

void AddLabel(Node parent, const At& at) {
    Kit::Label(Kit::Rounded(parent, "adLabel", at, Theme::gold, 14), "text", At::Fill(12, 0, 12, 0), "ad_label",
               Texts::caption.In(Theme::ink));
}

HouseAdNetwork::Card BuildBanner(Node canvas) {
    const Node strip = Kit::Plain(canvas, "bannerAd", At::BottomBand(0, Theme::bannerHeight), Theme::bar);
    Kit::Plain(strip, "edge", At::TopBand(0, 3), Theme::line);
    AddLabel(strip, At::Left(Theme::margin, {130, 52}));
    Kit::Label(strip, "pitch", At::Fill(196, 10, 130, 10), "ad_pitch_own_music", Texts::caption.Sized(36));
    Kit::Icon(strip, "icon", At::Right(Theme::margin + 10, {60, 60}), "wave", Theme::magenta);
    // Only the root is named, so the banner has no close button, progress bar or running time of
    // its own.
    return {.root = Kit::Hidden(strip)};
}

HouseAdNetwork::Card BuildCard(Node canvas, std::string name, const SpritePtr& backdrop, const char* pitchKey,
                               float seconds) {
    const Node card = Kit::Box(canvas, std::move(name));
    // The backing is the first child, and the picture and texts are added after it.
    Kit::Dimmer(card, "backing", 1);
    Kit::Photo(card, "picture", At::Centre({1620, 1080}, {0, 420}), backdrop);
    Kit::Value(card, "name", At::MiddleBand(-170, 130, 80), "HARROWMEDE", Texts::display.Sized(104));
    Kit::Paragraph(card, "pitch", At::MiddleBand(-340, 170, 110), pitchKey, Texts::heading.In(Theme::dim));
    AddLabel(card, At::TopLeft({Theme::margin, 58}, {150, 56}));
    // The designated values are evaluated in this order, so the close button is created before the
    // progress bar.
    return {.root = Kit::Hidden(card),
            .close = Kit::IconButton(card, "closeAd", At::TopRight({Theme::margin, 33}, {104, 104}), "close"),
            .progress = Kit::ProgressBar(card, "progress", At::Bottom(330, {620, 18}), Theme::cyan, Theme::mint),
            .seconds = seconds};
}

/// Closes its card like the button in the corner.
class CollectButton final : public Component {
public:
    // It must be set before Start runs, which reads it when the button is clicked.
    Ref<Button> close;

    // Emitting the other button's signal runs whatever is connected to it, so collecting needs no
    // closing path of its own.
    void Start() override {
        Object().Get<Button>()->onClick.Connect(this, [this] { close->onClick.Emit(); });
    }
};

HouseAdNetwork::Card BuildRewardedCard(Node canvas, const SpritePtr& backdrop) {
    // This card runs for 5 seconds, against 3 for the full-screen card and 2 for the one at app
    // opening.
    HouseAdNetwork::Card card = BuildCard(canvas, "rewardedAd", backdrop, "ad_pitch_cars", 5);
    card.whileRunning =
        Node(Kit::Label(card.root, "hint", At::BottomBand(200, 70, 80), "ad_keep_watching", Texts::caption.Sized(38)));
    // Hint and button are two separate nodes, handed over as the parts for the running and the
    // completed state.
    card.whenComplete = Node(Kit::Pill(card.root, "collectReward", At::Bottom(150, {620, Theme::buttonHeight}),
                                       ButtonLook::Reward, "ad_collect", "check"));
    card.whenComplete->Add<CollectButton>()->close = card.close;
    return card;
}

}  // namespace

void BuildAds(Scene& scene) {
    const Node canvas = scene.Create("HouseAds");
    canvas->Add<Canvas>()->sortingOrder = adsSortingOrder;
    canvas->Add<CanvasScaler>()->expand = true;

    // The three large cards share this one sprite.
    const SpritePtr backdrop = Art::BackdropSprite();
    const auto banner = BuildBanner(canvas);
    const auto network = canvas->Add<HouseAdNetwork>();
    // The values are matched by position: rewarded, full screen, banner, app open. Reordering them
    // would put a card in another's place.
    network->cards = {BuildRewardedCard(canvas, backdrop),
                      BuildCard(canvas, "fullScreenAd", backdrop, "ad_pitch_crowns", 3), banner,
                      BuildCard(canvas, "appOpenAd", backdrop, "ad_pitch_own_music", 2)};

    const auto manager = scene.Create("AdsManager");
    const auto adapter = manager->Add<AdNetworkAdapter>();
    adapter->sdk = network;
    manager->Add<AdsManager>()->mainAdn = adapter;
    manager->Add<OpenAdManager>();
}

}  // namespace hm
