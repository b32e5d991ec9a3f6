/*
 * Builds three boards that interrupt a run: the pause dialog, the countdown before play goes on,
 * and the offer of a revival. Each function adds its window component to the home scene, builds
 * the nodes below it and stores in the component those it has to change. The revival board also
 * uses two helpers, for the ring of seconds and for the progress through the song.
 */
#include "scenes/home/home_scene.h"
#include "scenes/run/run_boards.h"
#include "screens/play/pause/continue_wnd.h"
#include "screens/play/pause/pause_wnd.h"
#include "screens/play/pause/revive_wnd.h"

namespace hm {
namespace {

constexpr Vec2 wideButton{640, Theme::buttonHeight};

/// A ring of one arc for each second, which go clockwise from the top.
void BuildOfferRing(ReviveWnd& wnd, Node page) {
    const Node ring = Kit::Icon(page, "ring", At::Centre({380, 380}, {0, 170}), "ring", Theme::line);
    // The division is done in floating point, so the arcs close the circle even if the seconds do
    // not divide 360.
    constexpr float arcDegrees = 360.0f / ReviveWnd::offerSeconds;
    for (int second = 0; second < ReviveWnd::offerSeconds; ++second) {
        const auto arc = Kit::Icon(ring, "Jindu", At::Fill(), "ring", Theme::cyan);
        arc->type = Image::Type::Filled;
        arc->fillMethod = Image::FillMethod::Radial360;
        // Each arc is 6 degrees short, and the turn below takes off 3, which leaves even gaps. If
        // the offer lasted 10 seconds, arcs would be 36 degrees apart and 30 long, and the first
        // would be turned by 33.
        arc->fillAmount = (arcDegrees - 6) / 360;
        arc->Object().SetLocalEuler({0, 0, arcDegrees * static_cast<float>(second + 1) - 3});
        // Written by index, so Jindu must already have room for offerSeconds entries.
        wnd.Jindu[second] = arc->Object();
    }
    // The car and the number are children of the ring, made after the arcs and so drawn over them.
    wnd.CarImg = Node(Kit::Icon(ring, "CarImg", At::Centre({190, 190}), "car"));
    wnd.mCountDownText = Kit::Value(ring, "mCountDownText", At::Fill(60), "", Texts::display);
}

// Makes a bar with three crowns, each a dull icon with a gold one over it that can be shown to
// mark it as won.
void BuildSongProgress(ReviveWnd& wnd, Node page) {
    wnd.trophysSlider =
        Kit::ProgressBar(page, "trophysSlider", At::Centre({440, 18}, {0, -120}), Theme::cyan, Theme::cyan);
    for (int i = 0; i < 3; ++i) {
        // Both anchors are at the left end of the bar, so the three marks start on top of each
        // other and have to be spread later. With anchors as fractions, an x of 0.5 is the middle
        // whatever the bar's width.
        const At onBar{.anchorMin{0, 0.5f}, .anchorMax{0, 0.5f}, .sizeDelta{56, 56}};
        const Node mark = Kit::Icon(wnd.trophysSlider, "trophy", onBar, "crown", Theme::dim);
        Kit::Icon(mark, "lit", At::Fill(), "crown", Theme::gold);
        wnd.trophys.push_back(mark);
    }
}

}  // namespace

// The resume button sends its message by itself, while the give-up button is stored for PauseWnd
// to handle.
void BuildPauseBoard(HomeScene& home) {
    const auto wnd = home.AddBoard<PauseWnd>("PauseWnd");
    const Kit::Dialog dialog = Kit::MakeDialog(wnd, "dialog", {800, 560}, "pause", "");
    WithBoard(wnd, Kit::Appear(dialog.root));
    Kit::Sends(Kit::Pill(dialog.card, "resumeButton", At::Top(185, wideButton), ButtonLook::Primary, "resume", "play"),
               GameMessageType::GAME_RESUME);
    wnd->returnButton =
        Kit::Pill(dialog.card, "returnButton", At::Top(350, wideButton), ButtonLook::Secondary, "give_up", "flag");

    // The caption of the countdown hangs from the window and not from the dialog, so it can be
    // seen once the dialog is gone. Its title takes the upper 100 of 340 and the number the lower
    // 220, with 20 between.
    const Node caption = Kit::Box(wnd, "myTxtAnim", At::MiddleBand(250, 340, Theme::margin));
    wnd->myTxtAnim = Kit::Appear(caption);
    wnd->countDownTitle = Kit::Value(caption, "countDownTitle", At::TopBand(0, 100), "", Texts::title);
    wnd->countDownNum = Kit::Value(caption, "countDownNum", At::BottomBand(0, 220), "", Texts::display.Sized(180));
}

void BuildContinueBoard(HomeScene& home) {
    const auto wnd = home.AddBoard<ContinueWnd>("ContinueWnd");
    const Node digits = Kit::Box(wnd, "myTxtAnim");
    wnd->myTxtAnim = Kit::Appear(digits);
    WithBoard(wnd, wnd->myTxtAnim);

    // Both digits have the same place and start with the same picture. UnpauseNumber is made
    // second, and so is drawn over Number.
    const At place = At::Centre({70, 70}, {0, 330});
    wnd->Number = Kit::Icon(digits, "Number", place, "img_fh3", Theme::gold);
    wnd->UnpauseNumber = Kit::Icon(digits, "UnpauseNumber", place, "img_fh3");
}

void BuildReviveBoard(HomeScene& home) {
    const auto wnd = home.AddBoard<ReviveWnd>("ReviveWnd");
    const Node page = WithBoard(wnd, Kit::Appear(Kit::Box(wnd, "page")));
    Kit::Dimmer(page);
    wnd->TitleText = Node(
        Kit::Paragraph(page, "TitleText", At::Centre({860, 190}, {0, 520}), "donotgiveupsecondchance", Texts::title));
    BuildOfferRing(*wnd, page);
    BuildSongProgress(*wnd, page);

    wnd->ReviveBtn =
        Kit::Pill(page, "ReviveBtn", At::Centre({640, 144}, {0, -310}), ButtonLook::Reward, "revive", "video");
    // The icon and the text are looked up by the names that Kit::Pill gives its children, so a new
    // name there has to be repeated here.
    wnd->AdOrFreeInReviveBtn = wnd->ReviveBtn->Object().Find("Icon");
    wnd->ReviveButtonText = wnd->ReviveBtn->Object().Find("Text");
    wnd->noThanks = Kit::Pill(page, "noThanks", At::Centre({520, 110}, {0, -475}), ButtonLook::Quiet, "refuse_revive");
}

}  // namespace hm
