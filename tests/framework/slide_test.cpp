/*
 * Slides elements and plain objects between their shown and hidden places and checks where they
 * are on the way and at the end. The fixture stops game time, so the animations have to run on
 * unscaled time. A slide is over within 2.1 seconds, which is why most tests wait that long before
 * they look. Flags read on awakening are set while the object is inactive, and activating it then
 * starts the animation.
 */
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "framework/animation/board_anim.h"
#include "framework/animation/gui_anim.h"
#include "support/ui_fixture.h"

namespace hm {
namespace {

using enum GuiRectAnim::AnimDirection;

class Slides : public UiFixture {
protected:
    Slides() { Time::SetScale(0); }

    Ref<GuiRectAnim> Element(Vec2 position) { return Box("element", position, {300, 200})->Add<GuiRectAnim>(); }
    static bool IsOnScreen(const Ref<GuiRectAnim>& element) {
        return !RectTransform::Of(element->Object()).ScreenRect().Intersection({Vec2(0), Screen::Size()}).IsEmpty();
    }
};

TEST_F(Slides, EachDirectionLeavesTheScreenFromTheFarSideAndComesBack) {
    const std::pair<GuiRectAnim::AnimDirection, Vec2> cases[] = {
        {up, {0, -800}}, {down, {0, 800}}, {right, {-380, 0}}, {left, {380, 0}}};
    for (const auto& [direction, place] : cases) {
        const auto element = Element(place);
        element->myDirection = direction;
        element->Hide();
        app.RunSeconds(2.1);
        EXPECT_FALSE(IsOnScreen(element));
        // A negative product means that the hidden place lies across the centre from the shown
        // one. An element shown at y = -800 that slides up must end at a positive y, so it crosses
        // the whole screen.
        EXPECT_LT(glm::dot(Vec2(element->Object().LocalPosition()), place), 0);
        element->Show();
        app.RunSeconds(2.1);
        EXPECT_EQ(Vec2(element->Object().LocalPosition()), place);
    }
}

TEST_F(Slides, TheFirstShowStartsHiddenCallsBackAtOnceAndWaitsForItsDelay) {
    const auto element = Element({});
    element->myDirection = custom;
    element->hideOrDeltaPos = {100, 0};
    element->delayTime = 0.5f;
    int callbacks = 0;
    int arrivals = 0;
    GuiRectAnim::OnAnyShown().ConnectForever([&](GuiRectAnim&) { ++arrivals; });
    element->Show([&] { ++callbacks; });
    element->Show([&] { ++callbacks; });
    // The first Show calls back before any time has passed. The second comes while the first is
    // under way and is ignored, along with its callback.
    EXPECT_EQ(callbacks, 1);
    app.RunSeconds(0.45);
    // Still inside the delay of 0.5 seconds, the element waits at its hidden place, 100 to the
    // right.
    EXPECT_EQ(element->Object().LocalPosition().x, 100);
    app.RunSeconds(2.1);
    EXPECT_EQ(element->Object().LocalPosition().x, 0);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Slides, ABoardDeactivatesItsElementsOnceTheyHaveArrived) {
    const auto element = Element({});
    const auto object = Box("board", {}, {});
    object->SetActive(false);
    const auto board = object->Add<BoardAnim>();
    // The empty entry shows that the board passes over elements that are not set.
    board->guiRectAnims = {nullptr, element};
    object->SetActive(true);

    board->Hide();
    app.RunSeconds(0.2);
    // The element must stay active while it slides, or it would vanish before leaving the screen.
    EXPECT_TRUE(element->Object().IsActive());
    app.RunSeconds(2);
    EXPECT_FALSE(element->Object().IsActive());
    board->ShowWithoutAnim();
    // ShowWithoutAnim takes effect at once: no frame runs before this check.
    EXPECT_TRUE(element->Object().IsActive() && IsOnScreen(element));
}

TEST_F(Slides, AShowAtAwakeArrivesAndNoCanvasIsAnError) {
    const auto object = Box("eager", {}, {300, 200});
    object->SetActive(false);
    const auto eager = object->Add<GuiRectAnim>();
    eager->showShowAnimAtAwake = true;
    object->SetActive(true);
    EXPECT_FALSE(IsOnScreen(eager));
    app.RunSeconds(2.1);
    EXPECT_TRUE(IsOnScreen(eager));

    const auto stray = SceneObject::Create("stray");
    stray->Add<GuiRectAnim>()->Show();
    // With no canvas around it there is no place to slide from, so the object is switched off and
    // an error is logged.
    EXPECT_FALSE(stray->IsActive());
    EXPECT_TRUE(app.Logged("canvas==null stray"));
}

TEST_F(Slides, AnyObjectSlidesInFromItsHiddenPlaceAtItsOwnDepth) {
    const auto object = SceneObject::Create("prop");
    object->SetActive(false);
    object->SetPosition({1, 2, 3});
    const auto slide = object->Add<GuiAnim>();
    slide->hideOrDeltaPos = {10, 0, 7};
    slide->delta = slide->hideAtAwake = slide->showAnimAtAwake = true;
    object->SetActive(true);
    // With delta set, the hidden place is an offset from the shown one: 1 + 10 and 2 + 0. The 7 is
    // ignored, and the depth stays 3.
    EXPECT_EQ(object->Position(), Vec3(11, 2, 3));
    app.RunSeconds(2.1);
    EXPECT_EQ(object->Position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace hm
