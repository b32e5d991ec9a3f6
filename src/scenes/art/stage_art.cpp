/*
 * Builds two podium stages at fixed places below the origin and paints a still of the sunset. Both
 * builders move `root`, let BuildStage add the podium, the turntable and the camera, and then set
 * the camera's view and background. The showroom adds a floor, a sky and bloom, and its camera
 * needs an extra layer bit to see the first two. BackdropSprite uses no stage: its sprites share
 * one texture that PaintBackdrop fills.
 */
#include "scenes/art/stage_art.h"

#include "engine/core/application.h"
#include "engine/render/effects/bloom.h"
#include "scenes/art/common/emitters.h"
#include "scenes/art/common/still_painter.h"
#include "scenes/art/layers.h"
#include "scenes/art/world/sky.h"
#include "scenes/theme/theme.h"

namespace hm::Art {
namespace {

// The stages lie 100 apart and both cameras have their far plane at 40, so neither shows the
// other's podium or car although both use layer 0.
constexpr Vec3 showroomPlace{0, -300, 0};
constexpr Vec3 resultStagePlace{0, -400, 0};
constexpr float podiumRadius = 2.15f;
constexpr float podiumHeight = 0.12f;
/// Cars face the camera, which looks along +x, and a little to its right.
constexpr float carHeading = 232;
constexpr glm::ivec2 backdropPixels{810, 540};

// Radii are shares of podiumRadius: the cyan rim runs from 0.965 x 2.15 = 2.07 to 2.15. The disc
// at 0 lies just above the cylinder's end at -0.01, because two surfaces in one plane would
// flicker.
void AddPodium(SceneObject& root) {
    constexpr int sides = 48;
    const auto ring = [](MeshBuilder& mesh, float y, float from, float to, Color inner, Color outer) {
        AddRing(mesh, worldUp * y, worldForward, worldRight, from * podiumRadius, to * podiumRadius, inner, outer,
                sides);
    };
    MeshBuilder podium;
    podium.Cylinder(worldUp * -podiumHeight, worldUp * -0.01f, podiumRadius * 1.02f, podiumRadius, sides, Theme::line);
    ring(podium, 0, 0, 0.965f, Theme::line, Theme::bar);
    ring(podium, 0, 0.965f, 1, Theme::cyan, Theme::cyan);
    AddMesh(root, "podium", podium.Build("podium"), Materials::Shared().unlit);

    MeshBuilder glow;
    ring(glow, -podiumHeight, 1, 1.25f, Theme::cyan.WithAlpha(0.25f), Theme::cyan.WithAlpha(0));
    AddMesh(root, "podiumGlow", glow.Build("podiumGlow"), Materials::Shared().translucent);
}

// `eye` and `target` are local to `root`, so the framing holds wherever the stage is moved. The
// car hangs below the turntable and turns with it, while the podium and the camera sit on `root`
// itself.
StageParts BuildStage(SceneObject& root, const Vec3& eye, const Vec3& target, float swayDegrees) {
    AddPodium(root);
    SceneObject& turntable = ChildAt(root, "turntable");
    turntable.Add<Turning>(0.0f, swayDegrees);

    StageParts stage{ChildAt(root, "camera", eye).Add<Camera>(),
                     ChildAt(turntable, "carParent", Vec3(0), {0, carHeading, 0})};
    stage.carParent->SetLocalScale(Vec3(stageScale));
    stage.camera->Object().SetLocalRotation(LookRotation(target - eye));
    stage.camera->nearClip = 1;
    stage.camera->farClip = 40;
    stage.camera->cullingMask = Camera::LayerBit(0);
    return stage;
}

/// A grid that brightens towards the horizon and fades to ink under the camera.
MeshPtr ShowroomFloor() {
    // Each edge reaches x + 20 to either side, so the floor widens with distance: 11 at x = -9, 23
    // at x = 3 and 2020 at the far end.
    const struct {
        float x;
        Color color;
    } bands[] = {{-9, Theme::ink.WithAlpha(0)},
                 {-2.5f, Theme::ink.WithAlpha(0)},
                 {3, Theme::ink.WithAlpha(0.7f)},
                 {50, HazeOf(Track::Sunset)},
                 {2000, HazeOf(Track::Sunset)}};
    MeshBuilder floor;
    for (std::size_t i = 1; i < std::size(bands); ++i) {
        const auto at = [&](std::size_t band, float side) {
            const Vec3 place(bands[band].x, -podiumHeight, side * (bands[band].x + 20));
            // The uv comes from the place and not from the band, so the grid keeps one size over
            // bands of very different length.
            return MeshBuilder::Corner{place, bands[band].color, Vec2(place.x, place.z) / 1.3f};
        };
        floor.Quad(at(i - 1, -1), at(i - 1, 1), at(i, 1), at(i, -1));
    }
    return floor.Build("floor");
}

// The eye is at the origin, which puts the horizon at y = 0. The ground is painted last, over the
// foot of the sky, as upright cards at x = 57: haze fades to ink at -2.4, and plain ink runs on to
// -6.
Picture PaintBackdrop() {
    const Vec3 target(57, 7.2f, 0);
    StillPainter painter(backdropPixels.x, backdropPixels.y, Vec3(0), target, 20);
    for (const SkyLayer& layer : SkyOf(Track::Sunset, SkyMotion::Still)) {
        const Color tint = layer.tint ? MoodsOf(Track::Sunset).front().*layer.tint : Colors::white;
        painter.Paint(*layer.mesh, Shader::Unlit, layer.blend == Blend::Opaque ? Blend::Alpha : layer.blend, tint);
    }
    const Color haze = HazeOf(Track::Sunset);
    MeshBuilder ground;
    ground.Quad({{57, 0, 25}, haze}, {{57, 0, -25}, haze}, {{57, -2.4f, -25}, Theme::ink},
                {{57, -2.4f, 25}, Theme::ink});
    ground.Quad({57, -2.4f, 25}, {57, -2.4f, -25}, {57, -6, -25}, {57, -6, 25}, Theme::ink);
    painter.Paint(*ground.Build(), Shader::Unlit, Blend::Alpha);
    return painter.Finish();
}

}  // namespace

StageParts BuildShowroom(SceneObject& root) {
    root.SetLocalPosition(showroomPlace);
    const StageParts stage = BuildStage(root, {-10.8f, 1.3f, 0}, {0, 1.17f, 0}, 20);
    stage.camera->fieldOfView = 32;
    stage.camera->backgroundColor = Theme::ink;
    stage.camera->cullingMask |= Camera::LayerBit(Layer::showroom);
    stage.camera->Object().Add<Bloom>()->intensity = 0.55f;

    SceneObject& world = ChildAt(root, "world");
    world.layer = Layer::showroom;
    const Mood& mood = MoodsOf(Track::Sunset).front();
    const MaterialPtr grid = BackdropMaterial("floor", Shader::Grid, Blend::Opaque);
    grid->SetColor("_LineColor", Scaled(mood.ridge, 0.55f));
    AddMesh(world, "floor", ShowroomFloor(), grid)->sorting.order = groundOrder;

    // A sky stands relative to the camera, so its own place must be the world's origin.
    SceneObject& sky = ChildAt(world, "sky", -showroomPlace);
    // The line of sight is x, so just the height and the width shrink.
    sky.SetLocalScale({1, 0.85f, 0.85f});
    AddSky(sky, SkyOf(Track::Sunset, SkyMotion::Still), mood);
    return stage;
}

StageParts BuildResultStage(SceneObject& root) {
    root.SetLocalPosition(resultStagePlace);
    const StageParts stage = BuildStage(root, {-9.4f, 2.8f, 0}, {0, 0.3f, 0}, 8);
    stage.camera->fieldOfView = 31;
    stage.camera->backgroundColor = Colors::clear;
    return stage;
}

SpritePtr BackdropSprite() {
    // Several boards show it, and painting it takes several frames' time.
    struct Shared {
        // The function itself is handed over and not its picture, so asking for a sprite need not
        // wait for the painting.
        TexturePtr texture = Texture::Deferred(backdropPixels.x, backdropPixels.y, PaintBackdrop);
    };
    return Sprite::Create(Global<Shared>().texture, "backdrop");
}

}  // namespace hm::Art
