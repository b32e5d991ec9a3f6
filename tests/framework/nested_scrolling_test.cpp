/*
 * Checks how one drag is shared between scroll views that lie inside or beside each other, how a
 * header sticks while its view scrolls, and how panels adapt to the screen's shape. The base
 * fixture nests an inner list in an outer view, and two further fixtures reuse its view builder
 * for the relay and the header. Drags advance in steps of 10 pixels, or 20 units, and views pass a
 * drag on between steps, so the expected offsets follow from counting steps. A normalized position
 * of 1 is the top and 0 the bottom.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/host/device.h"
#include "engine/ui/graphics/graphic.h"
#include "framework/scrolling/scroll_rect_inner.h"
#include "framework/scrolling/scroller_switcher.h"
#include "framework/scrolling/ui_scroll_top_fixed.h"
#include "framework/widgets/screen_fitting.h"
#include "support/ui_fixture.h"

namespace hm {
namespace {

using testing::Gt;
using testing::Lt;

// A finger that moves 1 pixel moves the content 2 units. Upwards on the screen is positive.
constexpr Vec2 fingerDown{0, -50};
constexpr Vec2 fingerUp{0, 50};

class NestedScrolling : public UiFixture {
protected:
    /// A view of 600 x 1000 units onto content of that height.
    template <class View = ScrollRect>
    Ref<View> MakeView(std::string name, Vec2 position, float contentHeight, const Ref<SceneObject>& parent = {}) {
        const auto object = Panel(std::move(name), position, {600, 1000}, parent);
        const auto view = object->Add<View>();
        view->content = Box("content", {}, {}, object);
        RectTransform::Of(view->content).Place({0.5f, 1}, {}, {600, contentHeight});
        // Without inertia nothing moves on after the release, so offsets can be compared with the
        // distance dragged.
        view->inertia = false;
        return view;
    }

    /// The finger stays down for the whole drag, in steps of 10 pixels.
    void Drag(Vec2 way) {
        Press(CentreOf(outer->Object()));
        // The number of steps comes from the length: 50 pixels make 5 steps. Under 10 pixels it
        // would be 0, so such short moves need a direct call to MoveBy.
        MoveBy(way, static_cast<int>(glm::length(way) / 10));
    }

    // The inner list starts 200 units below the top of the outer content, and reaches below the outer view's centre.
    Ref<ScrollRect> outer = MakeView("outer", {}, 3000);
    // Scrolled by 300, the outer view has content depth 800 at its centre, and the inner list
    // covers 200 to 1200. A press at the centre therefore lands on the inner list.
    Ref<ScrollRectInner> inner = MakeView<ScrollRectInner>("inner", {0, 800}, 3000, outer->content);
};

TEST_F(NestedScrolling, AnInnerListAtItsTopHandsAFingerMovingDownToTheOuterView) {
    outer->SetOffset({0, 300});
    Drag(fingerDown);
    EXPECT_EQ(inner->VerticalNormalizedPosition(), 1);
    // Five steps of 20 units take the outer view from 300 to about 200. The tolerance is less than
    // one step.
    EXPECT_NEAR(outer->Offset().y, 200, 10);
    Release();
    EXPECT_EQ(inner->VerticalNormalizedPosition(), 1);
}

TEST_F(NestedScrolling, AnInnerListInMidScrollKeepsTheDragUntilItsTopAndThenHandsItOn) {
    outer->SetOffset({0, 300});
    inner->SetOffset({0, 50});
    Press(CentreOf(outer->Object()));
    MoveBy({0, -20}, 2);
    // Two steps are worth 40 units, which takes the inner list from 50 to 10; the outer view must
    // not move yet.
    EXPECT_NEAR(inner->Offset().y, 10, 0.01);
    EXPECT_EQ(outer->Offset().y, 300);

    MoveBy({0, -80}, 8);  // The first step takes it beyond its top, where the next leaves it.
    EXPECT_EQ(inner->VerticalNormalizedPosition(), 1);
    // Of the eight steps the first carries the inner list from 10 past its top. The other seven
    // are worth 140 units and bring the outer view from 300 to about 160.
    EXPECT_THAT(outer->Offset().y, testing::AllOf(Gt(130), Lt(170)));
    Release();
    EXPECT_FALSE(inner->IsDragging());
    EXPECT_FALSE(outer->IsDragging());
}

TEST_F(NestedScrolling, AFingerMovingUpTakesTheOuterViewToItsBottomAndThenScrollsTheInnerList) {
    outer->SetOffset({0, 300});
    Drag(fingerUp);
    // The drag is worth only 100 units and the inner list receives them all, so the outer view
    // does not follow the finger from 300 to 2000: it is taken to its bottom as a whole.
    EXPECT_EQ(outer->VerticalNormalizedPosition(), 0);
    EXPECT_NEAR(inner->Offset().y, 100, 0.1);
    Release();
    EXPECT_FALSE(outer->IsDragging());
    app.RunSeconds(1);
    EXPECT_EQ(outer->VerticalNormalizedPosition(), 0);
}

TEST_F(NestedScrolling, AnInnerListWithNoViewAroundItIsAPlainScrollView) {
    const auto alone = MakeView<ScrollRectInner>("alone", {}, 3000);
    // The outer view fills the same place on the screen, so it is switched off for this part.
    outer->Object().SetActive(false);
    EXPECT_FALSE(alone->ParentScroll());
    Press(CentreOf(alone->Object()));
    MoveBy({0, 120}, 10);
    Release();
    EXPECT_NEAR(alone->Offset().y, 240, 0.1);

    // Not finding one, it looks again the next time.
    outer->Object().SetActive(true);
    alone->Object().SetParent(outer->content);
    EXPECT_EQ(alone->ParentScroll(), outer);
}

/// Two views side by side, and in front of both the area that relays a drag between them.
class ScrollerRelay : public NestedScrolling {
protected:
    ScrollerRelay() {
        outer->Object().SetActive(false);
        // The parent can scroll 410 units and the child 400. As 410 is no multiple of the 20 units
        // of a step, the parent cannot stop exactly at its end.
        relay->parent = MakeView("parent", {-300, 0}, 1410);
        relay->child = MakeView("child", {300, 0}, 1400);
        // The relay was created before the two views, so it has to be moved to the last place
        // among its siblings to lie in front and receive the press.
        relay->Object().SetSiblingIndex(root->ChildCount() - 1);
    }

    void DragRelay(Vec2 way) {
        Press(CentreOf(relay->Object()));
        MoveBy(way, static_cast<int>(glm::length(way) / 10));
        Release();
    }

    Ref<ScrollerSwitcher> relay = Panel("relay", {}, {1080, 1000})->Add<ScrollerSwitcher>();
};

TEST_F(ScrollerRelay, ADragScrollsTheParentToItsBottomBeforeTheChildAndTheChildToItsTopBeforeTheParent) {
    DragRelay({0, 300});
    EXPECT_EQ(relay->parent->VerticalNormalizedPosition(), 0);
    // The drag has 30 steps. The parent needs 21 of them, since 20 give only 400 of its 410 units;
    // the remaining 9 give the child 180.
    EXPECT_NEAR(relay->child->Offset().y, 180, 0.1);  // The step that takes the parent past its end is its own.

    // The child keeps the next gesture, and gives it back at its top.
    DragRelay({0, -60});
    EXPECT_EQ(relay->parent->VerticalNormalizedPosition(), 0);
    // The child stands at 60 after the previous drag. Three of these 20 steps bring it to its top,
    // and the other 17 take 340 units off the parent's 410, leaving 70.
    DragRelay({0, -200});
    EXPECT_EQ(relay->child->VerticalNormalizedPosition(), 1);
    EXPECT_NEAR(relay->parent->Offset().y, 70, 0.1);
    EXPECT_FALSE(relay->parent->IsDragging());
    EXPECT_FALSE(relay->child->IsDragging());
}

class StickyHeader : public NestedScrolling {
protected:
    StickyHeader() {
        for (const char* name : {"row", "row", "last"}) Box(name, {}, {600, 100}, outer->content);
        // The header's references are set before the first frame runs. That frame also has to pass
        // before the header's place among its siblings can be checked.
        header->scrollView = outer;
        header->colorBackground = header->Object().Add<Graphic>();
        header->colorBackground->color.a = 0;
        RectTransform::Of(header->Object()).Place({0.5f, 1}, {0, -400}, {600, 100});
        app.RunFrames();
    }

    int HeaderIndex() const { return header->Object().SiblingIndex(); }

    Ref<UIScrollTopFixed> header = Box("header", {}, {}, outer->content)->Add<UIScrollTopFixed>();
};

TEST_F(StickyHeader, TheHeaderSticksToTheTopOnceScrolledPastAndGoesBackWithItsBackgroundFading) {
    EXPECT_EQ(HeaderIndex(), outer->content->ChildCount() - 2);

    outer->SetOffset({0, 600});
    // The header lies 400 units down, so an offset of 600 has passed it. No frame runs before this
    // check: the header has to follow within SetOffset.
    EXPECT_NEAR(header->Object().Position().y, outer->Object().Position().y, 0.01);
    app.RunSeconds(0.35);
    EXPECT_NEAR(header->colorBackground->color.a, 1, 0.01);

    // Adding a child while the header is stuck shows that its way back is counted from the end, to
    // the last place but one, and is not a remembered index.
    Box("added", {}, {600, 100}, outer->content);
    outer->SetOffset({0, 200});
    EXPECT_EQ(RectTransform::Of(header->Object()).AnchoredPosition(), Vec2(0, -400));
    EXPECT_EQ(HeaderIndex(), outer->content->ChildCount() - 2);
    app.RunSeconds(0.15);
    // The fade is under way after 0.15 seconds and has to be over 0.2 seconds later.
    EXPECT_THAT(header->colorBackground->color.a, testing::AllOf(Gt(0.01f), Lt(0.99f)));
    app.RunSeconds(0.2);
    EXPECT_NEAR(header->colorBackground->color.a, 0, 0.01);
}

TEST(ScreenFitting, APanelGrowsByTheExtraHeightLessWhatCoversTheScreen) {
    const struct {
        Vec2 screen;
        Platform platform;
        bool notch;
        int unsafe;  ///< Pixels, at the top and again at the bottom.
        // The extra height is the screen's height at a width of 1080, less 1920. For 1440 x 3120
        // that is 2340 - 1920 = 420. A notch on Android takes 80 off, and unsafe pixels count
        // twice: 420 - 2 * 60 = 300.
        float grown;
        // Takes the full extra height whatever covers the screen, and never shrinks: 1080 x 1620
        // gives 0 here but -300 above.
        float stretched;
    } cases[] = {
        {{1080, 1920}, Platform::Android, false, 0, 0, 0},     {{1080, 2340}, Platform::Android, true, 0, 340, 420},
        {{1440, 3120}, Platform::Android, false, 0, 420, 420}, {{1080, 2340}, Platform::IPhone, true, 60, 300, 420},
        {{1080, 1620}, Platform::Android, false, 0, -300, 0},  {{720, 1280}, Platform::Other, false, 0, 0, 0},
    };
    for (const auto& [screen, platform, notch, unsafe, grown, stretched] : cases) {
        TestApp app;
        Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Device& device = Global<Device>();
        device.platform = platform;
        device.hasNotch = notch;
        device.unsafeTopPixels = device.unsafeBottomPixels = unsafe;
        const auto panel = [](const char* name) {
            const auto object = SceneObject::Create(name);
            RectTransform::Of(object).Place(Vec2(0.5f), {0, 100}, {1080, 1500});
            return object;
        };
        const auto fitted = panel("fitted");
        fitted->Add<FixChildScrollRect>();
        const auto stretch = panel("stretched");
        stretch->Add<FixRect4ScrollRect>();
        // Read before the frames run, because the fitting also moves the panel: one that grows by
        // 420 goes down by 210.
        const float y = stretch->LocalPosition().y;
        app.RunFrames();

        EXPECT_EQ(RectTransform::Of(fitted).SizeDelta(), Vec2(1080, 1500 + grown)) << screen.x << "x" << screen.y;
        EXPECT_EQ(RectTransform::Of(stretch).SizeDelta(), Vec2(1080, 1500 + stretched)) << screen.x << "x" << screen.y;
        EXPECT_EQ(stretch->LocalPosition().y, y - stretched / 2) << screen.x << "x" << screen.y;
    }
}

}  // namespace
}  // namespace hm
