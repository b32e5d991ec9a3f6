/*
 * Builds the board that lies over a run: what shows before the first tap, the figures during the
 * run, the feedback on hits and the panels above them. BuildPlayBoard creates the GameplayWnd and
 * hands it to one builder after another, and each stores its nodes in the fields of that object.
 * WaitingPart and RunningPart put their animations into two separate lists, so that each state can
 * slide in and out as a group. The order of the calls counts: later nodes lie over earlier ones,
 * and some steps use what an earlier one has stored.
 */
#include "scenes/play/play_board.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/camera_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/animation/gui_rect_anim.h"
#include "framework/messages/message_types.h"
#include "gameplay/flow/start_game_play_button.h"
#include "gameplay/player/shield.h"
#include "scenes/home/home_scene.h"
#include "scenes/theme/at.h"
#include "scenes/theme/theme.h"
#include "screens/home/bars/badges.h"
#include "screens/play/hud/game_play_recommend_panel.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/switcher/car_switcher.h"

namespace hm {
namespace {

using Direction = GuiRectAnim::AnimDirection;

// The distance from the bottom edge at which the waiting offers begin: 50 units above the room
// kept for the banner.
constexpr float aboveBanner = Theme::bannerHeight + 50;

// One full swing while t goes from 0 to 1: 1 at a quarter, 0 at the half, -1 at three quarters.
// Both ends give 0, so a loop starts again without a jump.
float Wave(float t) {
    return std::sin(t * 2 * glm::pi<float>());
}

// Returns the text it was given, so that it can be wrapped around a Kit call inside an assignment.
Ref<Text> Shadowed(Ref<Text> text) {
    text->shadowColor = Theme::ink.WithAlpha(0.8f);
    return text;
}

/// A hand that slides to and fro between two arrows.
void BuildSteeringHint(Node hint) {
    // The arrows are centred 220 units out and the hand swings 130 units each way. At the far
    // point its edge is at 130 + 55 = 185 and the arrow begins at 220 - 32 = 188, so they don't
    // touch. A wider swing would need the arrows moved.
    Kit::Icon(hint, "left", At::Centre({64, 64}, {-220, 0}), "left", Theme::cyan);
    Kit::Icon(hint, "right", At::Centre({64, 64}, {220, 0}), "right", Theme::cyan);
    Kit::Loop(Kit::Icon(hint, "hand", At::Centre({110, 110}), "hand"), 2.2f, [](SceneObject& hand, float t) {
        RectTransform::Of(hand).SetAnchoredPosition({130 * Wave(t), 0});
    });
}

/// A part that slides in while the board waits for the tap. Returns its content, which panels hide.
Node WaitingPart(GameplayWnd& wnd, std::string name, const At& at, Direction from) {
    // A part is two nodes: the outer box slides, and the inner content is what panels hide. Hiding
    // the inner one leaves the box and its animation alone. Children belong in the returned
    // content; put into the outer box, they would stay in view under an open panel.
    const auto part = Kit::Slide(Kit::Box(wnd.Object(), std::move(name), at), from);
    wnd.waitForInputAnims.push_back(part);
    wnd.NeedHideAndShowGO.push_back(Kit::Box(part, "content"));
    return wnd.NeedHideAndShowGO.back();
}

Node RunningPart(GameplayWnd& wnd, std::string name, const At& at, Direction from) {
    // There is no inner content here: the sliding node itself is returned, and it is the last
    // entry of gameplayAnims.
    wnd.gameplayAnims.push_back(Kit::Slide(Kit::Box(wnd.Object(), std::move(name), at), from));
    return wnd.gameplayAnims.back();
}

// The two offers and the complete look fill the same box, so they lie on one another and are meant
// to be shown one at a time. The complete look is kept as the pill's face and not as a button.
void BuildShieldOffer(GameplayWnd& wnd, Node parent) {
    const auto shield = wnd.ShieldScript =
        Kit::Box(parent, "Shield", At::Right(Theme::margin, {270, 124}))->Add<Shield>();
    const auto offer = [&](const char* name) {
        const auto button = Kit::Pill(shield, name, At::Fill(), ButtonLook::Reward, "", "shield");
        // The figure is no text key, so it is written into the finished pill.
        Kit::TextOf(button)->SetText("+2");
        return button;
    };
    shield->newuserBtn = offer("newuserBtn");
    shield->olduserBtn = offer("olduserBtn");
    const auto complete = Kit::Pill(shield, "complete", At::Fill(), ButtonLook::Secondary, "", "shield");
    Kit::TextOf(complete)->SetText("x2");
    shield->complete = Kit::Face(complete);
}

// Makes four parts: the top bar, the prompt, the steering hint and the offers. Each is hidden by
// panels through its content node.
void BuildWaitingState(GameplayWnd& wnd) {
    const Node top = WaitingPart(wnd, "waitingTop", At::TopBand(0, 340), Direction::up);
    Kit::Sends(Kit::IconButton(top, "leaveButton", At::TopLeft({Theme::margin, 36}, {104, 104}), "home"),
               GameMessageType::UI_BACK_HOME);
    Kit::Sends(Kit::IconButton(top, "settingsButton", At::TopRight({Theme::margin, 36}, {104, 104}), "gear"),
               GameMessageType::UI_OPEN_GAMESETTING);
    wnd.waitForInputSongName =
        Shadowed(Kit::Value(top, "waitForInputSongName", At::TopBand(40, 96, 170), "", Texts::title));
    // A song name may contain angle brackets, which rich text could take for tags instead of
    // showing them.
    wnd.waitForInputSongName->SetRichText(false);
    // A long name breaks into lines and may shrink to size 36, so that it stays within its band
    // between the two corner buttons.
    wnd.waitForInputSongName->wrap = true;
    wnd.waitForInputSongName->minFontSize = 36;
    wnd.waitForInputBestScore =
        Shadowed(Kit::Value(top, "waitForInputBestScore", At::TopBand(136, 56, 170), "", Texts::body.In(Theme::gold)));

    const Node prompt = WaitingPart(wnd, "prompt", At::MiddleBand(60, 130), Direction::custom);
    // The scale swings between 0.96 and 1.04.
    Kit::Loop(Shadowed(Kit::Label(prompt, "tapToPlay", At::Fill(90, 0, 90, 0), "tap_to_play", Texts::title.Sized(84))),
              1.4f, [](SceneObject& label, float t) { label.SetLocalScale(Vec3(1 + 0.04f * Wave(t))); });

    // The hint has a box of its own inside the content, because it is hidden for two reasons: by
    // panels through the content, and for a new player through this box. With one node for both,
    // closing a panel would bring back a hint that a new player shouldn't see.
    const Node hint =
        Kit::Box(WaitingPart(wnd, "steering", At::BottomBand(aboveBanner + 150, 130), Direction::custom), "hint");
    BuildSteeringHint(hint);

    const Node offers =
        Kit::Box(WaitingPart(wnd, "waitingBottom", At::BottomBand(aboveBanner, 124), Direction::down), "offers");
    // The offers must come first: BuildPlayBoard takes the front entry as the parent of the
    // switcher's buttons.
    wnd.hiddenForNewPlayer = {offers, hint};
    BuildShieldOffer(wnd, offers);
}

// The second button starts 148 units after the first, which is 124 wide, so 24 stay free between
// them. As children of the offers, both hide together with the shield offer.
void BuildSwitcherButtons(CarSwitcher& switcher, Node offers) {
    switcher.OpenSwitchCarBtn = Kit::IconButton(offers, "OpenSwitchCarBtn", At::Left(Theme::margin, {124, 124}), "car");
    switcher.OpenSwitchColorBtn =
        Kit::IconButton(offers, "OpenSwitchColorBtn", At::Left(Theme::margin + 148, {124, 124}), "paint");
    // The badge sits on the car button's own object, and its dot is a child of that button, so the
    // dot moves and hides with it.
    const auto badge = switcher.OpenSwitchCarBtn->Object().Add<RedPoint>();
    badge->btn = switcher.OpenSwitchCarBtn;
    badge->RedPointGo = Node(Kit::Icon(badge, "RedPointGo", At::TopRight({2, 2}, {32, 32}), "disc", Theme::magenta));
}

void BuildProgress(GameplayWnd& wnd) {
    const Node top = RunningPart(wnd, "runningTop", At::TopBand(0, 260), Direction::up);
    // Keeps the figures readable while bright arches pass behind them.
    Kit::Plain(top, "shade", At::Fill(0, -150, 0, -40), Colors::white)->gradient =
        GradientTint{Theme::ink, Theme::ink.WithAlpha(0), true};
    Kit::Sends(Kit::IconButton(top, "pauseButton", At::TopLeft({10, 14}, {130, 130}), "pause", ButtonLook::Quiet),
               GameMessageType::GAME_PAUSE);
    // The bar is exactly progressBarUnits wide, so a distance counted in those units can be used
    // as an offset along the bar.
    wnd.GameSchedule = Kit::ProgressBar(top, "GameSchedule", At::Top(68, {GameplayWnd::progressBarUnits, 18}),
                                        Theme::cyan, Theme::cyan);
    // The three marks start at the same place, the left end of the bar, and lie on one another
    // until they are moved to where the crowns are.
    for (int i = 0; i < 3; ++i) {
        const Node mark = Kit::Icon(wnd.GameSchedule, "crownMark",
                                    {{0, 0.5f}, {0, 0.5f}, Vec2(0.5f), Vec2(0), Vec2(50)}, "crown", Theme::violet);
        // The gold crown covers the violet one. As a node of its own it can be switched without
        // touching the mark below.
        Kit::Icon(mark, "lit", At::Fill(), "crown", Theme::gold);
        wnd.Trophys.push_back(mark);
    }
    wnd.currentScore =
        Shadowed(Kit::Value(top, "currentScore", At::TopBand(112, 110, 200), "0", Texts::display.Sized(92)));

    wnd.ShieldGameplayGo =
        Node(Kit::Icon(top, "ShieldGameplayGo", At::TopRight({Theme::margin, 30}, {104, 104}), "shield", Theme::cyan));
    // A child of the shield icon, so hiding the icon hides the number too.
    wnd.ShieldNumberTxt =
        Kit::Value(wnd.ShieldGameplayGo, "ShieldNumberTxt", At::Fill(20), "", Texts::heading.In(Theme::ink));
}

/// Faint arrows that stay for as long as there is something to steer for.
void BuildSteeringReminder(GameplayWnd& wnd) {
    const Node reminder = RunningPart(wnd, "gameplayMoveLeft", At::BottomBand(90, 64), Direction::down);
    // Reads the entry that RunningPart has just added. Another RunningPart call between these two
    // lines would store the wrong animation. The reminder stays in the shared list as well, so it
    // still comes in with the other parts and can also be moved alone.
    wnd.gameplayMoveLeft = wnd.gameplayAnims.back();
    Kit::Icon(reminder, "left", At::Left(60, {56, 56}), "left", Theme::text.WithAlpha(0.3f));
    Kit::Icon(reminder, "right", At::Right(60, {56, 56}), "right", Theme::text.WithAlpha(0.3f));
}

void BuildFeverGauge(GameplayWnd& wnd) {
    const Node gauge = RunningPart(wnd, "feverGauge", At::Right(48, {28, 440}, 80), Direction::right);
    Kit::Rounded(gauge, "track", At::Fill(), Theme::line, 14);
    wnd.LanBg = Kit::Rounded(gauge, "LanBg", At::Fill(), Colors::white, 14);
    wnd.LanBg->gradient = GradientTint{Theme::mint, Theme::cyan, true};
    // As a vertical fill, the image shows the share given by fillAmount: 0 is empty, and 0.5 shows
    // 220 of the 440 units.
    wnd.LanBg->type = Image::Type::Filled;
    wnd.LanBg->fillMethod = Image::FillMethod::Vertical;
    wnd.LanBg->fillAmount = 0;
    // The full look starts hidden. The halo reaches 30 units past the gauge on every side, and the
    // inner fill takes the same 30 off again, so it covers the gauge exactly.
    wnd.HuangBg = Kit::Hidden(Kit::Halo(gauge, "HuangBg", At::Fill(-30), Theme::orange, 44));
    Kit::Rounded(wnd.HuangBg, "full", At::Fill(30), Theme::gold, 14);
    Kit::Icon(gauge, "Icon", At::Bottom(-66, {52, 52}), "bolt", Theme::gold);
}

void BuildFeedback(GameplayWnd& wnd) {
    const Node layer = RunningPart(wnd, "feedback", At::Fill(), Direction::custom);
    const At tipPlace = At::Bottom(220, {640, 100}).AboutCentre();
    const TextStyle tipStyle = Texts::title.In(Theme::gold);

    // Made invisible through alpha and not by hiding the object, so the tips inside stay active
    // and can be faded in.
    wnd.tipsCanvasGroup = Kit::Box(layer, "tips", tipPlace)->Add<CanvasGroup>();
    wnd.tipsCanvasGroup->alpha = 0;
    wnd.perfectText = Kit::Value(wnd.tipsCanvasGroup, "perfectText", At::Fill(), "", tipStyle);
    const std::array tips{wnd.perfectText,
                          Kit::Label(wnd.tipsCanvasGroup, "good", At::Fill(), "tip_good", tipStyle.In(Theme::cyan)),
                          Kit::Label(wnd.tipsCanvasGroup, "miss", At::Fill(), "tip_miss", tipStyle.In(Theme::magenta))};
    // Index 0 is perfect, 1 is good and 2 is miss. Each tip has a group of its own inside the
    // common one, so a single tip can be faded while the outer group fades them together.
    for (std::size_t i = 0; i < tips.size(); ++i) wnd.TipChildren[i] = Shadowed(tips[i])->Object().Add<CanvasGroup>();

    wnd.addScore = Shadowed(Kit::Value(layer, "addScore", At::Centre({220, 64}, {290, -150}), "", Texts::heading));

    // Under the score, apart from the tips: the hit that starts the fever shows its tip as the banner comes up.
    const At bannerPlace = At::Top(250, {760, 140}).AboutCentre();
    const Node banner = Kit::Hidden(Shadowed(Kit::Label(layer, "fever", bannerPlace, "fever", tipStyle.Sized(92))));
    wnd.fever = banner->Add<Animator>();
    // Loops, with the scale moving between 1.0 and 1.2.
    wnd.fever->clips["fever"] = {0.45f, true,
                                 [](SceneObject& label, float t) { label.SetLocalScale(Vec3(1.1f + 0.1f * Wave(t))); }};

    // Starts fully transparent, so the outline shows only once something raises its alpha, as the
    // clip below does.
    wnd.frame = Kit::Outline(layer, "frame", At::Fill(14), Theme::cyan.WithAlpha(0), 60);
    wnd.frameAni = wnd.frame->Object().Add<Animator>();
    // Plays once: the frame appears at full strength, fades and shrinks to 0.94. Halfway the alpha
    // is 0.5 and the scale 0.97. The last step leaves the alpha at 0, so the frame needs no hiding
    // afterwards.
    wnd.frameAni->clips["shield"] = {0.5f, false, [](SceneObject& frame, float t) {
                                         frame.Get<Image>()->color.a = 1 - t;
                                         frame.SetLocalScale(Vec3(1 - 0.06f * t));
                                         // The end of the clip is reported from its last step, the
                                         // one where t reaches 1. The board is reached through
                                         // Instance, so the clip holds no reference to it.
                                         if (t >= 1) GameplayWnd::Instance()->aniEvent();
                                     }};
}

// Returns the hidden dialog together with its confirm button. The caller gives the name, since the
// board has two guides of the same content.
GameplayWnd::Guide BuildGuide(Node board, std::string name) {
    const Kit::Dialog dialog = Kit::MakeDialog(board, std::move(name), {920, 1060}, "guide_title", "");
    BuildSteeringHint(Kit::Box(dialog.card, "hint", At::TopBand(170, 130)));
    Kit::Paragraph(dialog.card, "steer", At::TopBand(310, 110, 70), "guide_steer");

    float top = 460;
    // Adds the text of a row and returns the place for its icon. The exchange yields the current
    // top and moves it on by 126, so the rows start at 460, 586 and 712 in the order of the calls.
    // The added 11 centres an icon of 88 beside a text of 110: (110 - 88) / 2.
    const auto row = [&](const char* key) {
        Kit::Paragraph(dialog.card, key, At::TopLeft({220, top}, {640, 110}), key, Texts::body.Left());
        return At::TopLeft({90, std::exchange(top, top + 126) + 11}, {88, 88}).AboutCentre();
    };
    Kit::Rounded(dialog.card, "note", row("guide_notes"), Theme::cyan, 14);
    // The play icon, turned by 90 degrees, serves as the spike.
    Kit::Icon(dialog.card, "spike", row("guide_spikes"), "play", Theme::magenta)
        ->Object()
        .SetLocalRotation(AngleAxis(90, worldForward));
    Kit::Icon(dialog.card, "crown", row("guide_crowns"), "crown", Theme::gold);
    return {Kit::Hidden(dialog.root), Kit::Pill(dialog.card, "guideOk", At::Bottom(56, {560, Theme::buttonHeight}),
                                                ButtonLook::Primary, "guide_ok")};
}

void BuildRecommendPanel(Node board) {
    const Node root = Kit::Hidden(Kit::Box(board, "GameplayRecommend_Panel"));
    // Covers the whole panel, so that taps beside its buttons don't reach the board below.
    root->Add<Graphic>();
    const auto panel = root->Add<GamePlayRecommendPanel>();

    const Node head = Kit::Panel(root, "head", At::Top(120, {820, 310}), 52);
    Kit::Label(head, "title", At::TopBand(30, 70, 40), "Hot_Recommend", Texts::heading.In(Theme::gold));
    panel->carname_text = Kit::Value(head, "carname_text", At::TopBand(106, 100, 40), "", Texts::title.Sized(80));
    panel->carproperty_text =
        Kit::Value(head, "carproperty_text", At::BottomBand(34, 60, 40), "", Texts::body.In(Theme::cyan));
    panel->Continueok_button =
        Kit::Pill(root, "Continueok_button", At::Bottom(aboveBanner + 110, {620, Theme::buttonHeight}),
                  ButtonLook::Reward, "get", "video");
    // This button is 110 high and ends 94 units above aboveBanner, 16 below the one before it.
    panel->Nothanks_button = Kit::Pill(root, "Nothanks_button", At::Bottom(aboveBanner - 16, {620, 110}),
                                       ButtonLook::Quiet, "refuse_revive");
}

}  // namespace

void BuildPlayBoard(HomeScene& home) {
    const auto wnd = home.AddBoard<GameplayWnd>("GameplayWnd");
    // Made first, so it lies under everything added later and the buttons get their taps before
    // it. Added at the end, it would cover them.
    wnd->startGameplayButtonObject = Kit::Hidden(Kit::Box(wnd, "startGameplayButtonObject"));
    wnd->startGameplayButtonObject->Add<Graphic>();
    wnd->startGameplayButtonObject->Add<StartGamePlayButton>();

    BuildWaitingState(*wnd);
    BuildProgress(*wnd);
    BuildSteeringReminder(*wnd);
    BuildFeverGauge(*wnd);
    BuildFeedback(*wnd);
    // The crowns fly over all that the run shows, the score that they pass included, so that they reach their slots
    // as bright as they leave the car; they hide with the run's figures, under the boards over the run.
    RunningPart(*wnd, "crownFlights", At::Fill(), Direction::custom)->Add<CameraView>()->camera =
        home.windows->pointEffectCamera;

    // Has to follow BuildWaitingState, which fills hiddenForNewPlayer; front on an empty list
    // would be undefined. The panels come after the run's parts, so they lie over them.
    wnd->switcher = BuildCarSwitcher(wnd);
    BuildSwitcherButtons(*wnd->switcher, wnd->hiddenForNewPlayer.front());
    BuildPlaySettings(wnd);
    BuildRecommendPanel(wnd);
    wnd->guidePanel = BuildGuide(wnd, "guidePanel");
    wnd->guidePanel1 = BuildGuide(wnd, "guidePanel1");
}

}  // namespace hm
