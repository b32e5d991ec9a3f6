/*
 * Builds what lies in front of the boards and popups: a hint box, a waiting panel and a toast. The
 * first two are boards, registered with the board manager and then moved to the notices layer. The
 * toast is a plain node placed in that layer directly, so the board manager holds no entry for it.
 */
#include "scenes/home/notices.h"

#include "engine/ui/canvas/canvas_group.h"
#include "framework/notices/hint_box_wnd.h"
#include "framework/notices/toast_wnd.h"
#include "framework/notices/waiting_wnd.h"
#include "scenes/home/home_scene.h"
#include "screens/common/storage_notice.h"

namespace hm {
namespace {

/// A board that lies over all others, and over the popups too.
template <class T>
Ref<T> AddOverlay(HomeScene& home, std::string name) {
    // AddBoard registers the board by its name value, not by its parent, so the entry still holds
    // after the move below.
    const auto board = home.AddBoard<T>(std::move(name));
    board->Object().SetParent(home.notices, Keep::Local);
    board->SelfBoard()->dontHideOther = true;
    return board;
}

void BuildHintBox(HomeScene& home) {
    const auto wnd = AddOverlay<HintBoxWnd>(home, "HintBoxWnd");
    wnd->mContainer = Kit::Box(wnd, "mContainer", At::Centre({900, 48}, {0, 200}));

    const Node line = Kit::Rounded(wnd, "mMessageTemplate", At::Centre({900, 48}), Theme::ink.WithAlpha(0.85f));
    line->Add<CanvasGroup>();
    Kit::Value(line, "Content", At::Fill(24, 0, 24, 0), "", Texts::body.Sized(34));
    // The line is a pattern for messages, so it is hidden here, and it has the container's width
    // of 900.
    wnd->mMessageTemplate = Kit::Hidden(line);
}

void BuildWaitingPanel(HomeScene& home) {
    const auto wnd = AddOverlay<WaitingWnd>(home, "WaitingWnd");
    const Node cover = Kit::Box(wnd, "loadObjects");
    Kit::Dimmer(cover, "dimmer", 0.6f);
    const Node card = Kit::Panel(cover, "card", At::Centre({420, 380}), 52);
    Kit::Spinner(card, "WaitingAnim", At::Top(64, {160, 160}));
    Kit::Label(card, "label", At::BottomBand(50, 64, 30), "loading...");
    // The animation goes on the cover, so dimmer and card move as one, and WithBoard ties that
    // same part to the board.
    wnd->loadObjects = Kit::Appear(cover);
    WithBoard(wnd, wnd->loadObjects);
}

void BuildToast(HomeScene& home) {
    // Above the banner, the bottom bar and the captions over the boards' bottom buttons.
    const Node toast = Kit::Rounded(home.notices, "ToastWnd", At::Bottom(420, {940, 130}), Theme::text, 48);
    const auto wnd = toast->Add<ToastWnd>();
    wnd->toastBg = toast->Add<CanvasGroup>();
    // Starts fully transparent while the object itself stays active.
    wnd->toastBg->alpha = 0;
    toast->Add<StorageNotice>();
    wnd->toastContent = Kit::Value(toast, "toastContent", At::Fill(40, 8, 40, 8), "", Texts::body.In(Theme::ink));
}

}  // namespace

void BuildNotices(HomeScene& home) {
    BuildHintBox(home);
    BuildWaitingPanel(home);
    BuildToast(home);
}

}  // namespace hm
