/*
 * Builds what surrounds the home boards: the backgrounds, two stages with cameras, the counters
 * and the tabs. Each stage is filmed into a render texture, which is how a 3D car gets into the
 * flat interface. BuildStages has to run first, because BuildBars hands its showroom picture to
 * the home frame. Both also fill in fields of the window manager and so need it to exist.
 */
#include "scenes/home/frame.h"

#include <array>
#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "framework/boards/window_manager.h"
#include "framework/messages/message_types.h"
#include "gameplay/cameras/camera_manager.h"
#include "scenes/art/stage_art.h"
#include "scenes/home/home_scene.h"
#include "scenes/theme/at.h"
#include "scenes/theme/kit.h"
#include "scenes/theme/theme.h"
#include "screens/common/home_render_texture.h"
#include "screens/home/bars/bottom.h"
#include "screens/home/bars/counters.h"
#include "screens/home/bars/home_frame.h"
#include "screens/home/showroom/display_car_manager.h"

namespace hm {
namespace {

constexpr int resultTexturePixels = 320;
constexpr float counterHeight = 82;

void BuildBackgrounds(HomeScene& home, Stages& stages) {
    WindowManager& windows = *home.windows;
    windows.Backgrounds = {home.backgrounds};
    windows.bg = Node(Kit::Plain(home.backgrounds, "bg", At::Fill(), Theme::ink));
    stages.showroomPicture = Kit::Box(windows.bg, "showroom", At::Top(-130, {1080, 1080}));
    const auto picture = stages.showroomPicture->Add<RawImage>();
    // The same texture that BuildStages gives the showroom camera as its target, so the picture
    // shows what that camera films.
    picture->texture = HomeRenderTexture();
    // Lets touches through to what lies beneath the picture.
    picture->raycastTarget = false;

    // Both result backgrounds start hidden, the plain one behind the half transparent picture.
    windows.jiesuanBg = Kit::Hidden(Kit::Plain(home.backgrounds, "jiesuanBg", At::Fill(), Theme::ink));
    const auto sunset = Kit::Photo(home.backgrounds, "jiesuan", At::Top(0, {1080, 720}), Art::BackdropSprite());

    windows.jiesuan = Kit::Hidden(sunset);
    sunset->color = Colors::white.WithAlpha(0.42f);
}

Ref<Text> BuildCounter(Node counter, const char* icon, Color color, float right) {
    Kit::Rounded(counter, "face", At::Fill(), Theme::ink.WithAlpha(0.75f), counterHeight);
    Kit::Outline(counter, "border", At::Fill(), Theme::line, counterHeight / 2);
    Kit::Icon(counter, "Icon", At::Left(24, {48, 48}), icon, color);
    // The left inset of 86 clears the icon, which ends at 24 + 48 = 72. The caller picks the right
    // inset: 66 clears the plus sign, which takes 24 + 36 = 60, and 24 will do where there is
    // none.
    return Kit::Value(counter, "value", At::Fill(86, 6, right, 6), "0", Texts::body.Left());
}

Node BuildTopBar(Node parent) {
    const auto bar = Kit::Box(parent, "TopBar", At::TopBand(0, Theme::topBarHeight))->Add<UITopBar>();

    const auto add = Kit::TapArea(bar, "diamondRes", At::TopLeft({Theme::margin, 36}, {300, counterHeight}));
    bar->diamondRes = add->Object().Add<UIResourceItem>();
    bar->diamondRes->btnAdd = add;
    bar->diamondRes->messageType = GameMessageType::UI_OPEN_SHOP;
    bar->diamondRes->value = BuildCounter(add, "diamond", Theme::cyan, 66);
    Kit::Icon(add, "plus", At::Right(24, {36, 36}), "plus", Theme::dim);

    // The first counter is 300 wide, so an offset of 318 leaves a gap of 18.
    const auto crowns = Kit::TapArea(bar, "trophyRes", At::TopLeft({Theme::margin + 318, 36}, {200, counterHeight}));
    const auto trophy = crowns->Object().Add<UITrophy>();
    trophy->btn = crowns;
    trophy->value = BuildCounter(crowns, "crown", Theme::gold, 24);
    return bar;
}

Ref<Bottom> BuildBottomBar(Node parent) {
    struct Tab {
        const char *name, *key, *icon;
        GameMessageType message;
    };
    // The order counts: it sets the places from left to right and the order of itemContent, from
    // which the red dot below picks the car tab by its index.
    constexpr std::array tabs{Tab{"Song", "songs", "note", GameMessageType::UI_BACK_HOME},
                              Tab{"Car", "garage", "car", GameMessageType::UI_OPEN_CARSHOP},
                              Tab{"Setting", "settings", "gear", GameMessageType::UI_OPEN_SETTING}};

    const auto face = Kit::Plain(parent, "BottomGo", At::BottomBand(0, Theme::bottomBarHeight), Theme::bar);
    // The bar itself takes touches, so those that miss a tab don't fall through to a board behind
    // it.
    face->raycastTarget = true;
    Kit::Plain(face, "border", At::TopBand(0, 3), Theme::line);
    const auto bottom = face->Object().Add<Bottom>();
    for (int i = 0; i < std::ssize(tabs); ++i) {
        const auto draw = [&](Node look, Color color) {
            Kit::Icon(look, "Icon", At::Top(24, {58, 58}), tabs[i].icon, color);
            Kit::Label(look, "label", At::BottomBand(14, 50, 20), tabs[i].key, Texts::caption.In(color));
        };
        // Tabs are 360 wide about the middle one: i = 0, 1, 2 gives x = -360, 0, 360.
        const Node tab = Kit::Box(face, tabs[i].name, At::Centre({360, Theme::bottomBarHeight}, {360.0f * (i - 1), 0}));
        // Each tab has two looks, drawn alike but for colour. Only this one can be tapped, so the
        // chosen look sends no message.
        const auto idle = Kit::TapArea(tab, "UnSelect");
        idle->onClick.ConnectForever([message = tabs[i].message] { GlobalFunc::SendMessage(ToString(message)); });
        draw(idle, Theme::dim);
        const Node chosen = Kit::Box(tab, "Select");
        Kit::Rounded(chosen, "mark", At::Top(0, {160, 8}), Theme::cyan, 4);
        draw(chosen, Theme::cyan);
        bottom->itemContent.push_back(tab);
    }
    Kit::Icon(bottom->itemContent[1], "RedPointImg", At::Top(18, {26, 26}, 44), "disc", Theme::magenta);
    return bottom;
}

}  // namespace

Stages BuildStages(HomeScene& home) {
    Stages stages;
    BuildBackgrounds(home, stages);

    const Art::StageParts showroom = Art::BuildShowroom(*home.scene.Create("Showroom"));
    showroom.camera->targetTexture = HomeRenderTexture();
    home.scene.Create("DisplayCarManager")->Add<DisplayCarManager>()->DisplayCarParent = showroom.carParent;

    const Art::StageParts result = Art::BuildResultStage(*home.scene.Create("ResultStage"));
    // One texture goes both to the camera, which draws into it, and to the stages, from which the
    // result board gets it.
    result.camera->targetTexture = stages.resultTexture =
        std::make_shared<RenderTexture>(resultTexturePixels, resultTexturePixels);
    // The result camera starts switched off, so it films nothing until it is wanted; the camera
    // manager below gets hold of both cameras.
    result.camera->Object().SetActive(false);
    stages.resultCarParent = result.carParent;

    const auto cameras = home.scene.Create("CameraManager")->Add<CameraManager>();
    cameras->cameraCar = showroom.camera;
    cameras->jiesuanCamera = result.camera;
    return stages;
}

void BuildBars(HomeScene& home, const Stages& stages) {
    const auto frame = home.bars->Add<HomeFrame>();
    frame->showroomPicture = stages.showroomPicture;
    frame->bottom = BuildBottomBar(home.bars);
    home.windows->BottomGo = frame->bottom->Object();
    home.windows->TopBar = BuildTopBar(home.bars);
}

}  // namespace hm
