/*
 * Checks the path of an advertisement from a request through AdsManager, the adapter and the house
 * network to the card on the screen, and back to the receiver, the analytics and the paused game.
 * The Ads fixture builds that chain by hand; the tests inject faults into the network, move time
 * on and press the close buttons. Cards run for five seconds, so the waits are chosen to fall just
 * short of that or beyond it. Most tests warm up first, which lets the first cards load and clears
 * the events recorded so far.
 */
#include <gmock/gmock.h>

#include "data/state/data_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/animation/gui_rect_anim.h"
#include "framework/boards/window_manager.h"
#include "framework/notices/toast_wnd.h"
#include "framework/notices/waiting_wnd.h"
#include "services/ads/ad_network_adapter.h"
#include "services/ads/ad_product.h"
#include "services/ads/ad_request.h"
#include "services/ads/house_ad_network.h"
#include "services/ads/open_ad_manager.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/recorded_analytics.h"
#include "support/ui_fixture.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using enum AdFormat;

// GameRuns and GameStands are not opposites: a game whose time runs while its sound is paused
// satisfies neither, so a half-finished pause or resume fails both.
bool GameRuns() {
    return Time::Scale() == 1 && !Global<AudioSystem>().Paused();
}

bool GameStands() {
    return Time::Scale() == 0 && Global<AudioSystem>().Paused();
}

struct Receiver final : Component, IAdRewarded {
    void OnAdRewarded(bool rewarded) override {
        // The game must already be running again when the outcome arrives, so this check fixes the
        // order of resuming and paying.
        EXPECT_TRUE(GameRuns());
        outcomes.push_back(rewarded);
    }

    std::vector<bool> outcomes;
};

/// A base of its own, so that it outlives the application, which reports as it quits.
struct Recording {
    // Base classes are destroyed in reverse order of their listing, so Recording has to stay ahead
    // of UiFixture in the Ads class.
    RecordedAnalytics sent;
};

/// The manager, the adapter and the house network, with bare cards that last five seconds.
class Ads : public Recording, public UiFixture {
protected:
    Ads() {
        sent.Provide();
        // The root stays inactive until the network has its cards and the adapter and manager are
        // linked; switched on earlier, they would start with those fields unset.
        root->SetActive(false);
        root->Add<AnalyticDataHelper>();
        receiver = Box("receiver", {}, {})->Add<Receiver>();
        BuildNotices();

        network = root->Add<HouseAdNetwork>();
        for (auto& card : network->cards) card = BuildCard();
        const auto adapter = root->Add<AdNetworkAdapter>();
        adapter->sdk = network;
        root->Add<AdsManager>()->mainAdn = adapter;
        root->Add<OpenAdManager>();
        root->SetActive(true);
    }

    /// Runs until the first advertisements have been asked for and have answered.
    void WarmUp() {
        // The first rewarded request goes out after about one second, so 1.5 seconds covers it and
        // its answer.
        app.RunSeconds(1.5);
        sent = {};
    }

    void AskForReward() { RequestRewardAd("revive", 4, AdType::FreeRevive, receiver); }
    // Cards are found by the numeric value of the format, so the order of the network's cards must
    // match that of AdFormat.
    const HouseAdNetwork::Card& Card(AdFormat format) const { return network->cards[static_cast<std::size_t>(format)]; }
    bool Showing(AdFormat format) const { return Card(format).root->IsActive(); }

    void Close(AdFormat format) {
        // Clicks the button whether or not the card is showing, and then runs a few frames so that
        // the outcome can arrive.
        Card(format).close->onClick.Emit();
        app.RunFrames(5);
    }

    /// Whether the return brings the app-open card, which is then closed.
    bool OpensAfterLeavingFor(std::chrono::seconds time) {
        // The clock is moved while the application is paused and no frames run, so the game sees
        // one long absence. The closing click is sent even if no card came.
        App().SetPaused(true);
        app.now += time;
        App().SetPaused(false);
        const bool shown = Showing(Splash);
        Close(Splash);
        return shown;
    }

