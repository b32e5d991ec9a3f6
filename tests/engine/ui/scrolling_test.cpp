/*
 * Drives a scroll view, a list and a carousel with simulated touches and wheel turns, and checks
 * where the content and its cells come to rest. The fixture puts 3000 units of content behind a
 * view 1000 units high, so offsets run from 0 at the top to 2000 at the bottom. Finger moves are
 * in screen pixels and offsets in canvas units, two to the pixel. Whatever moves on by itself
 * after an input is checked only once frames have run.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/scrolling/carousel.h"
#include "engine/ui/scrolling/list_scroller.h"
#include "support/ui_fixture.h"

namespace hm {
namespace {

using testing::ElementsAre;

/// A thousand rows: every tenth a heading of 50 units, the others 100.
struct Rows final : Component, IListSource {
    int GetNumberOfCells() override { return 1000; }
    float GetCellViewSize(int index) override { return index % 10 == 0 ? 50 : 100; }
    // The scroller is looked up on the component's own object, so this source has to sit on the
    // same object as the ListScroller it feeds.
    Ref<ListCell> GetCellView(int index, int) override {
        return Object().Get<ListScroller>()->GetCellView(index % 10 == 0 ? heading : row);
    }

    Ref<SceneObject> heading;
    Ref<SceneObject> row;
};

class Scrolling : public UiFixture {
protected:
    Scrolling() {
        scroll->content = Box("content", {}, {}, view);
        RectTransform::Of(scroll->content).Place({0.5f, 1}, {}, {600, 3000});
    }

    Ref<SceneObject> view = Panel("view", {}, {600, 1000});
    Ref<ScrollRect> scroll = view->Add<ScrollRect>();
};

TEST_F(Scrolling, ADragFromAButtonScrollsAndCoastsWithoutClickingEvenWhenPaused) {
    Time::SetScale(0);
    int clicks = 0;
    Panel("button", {}, {600, 3000}, scroll->content)->Add<Button>()->onClick.ConnectForever([&] { ++clicks; });
    Press(CentreOf(view));
    // Four pixels still count as a click and scroll nothing. The 120 pixels of the next press are
    // a drag: they give 240 units and leave the count at 1.
    MoveBy({0, 4}, 1);
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scroll->Offset().y, 0);

    Press(CentreOf(view));
    MoveBy({0, 120}, 10);
    EXPECT_NEAR(scroll->Offset().y, 240, 0.1);
    Release();
    app.RunSeconds(3);
    // The time scale is 0 throughout, so coasting from 240 to beyond 600 has to run on unscaled
    // time.
    EXPECT_GT(scroll->Offset().y, 600);
    EXPECT_EQ(clicks, 1);

    scroll->SetVerticalNormalizedPosition(1);
    Press(CentreOf(view));
    MoveBy({0, 120}, 10);
    // Holding still for half a second before the release takes the speed away, so the offset stays
    // at the 240 units of the drag itself.
    app.RunSeconds(0.5);
    Release();
    app.RunSeconds(1);
    EXPECT_NEAR(scroll->Offset().y, 240, 1) << "a finger that has stopped throws nothing";
}

TEST_F(Scrolling, StretchesPastAnEndAndSpringsBackButTheWheelStopsThere) {
    Press(CentreOf(view));
    MoveBy({0, -200}, 10);
    // The finger covers 400 units, but past the end the content follows it by less than half of
    // that.
    EXPECT_THAT(scroll->Offset().y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Release();
    app.RunSeconds(1);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);

    Global<Input>().QueueWheel({0, -50});
    app.RunSeconds(1);
    EXPECT_NEAR(scroll->Offset().y, 2000, 0.01);
}

TEST_F(Scrolling, TheListCoversTheViewWithAFewCellsOfTheRightKinds) {
    const auto list = view->Add<ListScroller>();
    const auto rows = view->Add<Rows>();
    for (auto [name, cell] : {std::pair{"heading", &rows->heading}, std::pair{"row", &rows->row}}) {
        *cell = Box(name, {}, {});
        (*cell)->SetActive(false);
        (*cell)->Add<ListCell>();
    }
    view->SetActive(false);
    // The source is set while the view is inactive, so that the list is switched on with its
    // source and both templates in place.
    list->SetSource(rows);
    view->SetActive(true);

    for (const int target : {0, 7, 503, 999, 20}) {
        list->JumpToDataIndex(target);
        app.RunFrames();
        const auto cells = scroll->content->GetAllInChildren<ListCell>();
        // The last ten rows fill 9 * 100 + 50 = 950 of the view's 1000 units, so row 989 still
        // shows at the top when the list is asked for row 999.
        EXPECT_EQ(cells.front()->dataIndex, std::min(target, 989));
        float edge = RectTransform::Of(cells.front()->Object()).ScreenRect().max.y;
        EXPECT_GE(edge, 729.9f);
        for (const auto& cell : cells) {
            const Rect rect = RectTransform::Of(cell->Object()).ScreenRect();
            EXPECT_EQ(cell->Object().Name(), cell->dataIndex % 10 == 0 ? "heading" : "row");
            // Each cell's top has to meet the bottom of the cell before it; the exchange hands
            // over the old edge and stores the new one. The first cell is compared with its own
            // top.
            EXPECT_NEAR(std::exchange(edge, rect.min.y), rect.max.y, 0.1);
        }
        EXPECT_LE(edge, 230.1f);
    }
    // The limit holds after five jumps across the whole list, so cells may not pile up from one
    // jump to the next.
    EXPECT_LE(scroll->content->ChildCount(), 13);
}

TEST_F(Scrolling, TheCarouselRestsOnOneEnlargedCellAndTakesTheShortWayRound) {
    const auto carousel = Panel("carousel", {}, {1080, 400})->Add<Carousel>();
    carousel->content = Box("content", {0, 100}, {}, carousel->Object());
    carousel->cellTemplate = Panel("cell", {}, {200, 200});
    carousel->cellTemplate->SetActive(false);
    std::vector<int> centred;
    Ref<SceneObject> centredCell;
    carousel->autoCenteredFunc = [&](const Ref<SceneObject>& cell, int position) {
        centred.push_back(position);
        centredCell = cell;
    };
    carousel->onSlidIn.ConnectForever([&] { carousel->content->Translate({-5, 0, 0}); });
    // Positions reported to the callbacks count from 1 and SetIndex counts from 0, so the tapped
    // cell at position 5 becomes index 4.
    carousel->Init({}, [&](const Ref<SceneObject>&, int position) { carousel->SetIndex(position - 1); });
    carousel->ShowList(10);
    app.RunSeconds(1);

    Tap({140, 480});  // The cell left of the first is the last of the second copy.
    app.RunSeconds(1);
    EXPECT_EQ(centredCell, carousel->content->Child(9));

    Press({400, 480});
    MoveBy({-270, 0}, 10);
    app.RunSeconds(0.5);
    Release();
    app.RunSeconds(1);
    // Position 1 is centred on showing, 5 after the tap, and the drag to the left then passes over
    // 1 to rest on 2, which is target index 1.
    EXPECT_THAT(centred, ElementsAre(1, 5, 2));
    EXPECT_EQ(carousel->targetIndex, 1);
    EXPECT_NEAR(CentreOf(centredCell).x, 270, 0.01);
    // Exactly one cell is enlarged. Its twin in the other copy has the same position but must keep
    // the scale of 1.
    for (const auto& cell : carousel->content->Children())
        EXPECT_EQ(cell->LocalScale().x, cell == centredCell ? 1.28f : 1);
}

}  // namespace
}  // namespace hm
