/*
 * Builds the diamond shop, the exit question, the daily bonus and four boards that show just a
 * title and an emblem. Each stands on CardBoard, which makes the dialog, lets its close button
 * send the message for home and returns the card for the builder to fill. The exit and bonus
 * buttons call their own board's class, while the shop works with the DiamondsManager found in the
 * scene, which must exist before BuildSmallBoards runs.
 */
#include "data/currency/diamonds_manager.h"
#include "framework/messages/message_types.h"
#include "scenes/home/home_scene.h"
#include "scenes/pages/pages.h"
#include "scenes/theme/at.h"
#include "scenes/theme/kit.h"
#include "scenes/theme/theme.h"
#include "screens/home/pages/daily_bonus_wnd.h"
#include "screens/home/pages/exit_wnd.h"
#include "screens/home/pages/plain_boards.h"
#include "screens/home/pages/shop_wnd.h"
#include "services/ads/ad_product.h"

namespace hm {
namespace {

constexpr Vec2 wideButton(620, Theme::buttonHeight);

/// A board that is one card. Its close button leads home.
Node CardBoard(Node board, float height, std::string titleKey) {
    // The root gets the animation and the close button its message here; callers receive just the
    // card.
    const Kit::Dialog dialog = Kit::MakeDialog(board, "page", {900, height}, std::move(titleKey));
    WithBoard(board, Kit::Appear(dialog.root));
    Kit::Sends(dialog.close, GameMessageType::UI_BACK_HOME);
    return dialog.card;
}

void BuildShop(HomeScene& home) {
    const auto wnd = home.AddBoard<ShopWnd>("ShopWnd");
    const Node card = wnd->scrollerTrans = CardBoard(wnd, 900, "result_diamonds");
    Kit::Emblem(card, At::Top(190, {260, 260}), "diamond", Theme::cyan);
    // Looks through inactive objects too, as the manager may sit on one that is switched off while
    // the scene is built. The next line writes to it at once, so it has to be found.
    const auto wallet = home.scene.Top().GetInChildren<DiamondsManager>(Inactive::Include);
    wallet->adRewardText = Kit::Value(card, "adRewardText", At::TopBand(470, 130, 60), "", Texts::display);
    Kit::Paragraph(card, "hint", At::TopBand(600, 90, 60), "shop_hint", Texts::caption.Sized(36));

    const auto watch = Kit::Pill(card, "watch", At::Bottom(56, wideButton), ButtonLook::Reward, "free", "video");
    // The tap and the reward take separate ways: the tap asks for the video, and the diamonds come
    // from the finish callback of the AdProduct on the same button.
    watch->onClick.Connect(wallet.Get(), &DiamondsManager::ButtonBuyForVideo);
    watch->Object().Add<AdProduct>()->onFinishCallback.Connect(wallet.Get(), &DiamondsManager::AddDiamondsForVideo);
}

// Two buttons of 380 units stand 205 to either side of the centre, which leaves 30 between them.
void BuildExit(HomeScene& home) {
    const auto wnd = home.AddBoard<ExitWnd>("ExitWnd");
    const Node card = CardBoard(wnd, 400, "exit_question");
    const Vec2 size(380, Theme::buttonHeight);
    Kit::Pill(card, "no", At::Bottom(60, size, -205), ButtonLook::Secondary, "cancel")
        ->onClick.Connect(wnd.Get(), &ExitWnd::OnClickExitGameNo);
    Kit::Pill(card, "yes", At::Bottom(60, size, 205), ButtonLook::Primary, "confirm")
        ->onClick.Connect(wnd.Get(), &ExitWnd::OnClickExitGameYes);
}

// Day n is item n - 1 of rewardItems, since the tiles are added in the order of the days.
void BuildDailyBonus(HomeScene& home) {
    const auto wnd = home.AddBoard<DailyBonusWnd>("DailyBonusWnd");
    const Node card = CardBoard(wnd, 640, "daily_bonus");
    for (int day = 1; day <= 5; ++day) {
        // Day 3 stands in the middle, day 1 at -328 and day 5 at 328. With tiles 150 wide, 14
        // units stay free between them.
        const Node tile = Kit::Rounded(card, "day", At::Top(180, {150, 210}, 164.0f * (day - 3)), Theme::bar, 28);
        Kit::Value(tile, "number", At::TopBand(16, 56), std::to_string(day));
        Kit::Icon(tile, "Icon", At::Bottom(34, {84, 84}), "diamond", Theme::cyan);
        // The check mark comes first and the outline second, in the order of the item's fields;
        // swapping them would compile and mix up the two tags.
        wnd->rewardItems.push_back(
            {Node(Kit::Icon(tile, "rewardTag", At::BottomRight({6, 6}, {56, 56}), "check", Theme::mint)),
             Node(Kit::Outline(tile, "activeRewardTag", At::Fill(), Theme::gold, 28))});
    }
    const auto claim = Kit::Pill(card, "AdClaim", At::Bottom(56, wideButton), ButtonLook::Reward, "get", "video");
    claim->onClick.Connect(wnd.Get(), &DailyBonusWnd::OnClickAdClaim);
}

// For boards that need none of their fields set here, so one template serves for several classes.
template <class Board>
Node BuildPlainBoard(HomeScene& home, std::string name, std::string titleKey, const char* icon) {
    const Node card = CardBoard(home.AddBoard<Board>(std::move(name)), 560, std::move(titleKey));
    Kit::Emblem(card, At::Top(200, {240, 240}), icon, Theme::gold);
    return card;
}

}  // namespace

void BuildSmallBoards(HomeScene& home) {
    BuildShop(home);
    BuildExit(home);
    BuildDailyBonus(home);
    BuildPlainBoard<RateUsWnd>(home, "RateUsWnd", "rate_us", "star");
    BuildPlainBoard<ShareWnd>(home, "ShareWnd", "share", "share");
    BuildPlainBoard<AboutWnd>(home, "AboutWnd", "about_us", "info");
    BuildPlainBoard<GiftWnd>(home, "GiftWnd", "gift", "gift");
}

}  // namespace hm
