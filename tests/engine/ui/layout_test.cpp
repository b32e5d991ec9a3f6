/*
 * Checks where rectangles end up when the screen, a parent, a text or the set of children changes.
 * The first two tests work on anchors and positions directly; the others run frames, in which the
 * layout groups place their children and the fitter then takes the size they need. Expected values
 * follow from the sizes given in each test, with a canvas 1080 units wide.
 */
#include "engine/core/screen.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "support/ui_fixture.h"

namespace hm {
namespace {

using Layout = UiFixture;

TEST_F(Layout, RectanglesFollowTheScreenEvenWhileInactive) {
    const auto bar = Box("bar", {}, {});
    RectTransform::Of(bar).SetAnchors({0, 1}, {1, 1});
    // Stretched along the top edge, the bar keeps 20 units free at both sides and is 200 high.
    RectTransform::Of(bar).SetOffsets({20, -200}, {-20, 0});
    const auto icon = Box("icon", {}, {}, bar);
    RectTransform::Of(icon).Place({1, 0}, {-10, 0}, {100, 100});
    bar->SetActive(false);

    Screen::Resize(1080, 2340);
    // The bar's lower right corner is at 1080 - 20 and 2340 - 200; ten further left, the icon's
    // own lower right corner is (1050, 2140).
    EXPECT_EQ(RectTransform::Of(icon).ScreenRect(), (Rect{{950, 2140}, {1050, 2240}}));
    Screen::Resize(540, 960);
    app.RunFrames();
    // The canvas is 1080 by 1920 units at half scale, so the corner at (1050, 1720) lands on pixel
    // (525, 860).
    EXPECT_EQ(Vec2(icon->Position()), Vec2(525, 860));
}

TEST_F(Layout, LocalAndAnchoredPositionAreOneValue) {
    const auto parent = Box("parent", {}, {400, 400});
    const auto child = Box("child", {}, {}, parent);
    RectTransform& box = RectTransform::Of(child);
    box.Place({0, 1}, {0, 0}, {50, 50});

    // The parent's upper left corner is (-200, 200), so this is an anchored position of (10, 0).
    // Widening the parent to 600 moves the corner to -300: the anchored value stays and the local
    // x becomes -290.
    child->SetLocalPosition({-190, 200, 0});
    RectTransform::Of(parent).SetSizeDelta({600, 400});
    EXPECT_EQ(child->LocalPosition().x, -290);
    EXPECT_EQ(box.AnchoredPosition(), Vec2(10, 0));

    const Vec3 world = child->Position();
    child->SetParent(root, Keep::World);
    EXPECT_EQ(child->Position(), world);
    const Vec2 anchored = box.AnchoredPosition();
    // What is kept here is the anchored position, so the local one is measured from the new
    // parent's corner at (-300, 200).
    child->SetParent(parent, Keep::Local);
    EXPECT_EQ(Vec2(child->LocalPosition()), Vec2(-300, 200) + anchored);
}

TEST_F(Layout, NestedGroupsFollowTextsAndActivation) {
    const auto column = Box("column", {}, {400, 10});
    const auto group = column->Add<VerticalLayoutGroup>();
    group->spacing = 10;
    group->controlChildSize = {true, true};
    group->expandChildren = {true, false};
    column->Add<ContentSizeFitter>()->fitHeight = true;
    const auto text = Box("text", {}, {}, column)->Add<Text>();
    text->wrap = true;
    text->SetFontSize(50);
    text->SetText("short");
    const auto row = Box("row", {}, {}, column);
    row->Add<HorizontalLayoutGroup>()->childAlignment = TextAnchor::MiddleRight;
    const auto left = Box("left", {}, {100, 80}, row);
    const auto right = Box("right", {}, {100, 40}, row);
    app.RunFrames();
    // One line of text is 60 high, the spacing 10, and the row as high as its tallest child, 80.
    EXPECT_NEAR(RectTransform::Of(column).Size().y, 60 + 10 + 80, 0.01);
    // Aligned to the right edge at 200, "right" takes the last 100 units, which puts the centre of
    // "left" at 50.
    EXPECT_EQ(Vec2(left->LocalPosition()), Vec2(50, 0));

    text->SetText("long enough for two lines");
    // An inactive child gives up its place, so "left" moves to 200 - 50 = 150. Both changes must
    // reach the column through the nested group.
    right->SetActive(false);
    app.RunFrames();
    EXPECT_NEAR(RectTransform::Of(column).Size().y, 120 + 10 + 80, 0.01);
    EXPECT_EQ(left->LocalPosition().x, 150);
}

TEST_F(Layout, GridFillsRowsAndTakesNewCells) {
    const auto grid = Box("grid", {}, {320, 0});
    grid->Add<GridLayoutGroup>()->spacing = {10, 10};
    grid->Add<ContentSizeFitter>()->fitHeight = true;
    const auto first = Box("cell", {}, {}, grid);
    // Lays the grid out with one cell first, so the copies have to make a finished layout run
    // again.
    app.RunFrames();
    for (int i = 0; i < 3; ++i) Instantiate(first, grid);
    first->SetSiblingIndex(3);
    app.RunFrames();
    // Three cells of 100 and two gaps of 10 fill the width of 320, so four cells need two rows:
    // 100 + 10 + 100.
    EXPECT_EQ(RectTransform::Of(grid).Size().y, 210);
    // As the last of four, the cell starts the second row, with its centre 100 + 10 + 50 below the
    // top.
    EXPECT_EQ(RectTransform::Of(first).AnchoredPosition(), Vec2(50, -160));
}

}  // namespace
}  // namespace hm