    Ref<HouseAdNetwork> network;
    Ref<Receiver> receiver;
    Ref<GuiRectAnim> waitingPanel;
    Ref<Text> toastText;

private:
    HouseAdNetwork::Card BuildCard() {
        const auto card = Box("card", {}, {});
        card->SetActive(false);
        // The values fill Card by position, so they must keep the order of its fields.
        return {card,
                card->CreateChild("close")->Add<Button>(),
                card->CreateChild("progress")->Add<Slider>(),
                card->CreateChild("hint"),
                card->CreateChild("collect"),
                5};
    }

    void BuildNotices() {
        waitingPanel = Box("panel", {}, {100, 100})->Add<GuiRectAnim>();
        waitingPanel->hideImmediatelyAtAwake = true;
        root->Add<WindowManager>()->canvasScaler = root->Get<CanvasScaler>();
        Box("waiting", {}, {})->Add<WaitingWnd>()->loadObjects = waitingPanel;

        const auto object = Box("toast", {}, {900, 100});
        const auto toast = object->Add<ToastWnd>();
        toast->toastBg = object->Add<CanvasGroup>();
        toast->toastContent = toastText = object->Add<Text>();
    }
};

TEST_F(Ads, ARewardedCardWatchedToItsEndPaysOnceItIsClosed) {
    WarmUp();
    AskForReward();
    // Past the five seconds the card has ended but waits to be closed: the game still stands and
    // nothing has been paid.
    app.RunSeconds(6);
    EXPECT_TRUE(Showing(Rewarded));
    EXPECT_TRUE(GameStands());
    EXPECT_THAT(receiver->outcomes, IsEmpty());

    Close(Rewarded);
    // A second click on the same card must not pay again.
    Close(Rewarded);
    EXPECT_THAT(receiver->outcomes, ElementsAre(true));
    EXPECT_FALSE(Showing(Rewarded));
    EXPECT_THAT(sent.EventNames(),
                ElementsAre("ads_shouldshow", "ads_request", "ads_request_success", "ads_show", "ads_show_success"));
    // The page and the 4 are the ones passed in AskForReward, carried through to the report.
    EXPECT_EQ(sent.events.back(), R"(ads_show_success {"ads_type":2,"event_situation":4,"page":"revive"})");

    AskForReward();  // The earlier reward does not carry over to a card that is closed early.
    // Half a second short of the end, so closing gives false, after the true of the first card.
    app.RunSeconds(4.5);
    Close(Rewarded);
    EXPECT_THAT(receiver->outcomes, ElementsAre(true, false));
}

TEST_F(Ads, ARefusedRewardOrADisplayErrorPaysNothingAndResumesTheGame) {
    WarmUp();
    for (const HouseAdNetwork::Faults faults : {HouseAdNetwork::Faults{.refuseReward = true}, {.displayError = true}}) {
        // Replaces the whole set of faults, so the first does not linger in the second round. The
        // exchange further down empties the outcomes for the same reason, and each round must
        // yield exactly one false.
        network->faults = faults;
        AskForReward();
        app.RunSeconds(6);
        Close(Rewarded);
        EXPECT_THAT(std::exchange(receiver->outcomes, {}), ElementsAre(false));
    }
}

TEST_F(Ads, AReceiverThatIsGoneIsNotCalled) {
    WarmUp();
    AskForReward();
    // The receiver goes while its card is up. Closing the card must skip the call and still resume
    // the game.
    Destroy(receiver->Object());
    app.RunSeconds(6);
    Close(Rewarded);
    EXPECT_TRUE(GameRuns());
}

TEST_F(Ads, WithNoFillThePlayerWaitsAndIsThenTold) {
    network->faults.noFill = true;
    WarmUp();
    AskForReward();
    app.RunSeconds(1);
    AskForReward();  // Starts the wait afresh.
    // The wait lasts three seconds. Now 3.9 have passed since the first request but 2.9 since the
    // second, so the panel is still up only because the second began the wait again; 0.2 more ends
    // it.
    app.RunSeconds(2.9);
    EXPECT_TRUE(waitingPanel->IsShown());
    EXPECT_THAT(toastText->GetText(), IsEmpty());

    app.RunSeconds(0.2);
    EXPECT_FALSE(waitingPanel->IsShown());
    EXPECT_THAT(toastText->GetText(), testing::HasSubstr("net_connection_failed"));
    // Two requests were made, but the failure is reported once, when the wait runs out.
    EXPECT_THAT(sent.events, Contains(testing::HasSubstr("No Ads To Show")).Times(1));
    EXPECT_THAT(receiver->outcomes, IsEmpty());
    EXPECT_TRUE(GameRuns());
}

