/*
 * Builds the whole home scene in one pass. BuildCanvas lays down the canvas and its containers and
 * returns them as a HomeScene, which most of the later builders fill. The order of the calls
 * matters twice over: the stages must exist before the bars and the result board that use them,
 * and boards made later lie in front of earlier ones.
 */
#include "scenes/home/home_scene.h"

#include "engine/ui/canvas/canvas.h"
#include "framework/widgets/screen_fitting.h"
#include "framework/widgets/ui_click_mask.h"
#include "scenes/ads/house_ads.h"
#include "scenes/cars/car_templates.h"
#include "scenes/home/frame.h"
#include "scenes/home/managers.h"
#include "scenes/home/notices.h"
#include "scenes/home/song_boards.h"
#include "scenes/home/sprites.h"
#include "scenes/import/custom_song_boards.h"
#include "scenes/pages/pages.h"
#include "scenes/play/play_board.h"
#include "scenes/popups/popups.h"
#include "scenes/run/run_boards.h"
#include "scenes/tools/developer_panels.h"
#include "scenes/tracks/effect_camera.h"

namespace hm {
namespace {

HomeScene BuildCanvas(Scene& scene) {
    const Node canvas = scene.Create("Canvas");
    canvas->Add<Canvas>();
    const auto windows = canvas->Add<WindowManager>();
    windows->canvasScaler = canvas->Add<CanvasScaler>();
    windows->canvasScaler->expand = true;
    windows->pointEffectCamera = BuildEffectCamera(scene);

    // Backgrounds hang on the canvas itself, outside the safe area, so they aren't held to its
    // bounds as the boards and bars are.
    const Node backgrounds = Kit::Box(canvas, "Backgrounds");
    const Node safe = Kit::Box(canvas, "SafeArea");
    safe->Add<SetCanvasBounds>();
    HomeScene home{scene,
                   windows,
                   backgrounds,
                   Kit::Box(safe, "Boards"),
                   Kit::Box(safe, "Bars"),
                   Kit::Box(safe, "Popups"),
                   Kit::Box(safe, "Notices")};

    // Made after the other containers, so it lies over them, and hidden to start with. Its graphic
    // gives the click mask something that touches can hit.
    windows->EvenetSystem = Kit::Hidden(Kit::Box(canvas, "EvenetSystem"));
    windows->EvenetSystem->Add<Graphic>();
    windows->EvenetSystem->Add<UIClickMask>();
    return home;
}

}  // namespace

Node WithBoard(Node board, const Ref<GuiRectAnim>& part) {
    // The board must already have its BoardAnim. The part is returned as a node, so that a caller
    // can go on building on it.
    board->Get<BoardAnim>()->guiRectAnims.push_back(part);
    return part;
}

void BuildHomeScene(Scene& scene) {
    HomeScene home = BuildCanvas(scene);

    RegisterCarTemplates();
    BuildManagers(home);
    BuildSprites(scene);
    const Stages stages = BuildStages(home);
    BuildBars(home, stages);

    // Boards, from the back to the front: the home pages.
    BuildHomeBoard(home);
    BuildSearchBoard(home);
    BuildCustomSongBoards(home);
    BuildGarage(home);
    BuildSettingsBoards(home);
    BuildSmallBoards(home);

    // The boards of a run.
    BuildPlayBoard(home);
    BuildPauseBoard(home);
    BuildContinueBoard(home);
    BuildReviveBoard(home);
    BuildResultBoard(home, stages);
    BuildLoadingBoard(home);

    BuildPopups(home);
    BuildDeveloperTools(home);
    BuildNotices(home);
    BuildAds(scene);
}

}  // namespace hm
