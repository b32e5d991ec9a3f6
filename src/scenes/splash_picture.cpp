/*
 * Puts the splash widgets on a canvas of their own and hands back the root, the bar and the still
 * empty text for the caller to drive.
 */
#include "scenes/splash_picture.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "scenes/art/stage_art.h"

namespace hm {

SplashPicture BuildSplashPicture(Scene& scene) {
    const Node canvas = scene.Create("SplashCanvas");
    canvas->Add<Canvas>()->sortingOrder = -1;
    canvas->Add<CanvasScaler>()->expand = true;
    Kit::Plain(canvas, "background", At::Fill(), Theme::ink);

    // The background stays outside this root, so hiding the root leaves the ink colour on the
    // canvas.
    const Node root = Kit::Box(canvas, "splashRoot");
    Kit::Photo(root, "backgroundImage", At::Centre({1620, 1080}, {0, 420}), Art::BackdropSprite());
    const auto logo =
        Kit::Value(root, "logoImage", At::MiddleBand(-190, 170, 70), "HARROWMEDE", Texts::display.Sized(132));
    logo->shadowColor = Theme::magenta;
    logo->shadowOffset = {0, -8};

    return {root, Kit::ProgressBar(root, "loadingSlider", At::Bottom(340, {620, 20})),
            Kit::Value(root, "loadingText", At::Bottom(250, {620, 60}), "", Texts::caption.Sized(36))};
}

}  // namespace hm