TEST_F(Ads, ACardThatArrivesDuringTheWaitIsShown) {
    // The network gives no answer at all during the warm-up, so there is no card yet when the
    // reward is asked for.
    network->faults.silence = true;
    WarmUp();
    network->faults = {};
    AskForReward();
    // Just beyond the three seconds of waiting, yet within the five of the card, so it must be
    // showing and the panel gone.
    app.RunSeconds(3.1);
    EXPECT_FALSE(waitingPanel->IsShown());
    EXPECT_TRUE(Showing(Rewarded));
}

TEST_F(Ads, FailedLoadsBackOffUntilOneSucceeds) {
    std::vector<double> gaps;
    double last = 0;
    network->onRequest.ConnectForever([&](AdFormat format) {
        // Notes the time since the previous rewarded request, or since zero for the first.
        if (format == Rewarded) gaps.push_back(Time::Now() - std::exchange(last, Time::Now()));
    });
    const auto after = [](double seconds) { return DoubleNear(seconds, 0.1); };

    network->faults.noFill = true;
    app.RunSeconds(10);
    network->faults.noFill = false;
    app.RunSeconds(30);
    // The requests fall at about 1, 3, 7 and 15 seconds. Filling resumes at 10, so the one at 15
    // succeeds and no other follows in the time left.
    EXPECT_THAT(gaps, ElementsAre(after(1), after(2), after(4), after(8)));

    network->faults.noFill = true;
    AdsManager::Instance()->LoadRewardedAd();
    // Drops the gap of the manual load but keeps its time in "last". The next gap must be 2
    // seconds again, which shows that the earlier success reset the delay.
    gaps.clear();
    app.RunSeconds(3);
    EXPECT_THAT(gaps, ElementsAre(after(2)));
}

TEST_F(Ads, AFailedLoadResumesNeitherAPausedGameNorOneBehindACard) {
    WarmUp();
    network->faults.noFill = true;
    // Stands for a pause that no advertisement caused, so a failed load must not set the scale
    // back to 1.
    Time::SetScale(0);
    AdsManager::Instance()->LoadInterstitial();
    app.RunFrames(5);
    EXPECT_EQ(Time::Scale(), 0);

    // The rewarded card was loaded in the warm-up and shows in spite of noFill. The failing load
    // of another format must leave the game stopped behind it.
    AskForReward();
    AdsManager::Instance()->LoadInterstitial();
    app.RunFrames(5);
    EXPECT_TRUE(GameStands());
}

TEST_F(Ads, AFullScreenCardCountsAsShownOnlyAtItsEnd) {
    WarmUp();
    RequestInterstitial("result", 6, AdType::InterGameover);
    app.RunSeconds(1);
    EXPECT_TRUE(GameStands());
    Close(FullScreen);
    EXPECT_TRUE(GameRuns());
    // Closing after one second still sends ads_show_success; what an early close withholds is the
    // count in the user properties.
    EXPECT_THAT(sent.EventNames(), ElementsAre("ads_shouldshow", "ads_request", "ads_show_success"));

    RequestInterstitial("result", 6, AdType::InterGameover);
    app.RunSeconds(5.2);
    EXPECT_FALSE(Showing(FullScreen));
    EXPECT_TRUE(GameRuns());
    // Two cards were shown and one reached its end, so the total is 1. That card also went away by
    // itself, with no click.
    EXPECT_THAT(sent.userProperties, ElementsAre(R"(set {"total_adi_show":1})"));

    network->faults.displayError = true;
    RequestInterstitial("result", 6, AdType::InterGameover);
    app.RunFrames(5);
    EXPECT_TRUE(GameRuns());
}

TEST_F(Ads, TheDailyCardIsStampedOnlyWhenThereIsOne) {
    const DateTime never = DataManager::DailyAdShowedTime();
    app.RunFrames(10);
    GlobalFunc::ShowIntersAd(AdType::dailySwitchTabOrBottom);
    // No card was ready for the first call, so the date must stay as it was. Ten frames later
    // there is one, and the same call stamps today.
    EXPECT_EQ(DataManager::DailyAdShowedTime(), never);

    app.RunFrames(10);
    GlobalFunc::ShowIntersAd(AdType::dailySwitchTabOrBottom);
    EXPECT_EQ(DataManager::DailyAdShowedTime().Date(), DateTime::Today());
}

