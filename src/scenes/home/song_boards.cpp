/*
 * Builds the home board, with its car showroom, filter tabs and song list, and the search board.
 * Both follow one path: AddBoard makes the root, WithBoard ties an animated page to it, and the
 * parts made on that page are stored in the board's fields. The car card is built twice, once on
 * the home page and once as a template for the song list.
 */
#include "scenes/home/song_boards.h"

#include <utility>

#include "analysis/analyser/vorlantis.h"
#include "analysis/charts/basic_controller.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/graphic.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/song_cells.h"
#include "scenes/theme/at.h"
#include "scenes/theme/kit.h"
#include "scenes/theme/theme.h"
#include "screens/home/lists/ui_main_list.h"
#include "screens/home/showroom/ui_song_player.h"
#include "screens/home/songs/level_wnd.h"
#include "screens/home/songs/search_wnd.h"
#include "screens/home/songs/ui_song_filter.h"
#include "screens/play/loading/loading_wnd.h"
#include "services/ads/ad_product.h"

namespace hm {
namespace {

constexpr float tabsHeight = 96;

/// A round mark above the car, that far from its middle.
Node BuildBadge(Node card, std::string name, float x, const char* icon, Color color) {
    // The x offset is signed from the middle: LockGo passes 270 and RecommendCarIcon passes -270,
    // which puts them on opposite sides of the car.
    const Node badge =
        Kit::Icon(card, std::move(name), At::Bottom(350, {92, 92}, x), "disc", Theme::ink.WithAlpha(0.85f));
    Kit::Icon(badge, "Icon", At::Fill(20), icon, color);
    return badge;
}

// Has no state outside the card, so it can be called again for the list's template. Texts that
// start empty are stored in fields to be filled later.
Node BuildCarCard(Node parent) {
    const auto card = Kit::Box(parent, "UISongPlayer", At::TopBand(0, showroomHeight))->Add<UISongPlayer>();
    card->lastButton =
        Kit::IconButton(card, "lastButton", At::BottomLeft({16, 170}, {150, 150}), "left", ButtonLook::Quiet);
    card->nextButton =
        Kit::IconButton(card, "nextButton", At::BottomRight({16, 170}, {150, 150}), "right", ButtonLook::Quiet);
    card->LockGo = BuildBadge(card, "LockGo", 270, "lock", Theme::text);
    card->RecommendCarIcon = Kit::Hidden(BuildBadge(card, "RecommendCarIcon", -270, "star", Theme::gold));
    card->PropertyIcon =
        Kit::Icon(card, "PropertyIcon", At::BottomLeft({Theme::margin + 8, 34}, {44, 44}), "bolt", Theme::gold);
    card->PropertyText =
        Kit::Value(card, "PropertyText", At::BottomLeft({100, 26}, {560, 60}), "", Texts::body.Sized(34).Left());

    // The price, video and use buttons share this one place, so they cover each other unless just
    // one is active. Moving it moves all three.
    const At action = At::BottomRight({Theme::margin, 14}, {260, 84});
    card->Diamond = Kit::PriceButton(card, "Diamond", action);
    card->Ad = Kit::Pill(card, "Ad", action, ButtonLook::Reward, "", "video");
    card->AdNumText = Kit::TextOf(card->Ad);
    card->Use = Kit::Pill(card, "Use", action, ButtonLook::Primary, "use");
    card->Used = Kit::Box(card, "Used", At::BottomRight({Theme::margin + 8, 26}, {340, 60}));
    Kit::Label(card->Used, "label", At::Fill(), "in_use", Texts::caption.Right());

    const auto free =
        Kit::Pill(card, "FreeDiamond", At::TopRight({Theme::margin, 36}, {230, 82}), ButtonLook::Reward, "", "video");
    card->adRewardText = Kit::TextOf(free);
    card->adProduct = free->Object().Add<AdProduct>();
    return card;
}

Ref<UISongFilter> BuildTabs(Node page) {
    // The width of 920 is the sum of the tab widths below, so a new or wider tab needs a wider
    // strip.
    const Node strip =
        Kit::Box(page, "songFilter", At::TopLeft({Theme::margin - 10, showroomHeight}, {920, tabsHeight}));
    const auto filter = strip->Add<UISongFilter>();
    filter->toggleGroup = strip->Add<ToggleGroup>();

    float left = 0;
    // The first entry spells out std::pair so that the list's type can be deduced, and the others
    // follow it. The running left edge becomes 0, 140, 300, 480 and 680, and ends at 920.
    for (const auto& [key, width] : {std::pair{"tab_all", 140.0f},
                                     {"tab_new", 160.0f},
                                     {"tab_hard", 180.0f},
                                     {"tab_expert", 200.0f},
                                     {"tab_favourite", 240.0f}}) {
        const Node tab = Kit::Box(strip, key, At::Left(left, {width, tabsHeight}));
        tab->Add<Graphic>();
        // The left edge is 0 just for the first tab, so "tab_all" starts switched on, and no
        // listener is called for it.
        tab->Add<Toggle>()->SetIsOnWithoutNotify(left == 0);
        Kit::Label(tab, "name", At::Fill(12, 10, 12, 18), key, Texts::body.Sized(38));
        Kit::Rounded(tab, "select", At::BottomBand(8, 8, 26), Theme::cyan, 4);
        left += width;
    }
    return filter;
}

}  // namespace

void BuildHomeBoard(HomeScene& home) {
    const auto wnd = home.AddBoard<LevelWnd>("LevelWnd");
    const auto slide = Kit::Appear(Kit::Box(wnd, "page"));
    // Home is the board that starts open. This flag and isShown belong together: the page must not
    // hide itself on waking while the board counts as shown.
    slide->hideImmediatelyAtAwake = false;
    wnd->SelfBoard()->isShown = true;
    const Node page = WithBoard(wnd, slide);

    BuildCarCard(page);
    wnd->songFilter = BuildTabs(page);
    wnd->SearchBtn =
        Kit::IconButton(page, "SearchBtn", At::TopRight({Theme::margin, showroomHeight - 4}, Vec2(tabsHeight)),
                        "search", ButtonLook::Quiet);
    // The list begins below the showroom and the tabs, at 770 + 96 = 866, and stops above the
    // bottom bar.
    wnd->mainSongList = BuildSongList(page, "mainSongList",
                                      At::Fill(0, showroomHeight + tabsHeight, 0, Theme::bottomBarHeight), Pos::LEVEL);
    // Has to follow BuildSongList, which makes the row template. The parent of that template is
    // the hidden box of templates, so this second card stays out of sight as well.
    wnd->mainSongList->homePlayerTemplate = BuildCarCard(wnd->mainSongList->rowCellTemplate->Parent());

    // Sits on the board's root and not on the page, so these components stay active when the page
    // is hidden.
    const Node tools = Kit::Box(wnd, "DIYTools");
    tools->Add<Vorlantis>();
    // The handler captures nothing and looks up the loading board when the signal fires, so that
    // board need not exist yet.
    tools->Add<BasicController>()->onClipTooShort.ConnectForever([] { LoadingWnd::Instance()->Hide(1); });
}

void BuildSearchBoard(HomeScene& home) {
    const auto wnd = home.AddBoard<SearchWnd>("SearchWnd");
    const Node page = WithBoard(wnd, Kit::Appear(Kit::Box(wnd, "page")));
    wnd->cancelBtn = Kit::IconButton(page, "cancelBtn", At::TopLeft({Theme::margin, 33}, {104, 104}), "left");
    wnd->searchBox = Kit::TextField(page, "searchBox", At::TopLeft({160, 33}, {760, 104}), "search_hint");
    wnd->cleanTxtBtn = Kit::IconButton(page, "cleanTxtBtn", At::TopRight({Theme::margin, 33}, {104, 104}), "close");
    // Unlike the home list, this one runs to the page's bottom edge, with no room kept for a
    // bottom bar.
    wnd->mainlist = BuildSongList(page, "mainlist", At::Fill(0, Kit::pageHeaderHeight, 0, 0), Pos::SEARCH);
}

}  // namespace hm
