/*
 * Builds the garage board, which has a tab and a scrolling grid for cars and another pair for
 * colours. Both grids fill the same area under the showroom, and the board's fields receive the
 * tabs, grids and cell templates it switches and copies. The cells share a clickable face and one
 * place for their action buttons. The bottom bar must be built beforehand, since the last step
 * looks up a node in it.
 */
#include <utility>

#include "engine/text/text_anchor.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/song_boards.h"
#include "scenes/pages/pages.h"
#include "scenes/theme/at.h"
#include "scenes/theme/kit.h"
#include "scenes/theme/theme.h"
#include "screens/home/garage/car_shop_wnd.h"
#include "screens/home/garage/ui_car.h"
#include "screens/home/garage/ui_color.h"

namespace hm {
namespace {

constexpr float tabsHeight = 96;

// Three columns of 324 with two spaces of 18 take 3 * 324 + 2 * 18 = 1008, and the upper-centre
// alignment splits the remaining width between the sides. Rows are added downwards, and the fitter
// lets the content grow with them.
Ref<ScrollRect> BuildGrid(Node page, std::string name, Vec2 cellSize) {
    const auto view =
        Kit::ScrollView(page, std::move(name), At::Fill(0, showroomHeight + tabsHeight, 0, Theme::bottomBarHeight), 0);
    const auto grid = view->content->Add<GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = Vec2(18);
    grid->columns = 3;
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->padding = {.top = 12, .bottom = 24};
    view->content->Add<ContentSizeFitter>()->fitHeight = true;
    return view;
}

// Fills the cell and carries the button. Both cell builders call it before adding any other part,
// so the face is the first child, behind the pictures and texts.
Ref<Button> BuildCellFace(Node cell, std::string name) {
    const auto face = Kit::Panel(cell, std::move(name), At::Fill());
    return face->Object().Add<Button>();
}

// One place for the price, video, use and in-use parts of both cells. Its upper edge is 22 + 84 =
// 106 above the cell's bottom: at 304 in a car cell of 410, where the text above ends at 294, and
// at 236 in a colour cell of 342, where the name ends at 222.
At ActionPlace() {
    return At::BottomBand(22, 84, 26);
}

Node BuildCarCell(Node templates) {
    const Node cell = Kit::Box(templates, "CarModel");
    const auto car = cell->Add<UICar>();
    car->ClickSelectBtn = BuildCellFace(cell, "ClickSelectBtn");
    car->CarSelect = Node(Kit::Outline(cell, "CarSelect", At::Fill(), Theme::cyan));
    car->CarHead = Kit::Photo(cell, "CarHead", At::TopBand(20, 180, 20));
    car->LevelIcon = Kit::Photo(cell, "LevelIcon", At::TopLeft({18, 18}, {52, 52}));
    car->CarLock = Node(Kit::Icon(cell, "CarLock", At::TopRight({20, 20}, {42, 42}), "lock", Theme::dim));
    // Both marks share one corner spot and one name, so their index in CornerMask tells them
    // apart: 0 is the star and 1 is the bolt.
    for (const auto& [icon, color] : {std::pair{"star", Theme::mint}, {"bolt", Theme::gold}}) {
        car->CornerMask.push_back(Node(Kit::Icon(cell, "CornerMask", At::TopLeft({76, 24}, {40, 40}), icon, color)));
    }
    car->CarName = Kit::Value(cell, "CarName", At::TopBand(200, 54, 16), "");
    car->CarProperty =
        Kit::Value(cell, "CarProperty", At::TopBand(252, 42, 16), "", Texts::caption.Sized(28).In(Theme::gold));

    // Groups the action parts under one node, so they can be hidden together. They overlap, so one
    // of them should be active at a time.
    car->DownButton = Kit::Box(cell, "DownButton");
    car->DiamondButton = Kit::PriceButton(car->DownButton, "DiamondButton", ActionPlace());
    car->AdsButton = Kit::Pill(car->DownButton, "AdsButton", ActionPlace(), ButtonLook::Reward, "", "video");
    car->UseButton = Kit::Pill(car->DownButton, "UseButton", ActionPlace(), ButtonLook::Primary, "use");
    car->UsedImg = Kit::Rounded(car->DownButton, "UsedImg", ActionPlace(), Theme::ink, 42);
    Kit::Label(car->UsedImg, "label", At::Fill(14, 4, 14, 4), "in_use", Texts::caption);
    return cell;
}

// Here the action parts hang directly on the cell, without a group node as in the car cell, so
// each has to be switched by itself.
Node BuildColorCell(Node templates) {
    const Node cell = Kit::Box(templates, "ColorModel");
    const auto color = cell->Add<UIColor>();
    color->ClickSelect = BuildCellFace(cell, "ClickSelect");
    color->ColorClickSelect = Node(Kit::Outline(cell, "ColorClickSelect", At::Fill(), Theme::cyan));
    color->ColorImage = Kit::Photo(cell, "ColorImage", At::Top(28, {130, 130}));
    color->ColorName = Kit::Value(cell, "ColorName", At::TopBand(168, 54, 16), "");

    color->DiamondButton = Kit::PriceButton(cell, "DiamondButton", ActionPlace());
    // The text fields point at the labels inside the buttons, so setting them changes the button's
    // face.
    color->DiamondText = Kit::TextOf(color->DiamondButton);
    color->AdsButton = Kit::Pill(cell, "AdsButton", ActionPlace(), ButtonLook::Reward, "", "video");
    color->AdsText = Kit::TextOf(color->AdsButton);
    color->UseButton = Kit::Pill(cell, "UseButton", ActionPlace(), ButtonLook::Primary, "use");
    color->usedImg = Node(Kit::Rounded(cell, "usedImg", ActionPlace(), Theme::ink.WithAlpha(0.7f), 42));
    Kit::Label(color->usedImg, "label", At::Fill(14, 4, 14, 4), "in_use", Texts::caption);
    return cell;
}

}  // namespace

void BuildGarage(HomeScene& home) {
    const auto wnd = home.AddBoard<CarShopWnd>("CarShopWnd");
    const Node page = WithBoard(wnd, Kit::Appear(Kit::Box(wnd, "page")));

    // The offsets of -180 and 180 with a width of 340 leave a space of 20 between the tabs.
    const Kit::Tab cars = Kit::MakeTab(page, "TabCarButton", At::Top(showroomHeight, {340, tabsHeight}, -180), "cars");
    const Kit::Tab colors =
        Kit::MakeTab(page, "TabColorButton", At::Top(showroomHeight, {340, tabsHeight}, 180), "colours");
    wnd->TabCarButton = cars.button;
    wnd->CarSelect = cars.mark;
    wnd->TabColorButton = colors.button;
    wnd->ColorSelect = colors.mark;
    // A child of the colours tab, so it follows the tab, and the negative offset lets it stick out
    // by 10 on the right.
    wnd->ColorLock = Node(Kit::Icon(colors.button, "ColorLock", At::Right(-10, {40, 40}), "lock", Theme::dim));

    wnd->GarageGo = BuildGrid(page, "GarageGo", {324, 410});
    wnd->ColorGO = BuildGrid(page, "ColorGO", {324, 342});
    // Both templates stay under one hidden box, so neither shows up as a cell in a grid.
    const Node templates = Kit::Hidden(Kit::Box(page, "templates"));
    wnd->CarModel = BuildCarCell(templates);
    wnd->ColorModel = BuildColorCell(templates);
    // The red point belongs to the bottom bar, and the garage just keeps a reference. BottomGo
    // must be set by now, and renaming "Car" or "RedPointImg" there breaks this lookup.
    wnd->RedPointImg = home.windows->BottomGo->Find("Car/RedPointImg");
}

}  // namespace hm