TEST_F(Ads, TheBannerFollowsTheLastWishEvenWhileItLoads) {
    WarmUp();
    const auto ads = AdsManager::Instance();
    ads->ShowBanner();
    EXPECT_FALSE(Showing(Banner)) << "before the first level";

    DataManager::SetIsFirstPlayInst(1);
    ads->ShowBanner();
    EXPECT_TRUE(Showing(Banner));

    ads->HideBanner();
    ads->ShowBanner();
    // Hiding uses the banner up, so showing it again waits for a new one, which arrives within
    // five frames.
    EXPECT_FALSE(Showing(Banner));
    app.RunFrames(5);
    EXPECT_TRUE(Showing(Banner));

    ads->HideBanner();
    ads->ShowBanner();
    // The last wish comes while the banner is still loading, and the arriving banner must respect
    // it.
    ads->HideBanner();
    app.RunFrames(5);
    EXPECT_FALSE(Showing(Banner));
}

TEST_F(Ads, AProductButtonPaysOnlyForAWatchedCard) {
    const auto button = Panel("button", {0, 500}, {200, 200});
    button->Add<Button>();
    int paid = 0;
    button->Add<AdProduct>()->onFinishCallback.ConnectForever([&](AdType) { ++paid; });
    WarmUp();
    for (const int seconds : {1, 6}) {
        Tap(CentreOf(button));
        app.RunSeconds(seconds);
        Close(Rewarded);
        // The first card is closed after one second and pays nothing; the second has run its five
        // and pays once, so the running total goes from 0 to 1.
        EXPECT_EQ(paid, seconds > 5 ? 1 : 0);
    }
}

TEST_F(Ads, AColdStartOpensWithACardForAPlayerWhoHasSeenAResult) {
    // Set before the first frames run, since the decision about the opening card falls within the
    // first second.
    OpenAdManager::SetIsFirstInGame(false);
    app.RunSeconds(1);
    EXPECT_TRUE(Showing(Splash));
    EXPECT_THAT(sent.events, Contains(R"(ads_show_success {"ads_type":4,"event_situation":9,"page":""})"));
    app.RunSeconds(5);
    EXPECT_FALSE(Showing(Splash));
}

TEST_F(Ads, ALevelThatLoadsFirstForestallsTheColdStartCard) {
    OpenAdManager::SetIsFirstInGame(false);
    // The player would qualify as in the test above; this flag alone keeps the card away.
    OpenAdManager::SetCanShowOpenAd(false);
    app.RunSeconds(1);
    EXPECT_FALSE(Showing(Splash));
}

TEST_F(Ads, AReturnOpensWithACardUnlessTheGameSentThePlayerAway) {
    WarmUp();
    EXPECT_FALSE(Showing(Splash)) << "a new player's cold start";
    EXPECT_TRUE(OpensAfterLeavingFor(1s));

    AskForReward();
    // The rewarded card is still up, so the absence counts as caused by it, even after a full
    // minute.
    EXPECT_FALSE(OpensAfterLeavingFor(60s));
    Close(Rewarded);
    // With the card closed, a return after 10 seconds still brings nothing, one after 11 does, and
    // from then on a single second is enough.
    EXPECT_FALSE(OpensAfterLeavingFor(10s));
    EXPECT_TRUE(OpensAfterLeavingFor(11s));
    EXPECT_TRUE(OpensAfterLeavingFor(1s));
}

TEST_F(Ads, ACardClosedInTheWindowLeavesTheNextReturnItsCard) {
    WarmUp();
    AskForReward();
    app.RunSeconds(6);
    Close(Rewarded);
    // The player watched and closed the card without leaving the game, so no absence is excused
    // and the very next return opens with a card. The full-screen card below must behave alike.
    EXPECT_TRUE(OpensAfterLeavingFor(1s));

    RequestInterstitial("result", 1, AdType::InterGameover);
    app.RunFrames(5);
    ASSERT_TRUE(Showing(FullScreen));
    Close(FullScreen);
    EXPECT_TRUE(OpensAfterLeavingFor(1s));
}

}  // namespace
}  // namespace hm
