/*
 * Builds the board shown at the end of a run. From top to bottom it has the song's name, crowns
 * and score, a card of figures, the way to the next mileage reward, three buttons and a list of
 * further songs. BuildResultBoard makes the GameOverWnd and its page and calls a helper for each
 * part, which stores in the window what a result must fill in. The car and the texture of the
 * reward come from the stages passed in, so those must be built before.
 */
#include "engine/tween/animator.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/layout/layout_group.h"
#include "gameplay/effects/particle_helpers.h"
#include "gameplay/effects/sprite_particle_anim.h"
#include "scenes/art/effect_art.h"
#include "scenes/home/frame.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/song_cells.h"
#include "scenes/run/run_boards.h"
#include "screens/play/result/display_jie_suan_car.h"
#include "screens/play/result/game_over_next_song.h"
#include "screens/play/result/game_over_wnd.h"
#include "services/ads/adapter_banner_position.h"

namespace hm {
namespace {

constexpr float side = Theme::margin;

void BuildCrowns(GameOverWnd& wnd, Node page) {
    // Left, middle, right, with the middle one larger and higher. The window's list of crowns
    // keeps this order.
    for (const At& place : {At::Top(310, {160, 160}, -195), At::Top(255, {210, 210}), At::Top(310, {160, 160}, 195)}) {
        const Node socket = Kit::Icon(page, "crownSocket", place, "crown", Theme::line);
        // The crown is a box of its own inside the socket, so it can be hidden with its glow while
        // the dull outline stays.
        const Node crown = Kit::Box(socket, "Crown");
        Kit::Icon(crown, "glow", At::Fill(-60), "glow", Theme::gold.WithAlpha(0.5f));
        Kit::Icon(crown, "gold", At::Fill(), "crown", Theme::gold);
        Kit::PopsIn(crown, 2);
        wnd.Crowns.push_back(crown);
    }
    // The confetti starts from a box without size, which serves only as a point on the page.
    wnd.SaHuaParticle = Art::BuildConfetti(*Kit::Box(page, "SaHuaParticle", At::Top(460, {0, 0})));
    wnd.SaHuaParticle->Object().Add<ParticleSystemDepthAuto>();
}

void BuildScore(GameOverWnd& wnd, Node page) {
    wnd.LevelName = Kit::Value(page, "LevelName", At::TopBand(150, 104, 60), "", Texts::title);
    // A player's own file may have a long name: it takes two lines before it grows too small to read.
    wnd.LevelName->SetRichText(false);
    // Wrapping comes first, then the text shrinks to the least font size set below, and what still
    // does not fit is cut off.
    wnd.LevelName->wrap = wnd.LevelName->truncate = true;
    wnd.LevelName->minFontSize = 38;
    BuildCrowns(wnd, page);
    wnd.ThisScore = Kit::Value(page, "ThisScore", At::TopBand(465, 150, 60), "", Texts::display.Sized(132));
    wnd.ThisScore->shadowColor = Theme::ink;

    // A row centred as a whole, so that the caption, the score and the mark of a new best stay
    // together however long the number is.
    const Node best = Kit::Box(page, "best", At::Top(612, {900, 56}));
    best->Add<HorizontalLayoutGroup>();
    const auto row = best->Get<HorizontalLayoutGroup>();
    row->childAlignment = TextAnchor::MiddleCenter;
    row->spacing = 18;
    // The group sets the widths of the children but not their heights. Of the size in `word`,
    // then, 56 stands and 100 is only a start.
    row->controlChildSize = {true, false};
    const At word = At::Centre({100, 56});
    Kit::Label(best, "caption", word, "result_best", Texts::caption.Sized(36));
    wnd.BestScore = Kit::Value(best, "BestScore", word, "", Texts::body.Sized(36));
    wnd.bestImage =
        Node(Kit::Label(best, "bestImage", word, "result_new_best", Texts::body.Sized(36).In(Theme::magenta)));

    wnd.hardFlag = Kit::Box(page, "hardFlag", At::TopRight({side + 10, 50}, {60, 50}));
    // The badges for the three levels share one parent. The list counts from 0, so level 1 is
    // HardLevel[0].
    for (int level = 1; level <= 3; ++level) wnd.HardLevel.push_back(BuildDifficulty(wnd.hardFlag, level));
}

void BuildFigures(GameOverWnd& wnd, Node page) {
    const Node card = Kit::Panel(page, "figures", At::TopBand(690, 168, side));
    // Makes a caption with its value above it, centred at x, and returns only the value, as the
    // caption never changes here. At 300 wide and 325 apart, the columns leave gaps of 25.
    const auto figure = [&](const char* name, float x, const char* captionKey, Color color) {
        Kit::Label(card, "caption", At::Bottom(22, {300, 48}, x), captionKey, Texts::caption);
        return Kit::Value(card, name, At::Top(22, {300, 76}, x), "", Texts::heading.Sized(54).In(color));
    };
    wnd.Combe = figure("Combe", -325, "result_notes", Theme::text);
    wnd.Completion = figure("Completion", 0, "result_completed", Theme::text);
    wnd.AddDiamond = figure("AddDiamond", 325, "result_diamonds", Theme::cyan);
    wnd.allComPic = Node(Kit::Icon(card, "allComPic", At::TopLeft({16, 16}, {44, 44}), "star", Theme::gold));
}

/// Made once with the board, so that a result shows them without making any object, and last, so that they fly over
/// all else on it.
void BuildDiamondFlights(GameOverWnd& wnd, Node page) {
    constexpr int diamondFlights = 6;
    for (int i = 0; i < diamondFlights; ++i) {
        const Node diamond = Kit::Icon(page, "diamondFlight", At::Centre({56, 56}), "diamond", Theme::cyan);
        const auto flight = diamond->Add<SpriteParticleAnim>();
        // Init is called by hand while the object is still active, before it is hidden to wait for
        // a result.
        flight->Init();
        diamond->SetActive(false);
        wnd.diamondFlights.push_back(flight);
    }
}

// The parts that the two kinds of mileage panel have in common, returned together so that
// BuildMileage can store them under different fields.
struct MileagePanel {
    Node root;
    Node content;
    Ref<Slider> bar;
    Ref<Text> text;
};

MileagePanel BuildMileagePanel(Node card, std::string name) {
    const Node root = Kit::Panel(card, std::move(name), At::Fill());
    // The inset of 280 on the right keeps the bar and the texts clear of the picture of the
    // reward.
    const Node content = Kit::Box(root, "content", At::Fill(40, 0, 280, 0));
    Kit::Label(content, "caption", At::TopLeft({0, 30}, {370, 56}), "result_next_reward",
               Texts::caption.Sized(34).Left());
    // Values in braces are evaluated from left to right, so the bar is made before the distance
    // text.
    return {root, content, Kit::ProgressBar(content, "bar", At::BottomBand(46, 26)),
            Kit::Value(content, "distance", At::TopRight({0, 30}, {300, 56}), "", Texts::body.Sized(34).Right())};
}

// Lays two panels over the same card, one with an icon for the reward and one with a picture of a
// car. Each fills the card and hides the gift and the tick behind it, so one is to be shown, or
// neither once the reward is taken.
void BuildMileage(GameOverWnd& wnd, Node page, const TexturePtr& texture) {
    const Node card = Kit::Panel(page, "mileage", At::TopBand(878, 184, side));
    // What is left to see once a reward has been taken, and its panel with it.
    Kit::Icon(card, "gift", At::Centre({96, 96}, {-60, 0}), "gift", Theme::dim);
    Kit::Icon(card, "taken", At::Centre({80, 80}, {60, 0}), "check", Theme::mint);

    const MileagePanel plain = BuildMileagePanel(card, "MileageGo");
    wnd.MileageGo = plain.root;
    wnd.MileSlider = plain.bar;
    wnd.MileageText = plain.text;

    // The content ends 280 before the card's right edge, and -255 pushes this box out into that
    // space: it runs from 255 to 25 before the edge.
    const Node icons = Kit::Box(plain.content, "RewardIconContent", At::Right(-255, {230, 170}));
    Kit::Icon(icons, "glow", At::Centre({220, 220}), "glow", Theme::cyan.WithAlpha(0.4f));
    // The four icons lie on one spot for one to be chosen. Only their container is stored, so
    // their names and their order, after the glow, are what tells them apart. The first entry
    // spells out std::pair so that the others can be plain braces.
    for (const auto& [name, icon] : {std::pair{"Nil", "gift"}, {"Car", "car"}, {"Coin", "diamond"}, {"Song", "note"}}) {
        Kit::Icon(icons, name, At::Centre({104, 104}), icon, Theme::cyan);
    }
    wnd.RewardIconContent = icons;

    const MileagePanel forCar = BuildMileagePanel(card, "MileageGoCarReward");
    wnd.MileageGoCarReward = forCar.root;
    wnd.MileSliderCarReward = forCar.bar;
    wnd.MileageTextCarReward = forCar.text;
    // Hangs from the card and not from the panel, so it does not hide with MileageGoCarReward and
    // must be switched separately.
    wnd.NextCarRewardImg = Kit::Box(card, "NextCarRewardImg", At::Right(0, {280, 280}));
    wnd.NextCarRewardImg->Add<RawImage>()->texture = texture;
}

// A single tap area carries the button, with two faces over it: one for a free song and one for a
// song that costs an ad. Switching faces therefore leaves the click handling alone.
void BuildNextSongButton(Node page, const At& place) {
    const auto button = Kit::TapArea(page, "NextBtn", place);
    const auto next = button->Object().Add<GameOverNextSong>();
    next->NextBtn = button;
    next->guide = {Node(Kit::Halo(button, "guide", At::Fill(-36), Theme::text.WithAlpha(0.45f), 100))};
    next->FreeNext = Kit::Face(Kit::Pill(button, "FreeNext", At::Fill(), ButtonLook::Primary, "result_next_song"));
    next->AdNext = Kit::Face(Kit::Pill(button, "AdNext", At::Fill(), ButtonLook::Reward, "result_next_song", "video"));

    next->ani = button->Object().Add<Animator>();
    // A gentle pulse between 0.97 and 1.03 of the size, repeated for as long as the guide is on.
    next->ani->clips["isguide"] = {1.1f, true, [](SceneObject& object, float t) {
                                       object.SetLocalScale(Vec3(1 + 0.03f * std::sin(t * 2 * glm::pi<float>())));
                                   }};
    // Sets the size back to exactly 1, since the pulse can be left at any point of its swing.
    next->ani->clips["noguide"] = {0.1f, false, [](SceneObject& object, float) { object.SetLocalScale(Vec3(1)); }};
}

void BuildButtons(Node page) {
    // Home takes 0 to 236 from the left and replay 254 to 490, a gap of 18. The next-song button
    // is set from the right edge, so a wider margin narrows the space before it.
    const Node row = Kit::Box(page, "buttons", At::Top(1096, {1080 - 2 * side, Theme::buttonHeight}));
    const Vec2 small(236, Theme::buttonHeight);
    Kit::Sends(Kit::Pill(row, "homeButton", At::Left(0, small), ButtonLook::Secondary, "result_home"),
               GameMessageType::UI_BACK_HOME);
    Kit::Sends(Kit::Pill(row, "replayButton", At::Left(254, small), ButtonLook::Secondary, "result_replay"),
               GameMessageType::GAME_RESTART);
    BuildNextSongButton(row, At::Right(0, {500, Theme::buttonHeight}).AboutCentre());
}

}  // namespace

void BuildResultBoard(HomeScene& home, const Stages& stages) {
    const auto wnd = home.AddBoard<GameOverWnd>("GameOverWnd");
    wnd->Object().Add<DisplayJieSuanCar>()->CarPos = stages.resultCarParent;

    const Node page = WithBoard(wnd, Kit::Appear(Kit::Box(wnd, "page")));
    BuildScore(*wnd, page);
    BuildFigures(*wnd, page);
    BuildMileage(*wnd, page, stages.resultTexture);
    BuildButtons(page);

    const Node heading =
        Kit::Label(page, "heading", At::TopBand(1256, 70, side + 6), "result_more_songs", Texts::body.Left());
    // The bolt is a child of the heading, so it moves and hides with it.
    wnd->MoreHotSongsGo = Node(Kit::Icon(heading, "MoreHotSongsGo", At::Right(0, {48, 48}), "bolt", Theme::gold));
    // The heading ends at 1326 and the list starts at 1330. Below, it leaves the height of the
    // banner free.
    wnd->uimainlist = BuildSongList(page, "uimainlist", At::Fill(0, 1330, 0, Theme::bannerHeight), Pos::GAMEOVER);
    wnd->uimainlist->Object().Add<AdapterBannerPosition>();
    BuildDiamondFlights(*wnd, page);
}

}  // namespace hm
