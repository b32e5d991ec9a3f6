/*
 * Builds the board that covers the loading of a level: a plane behind, and a page with the song's
 * picture and names, a progress ring with a bar, and a button to go back. BuildLoadingBoard makes
 * the board and its page, then the helpers add parts to the page and store them in LoadingWnd,
 * which has to fill in the song and the progress.
 */
#include "scenes/home/home_scene.h"
#include "scenes/run/run_boards.h"
#include "screens/play/loading/loading_back.h"
#include "screens/play/loading/loading_wnd.h"

namespace hm {
namespace {

// The insets of the text and the tip inside the ring are fixed numbers, so check them if this
// changes.
constexpr float ringUnits = 150;

void BuildSongCard(LoadingWnd& wnd, Node page) {
    const Vec2 centre(0, 250);
    Kit::Icon(page, "glow", At::Centre({1000, 1000}, centre), "glow", Theme::violet.WithAlpha(0.55f));
    wnd.SongCover = Kit::Photo(page, "SongCover", At::Centre({440, 440}, centre));
    wnd.SongName = Kit::Value(page, "SongName", At::MiddleBand(-70, 100, 60), "", Texts::title.Sized(72));
    wnd.SongAuthor = Kit::Value(page, "SongAuthor", At::MiddleBand(-155, 60, 60), "", Texts::caption.Sized(42));
    // Lies across the lines of the name and the author, as a replacement for them when the song is
    // the player's own.
    wnd.diyHead =
        Node(Kit::Paragraph(page, "diyHead", At::MiddleBand(-110, 150, 100), "loading_own_song", Texts::heading));
}

void BuildProgress(LoadingWnd& wnd, Node page) {
    const Node group = Kit::Icon(page, "progress", At::Centre(Vec2(ringUnits), {0, -370}), "ring", Theme::line);
    // The same ring in a brighter colour lies over the dull one, and its radial fill uncovers it
    // by degrees.
    wnd.loadingFillImage = Kit::Icon(group, "loadingFillImage", At::Fill(), "ring", Theme::cyan);
    wnd.loadingFillImage->type = Image::Type::Filled;
    wnd.loadingFillImage->fillMethod = Image::FillMethod::Radial360;
    wnd.loadingProgressTxt = Kit::Value(group, "loadingProgressTxt", At::Fill(22), "", Texts::body.Sized(34));

    // The box fills the ring and shares its centre, so turning the box carries the tip around the
    // rim. The -360 below is one whole turn.
    const Node hand = Kit::Box(group, "hand");
    Kit::Icon(hand, "tip", At::Top(-7, {28, 28}), "disc");
    wnd.dials = {{hand, 1, -360}};
    // Hangs from the ring, 135 below its centre and so 60 below its edge, and moves with it.
    wnd.loadingSlider = Kit::ProgressBar(group, "loadingSlider", At::Centre({620, 14}, {0, -135}));
}

}  // namespace

void BuildLoadingBoard(HomeScene& home) {
    const auto wnd = home.AddBoard<LoadingWnd>("LoadingWnd");
    wnd->whitePlaneImage = Kit::Dimmer(wnd, "whitePlaneImage", 0);
    wnd->whitePlaneImage->raycastTarget = false;  // It is still fading out when the level can be tapped.

    const Node page = WithBoard(wnd, Kit::Appear(Kit::Box(wnd, "Loading")));
    page->Add<Graphic>();
    BuildSongCard(*wnd, page);
    BuildProgress(*wnd, page);

    const Node corner = Kit::Box(page, "moveLeft");
    // The right side of an assignment is evaluated first, so the button already exists when
    // LoadingBack is added.
    corner->Add<LoadingBack>()->BackBtn =
        Kit::IconButton(corner, "ButtonHome", At::TopLeft({Theme::margin, 33}, {104, 104}), "left");
}

}  // namespace hm
