/*
 * Builds the car switcher of the play board: a cover with a return button, two tabs, and one view
 * each for cars and colours. Both views are put together by BuildCarousel, BuildCaption and
 * BuildActions; the car view adds a second caption and a look for cars that are locked by mileage.
 * BuildCarSwitcher stores the parts in the CarSwitcher component and returns it. The cover, the
 * tabs and both views start hidden.
 */
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/scrolling/carousel.h"
#include "scenes/play/play_board.h"
#include "scenes/theme/at.h"
#include "scenes/theme/kit.h"
#include "scenes/theme/theme.h"
#include "screens/play/switcher/car_switcher.h"
#include "screens/play/switcher/switcher_cells.h"

namespace hm {
namespace {

constexpr float trayHeight = 300;
// Room for two captions of 80 units each; the lower one starts at 100 and ends at 180.
constexpr float captionsHeight = 190;
constexpr float cellsDrop = 60;  // Room above the cells for the centred one, which grows upward.

// Sets up a carousel with a single hidden cell as its template. The cell type is a parameter
// because cars and colours have classes of their own, which must share the fields filled here.
template <class Cell>
Ref<Carousel> BuildCarousel(Node view, float pictureInset) {
    // 300 + 190 = 490 units high, so the dark ground also lies behind the captions.
    const auto tray = Kit::Plain(view, "carousel", At::TopBand(Kit::pageHeaderHeight, trayHeight + captionsHeight),
                                 Theme::ink.WithAlpha(0.8f));
    // Lets the tray itself take touches, so that a drag may begin between two cells.
    tray->raycastTarget = true;
    // Cuts off the cells that slide past the edges of the tray.
    tray->Object().Add<RectMask>();
    const auto carousel = tray->Object().Add<Carousel>();
    carousel->content = Kit::Box(tray, "content", At::Top(cellsDrop, {0, 0}));

    const Node face = Kit::Hidden(Kit::Panel(tray, "cellTemplate", At::Centre({210, 210})));
    carousel->cellTemplate = face;
    const auto cell = face->Add<Cell>();
    cell->picture = Kit::Photo(face, "picture", At::Fill(pictureInset));
    cell->SelectFrameGo = Node(Kit::Outline(face, "SelectFrameGo", At::Fill(), Theme::cyan));
    cell->LockGo = Node(Kit::Icon(face, "LockGo", At::TopRight({14, 14}, {40, 40}), "lock"));
    return carousel;
}

// The top is counted from the lower end of the cells' part of the tray, so 24 means 324 units
// below the page header.
Ref<Text> BuildCaption(Node view, std::string name, float top, const TextStyle& style) {
    const auto text =
        Kit::Value(view, std::move(name), At::TopBand(Kit::pageHeaderHeight + trayHeight + top, 80, 60), "", style);
    text->shadowColor = Theme::ink;
    return text;
}

// The four looks fill the same box, so they are meant to be shown one at a time. The values must
// stand in the order of the fields of Actions. A braced list is evaluated from left to right, so
// the nodes are also created in this order.
CarSwitcher::Actions BuildActions(Node view) {
    const Node parent = Kit::Box(view, "actions", At::Bottom(Theme::bannerHeight + 70, {520, Theme::buttonHeight}));
    return {parent, Kit::Pill(parent, "use", At::Fill(), ButtonLook::Primary, "use"),
            Kit::PriceButton(parent, "diamonds", At::Fill()),
            Kit::Pill(parent, "ad", At::Fill(), ButtonLook::Reward, "", "video"),
            Kit::Face(Kit::Pill(parent, "inUse", At::Fill(), ButtonLook::Secondary, "in_use", "check"))};
}

}  // namespace

Ref<CarSwitcher> BuildCarSwitcher(Node board) {
    const auto switcher = Kit::Box(board, "CarSwitcher")->Add<CarSwitcher>();
    // Hands over the same drop that BuildCarousel uses for the content, so that both work with one
    // number.
    switcher->cellsDrop = cellsDrop;

    // TopBar holds the whole cover and not just the bar. It is made first, so that the tabs and
    // views lie over it, and its Graphic keeps taps from reaching the board.
    switcher->TopBar = Kit::Hidden(Kit::Box(switcher, "cover"));
    switcher->TopBar->Add<Graphic>();
    Kit::Plain(switcher->TopBar, "bar", At::TopBand(0, Kit::pageHeaderHeight), Theme::ink.WithAlpha(0.8f));
    switcher->ReturnBtn =
        Kit::IconButton(switcher->TopBar, "ReturnBtn", At::TopLeft({Theme::margin, 33}, {104, 104}), "left");

    switcher->TabContent = Kit::Hidden(Kit::Box(switcher, "TabContent", At::Top(36, {640, 100})));
    const Kit::Tab cars = Kit::MakeTab(switcher->TabContent, "TabCarBtn", At::Left(0, {320, 100}), "cars");
    const Kit::Tab colors = Kit::MakeTab(switcher->TabContent, "TabColorBtn", At::Right(0, {320, 100}), "colours");
    switcher->TabCarBtn = cars.button;
    switcher->SelectCarGo = cars.mark;
    switcher->TabColorBtn = colors.button;
    switcher->SelectColorGo = colors.mark;
    // Sits on the colour tab, so it shows and hides along with the tabs.
    switcher->LockGo = Kit::Hidden(Kit::Icon(colors.button, "LockGo", At::Right(-20, {40, 40}), "lock", Theme::dim));

    const Node carView = switcher->OpenHorView = Kit::Hidden(Kit::Box(switcher, "OpenHorView"));
    // The inset is taken off on both sides of a cell of 210: car pictures are 194 wide, while
    // colours, with 36, are 138.
    switcher->carCarousel = BuildCarousel<UICarInGameWait>(carView, 8);
    switcher->CarName = BuildCaption(carView, "CarName", 24, Texts::title);
    switcher->CarProperty = BuildCaption(carView, "CarProperty", 100, Texts::body.In(Theme::gold));
    switcher->carActions = BuildActions(carView);
    // Must follow BuildActions, whose parent it uses. It fills the same box as the other four
    // looks, so it takes their place and doesn't stand beside them.
    switcher->CarMileTab = Kit::Face(Kit::Pill(switcher->carActions.parent, "CarMileTab", At::Fill(),
                                               ButtonLook::Secondary, "Mileage_Unlock", "lock"));

    const Node colorView = switcher->OpenColorHorView = Kit::Hidden(Kit::Box(switcher, "OpenColorHorView"));
    switcher->ColorsCarousel = BuildCarousel<UIColorInGameWait>(colorView, 36);
    switcher->ColorName = BuildCaption(colorView, "ColorName", 24, Texts::title);
    switcher->colorActions = BuildActions(colorView);
    return switcher;
}

}  // namespace hm
