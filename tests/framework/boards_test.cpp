/*
 * Switches a WindowManager between boards and checks the back stack, the show and hide signals,
 * the page id and the canvas scaling. The fixture registers a BoardAnim for each board used here,
 * under the board's enum value, and records both signals in order. The manager starts with level
 * as its current board, though the back stack is still empty. Each test builds on that state, so
 * the order of its switches matters.
 */
#include <gmock/gmock.h>

#include "framework/animation/board_anim.h"
#include "framework/boards/window_manager.h"
#include "support/ui_fixture.h"

namespace hm {
namespace {

using enum WndName;
using testing::ElementsAre;

struct TabletEffects final : BoardSwitchEffects {
    bool IsTablet() const override { return true; }
};

class Boards : public UiFixture {
protected:
    Boards() : manager(root->Add<WindowManager>()) {
        manager->canvasScaler = root->Get<CanvasScaler>();
        for (const WndName board : {level, gameplay, settings, languages, shop, search}) {
            // The enum value is the slot in the manager's table, so a board has to be entered here
            // before a test can switch to it.
            manager->boards.at(static_cast<int>(board)) = Box(std::string(ToString(board)), {}, {})->Add<BoardAnim>();
        }
        manager->OnBoardShow.ConnectForever([this](WndName board) { shown.push_back(board); });
        manager->OnBoardHide.ConnectForever([this](WndName board) { hidden.push_back(board); });
    }

    BoardAnim& Anim(WndName board) const { return *manager->boards.at(static_cast<int>(board)); }

    Ref<WindowManager> manager;
    std::vector<WndName> shown, hidden;
};

TEST_F(Boards, TheBackStackStartsAgainAtABoardItHolds) {
    manager->SwitchBoard(settings);
    manager->SwitchBoard(level);
    EXPECT_THAT(manager->OpenBoards(), ElementsAre(settings, level));
    EXPECT_EQ(manager->GetLastBoard(), settings);

    manager->SwitchBoard(settings);
    // The stack held settings and level. Going to settings again cuts it back to that entry
    // instead of adding a third, while both signals fire as for any other switch.
    EXPECT_THAT(manager->OpenBoards(), ElementsAre(settings));
    EXPECT_THAT(hidden, ElementsAre(level, settings, level));
    EXPECT_THAT(shown, ElementsAre(settings, level, settings));

    // With a single entry left there is nothing to go back to: the manager logs the stack and
    // stays on settings.
    manager->BackBoard();
    EXPECT_TRUE(app.Logged("[GameLog] lastBoards.Count = 1"));
    EXPECT_TRUE(app.Logged("[GameLog] lastBoards.Peek: settings"));
    EXPECT_EQ(manager->currentBoard, settings);

    manager->SwitchBoard(shop);
    manager->BackBoard();
    EXPECT_EQ(manager->currentBoard, settings);
    EXPECT_THAT(manager->OpenBoards(), ElementsAre(settings));
}

TEST_F(Boards, TheCurrentBoardAndAPendingDelayRefuseASwitch) {
    // Level is already current, so this does nothing: no signal, no stack entry and no page id.
    manager->SwitchBoard(level);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(manager->OpenBoards().empty());
    EXPECT_EQ(manager->eventPageId, "");

    manager->SwitchBoard(search, 0.5f);
    // While the switch to search is waiting, a further request is logged and dropped; the waiting
    // one still takes place after its half second.
    manager->SwitchBoard(level);
    EXPECT_TRUE(app.Logged("[GameLog]: delaySwitch = True, toBoard = level"));
    EXPECT_EQ(manager->currentBoard, level);
    app.RunSeconds(0.6);
    EXPECT_EQ(manager->currentBoard, search);
    EXPECT_EQ(manager->eventPageId, "search");
}

TEST_F(Boards, OnlySomeBoardsNameThePageAndThePlayBoardShowsItself) {
    manager->SwitchBoard(settings);
    EXPECT_EQ(manager->eventPageId, "setting");
    manager->SwitchBoard(languages);
    // Languages has no page id of its own, so the one set by settings remains.
    EXPECT_EQ(manager->eventPageId, "setting");
    EXPECT_TRUE(Anim(languages).isShown);

    manager->SwitchBoard(gameplay);
    EXPECT_EQ(manager->eventPageId, "ingame");
    // The switch makes gameplay current and hides the board before it, but leaves showing gameplay
    // to the board itself.
    EXPECT_FALSE(Anim(gameplay).isShown);
    EXPECT_FALSE(Anim(languages).isShown);
}

TEST_F(Boards, AnOverlayHidesOnlyTheOverlaysUnderIt) {
    Anim(languages).dontHideOther = true;
    Anim(search).dontHideOther = true;
    manager->SwitchBoard(settings);
    manager->SwitchBoard(search);
    manager->SwitchBoard(languages);
    // Settings lies under both overlays and stays visible. Search is an overlay too, so the next
    // overlay hides it.
    EXPECT_TRUE(Anim(settings).isShown);
    EXPECT_FALSE(Anim(search).isShown);
    EXPECT_TRUE(Anim(languages).isShown);
}

TEST_F(Boards, ATabletFitsSomeBoardsToTheHeightAndOnlyATabletIsRefitted) {
    auto& scaler = *manager->canvasScaler;
    scaler.matchWidthOrHeight = 0.5f;
    manager->SwitchBoard(settings);
    EXPECT_EQ(scaler.matchWidthOrHeight, 0.5f);

    manager->effects = std::make_shared<TabletEffects>();
    const auto part = Box("slider", {}, {})->Add<GuiRectAnim>();
    part->disableObjectOnHide = true;
    Anim(settings).guiRectAnims.push_back(part);
    // A switch to the current board is refused, so the test has to leave settings and return
    // before the tablet effects can act on it.
    manager->SwitchBoard(level);
    manager->SwitchBoard(settings);
    EXPECT_EQ(scaler.matchWidthOrHeight, 1);
    EXPECT_TRUE(part->Object().IsActive());
    manager->SwitchBoard(shop);
    EXPECT_EQ(scaler.matchWidthOrHeight, 0);
    // No frame runs between the switch and this check, so the part has to be inactive as soon as
    // SwitchBoard returns.
    EXPECT_FALSE(part->Object().IsActive());
}

}  // namespace
}  // namespace hm
