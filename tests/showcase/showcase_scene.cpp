/*
 * Builds the showcase scene in three separate parts: a camera with bloom, a box that travels along
 * a spline with a trail and sparks, and a scrolling list of buttons on a canvas. The showcase test
 * finds objects by the names given here and counts pixels by their colours, so names, colours and
 * sizes cannot change without it.
 */
#include "showcase/showcase_scene.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/render/effects/bloom.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/mesh/mesh_builder.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/scrolling/scroll_rect.h"

namespace hm {
namespace {

// Twelve rows of 160 make 1920 units, twice the 960 that the list shows, so six rows fit in view
// and the others need scrolling.
constexpr float rowHeight = 160;
constexpr int rowCount = 12;
/// The Arabic row is in visual order and in its joined forms, as the game hands texts over.
constexpr std::array rowTexts{"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3", "नमस्ते दुनिया", "สวัสดีชาวโลก", "你好，世界"};

void AddCamera(Scene& scene) {
    const auto camera = scene.Create("camera");
    camera->SetLocalPosition({0, 0, -10});
    camera->Add<Camera>();
    camera->Add<Bloom>();
}

void AddTraveller(Scene& scene) {
    const auto path = scene.Create("path")->Add<SplineContainer>();
    // All four points lie above the camera's height of 0, which keeps the path clear of the list
    // in the lower half.
    path->SetPoints({{{-2.5f, 1, 0}}, {{-1, 3.5f, 0}}, {{1, 2, 0}}, {{2.5f, 4, 0}}});

    const auto traveller = scene.Create("traveller");
    traveller->Add<MeshRenderer>(MeshBuilder().Box(Vec3(0), Vec3(0.8f), Color(1, 0, 0)).Build(),
                                 Material::Create("paint", Shader::Lit));
    const auto follower = traveller->Add<SplineFollower>();
    follower->spline = path;
    follower->followSpeed = 3;

    const auto trail = traveller->CreateChild("trail")->Add<TrailRenderer>();
    trail->time = 2;
    trail->startWidth = trail->endWidth = 0.2f;
    trail->materials = {Material::Create("trail", Shader::Unlit, Blend::Additive)};
    trail->materials[0]->SetColor("_Color", Color(0, 1, 1));

    const auto sparks = traveller->CreateChild("sparks")->Add<ParticleSystem>();
    // In world space the sparks stay where they were emitted and do not move along with their
    // parent.
    sparks->main = {.loop = true, .playOnAwake = true, .worldSpace = true, .startSize = 0.2f, .startColor = {1, 1, 0}};
    sparks->emission.rate = 60;
}

void AddRow(SceneObject& content, int index) {
    const auto row = content.CreateChild(fmt::format("row{}", index));
    // Rows hang from the top centre, 160 apart but 150 high, which leaves a gap of 10: row 3
    // starts at -480.
    RectTransform::Of(row).Place({0.5f, 1}, {0, -rowHeight * index}, {1000, rowHeight - 10});
    row->Add<Image>()->color = Color(0.1f, 0.1f, 0.3f, 0.8f);
    row->Add<Button>()->onClick.ConnectForever([index] { Log::Info("clicked row {}", index); });

    const auto label = row->CreateChild("label");
    RectTransform::Of(label).Stretch();
    const auto text = label->Add<Text>();
    text->SetFontSize(80);
    // The four texts repeat down the list, so row 5 shows the second one.
    text->SetText(rowTexts[index % rowTexts.size()]);
}

/// The lower half of the screen.
void AddList(Scene& scene) {
    const auto canvas = scene.Create("canvas");
    canvas->Add<Canvas>();
    canvas->Add<CanvasScaler>();

    const auto list = canvas->CreateChild("list");
    RectTransform::Of(list).Place({0.5f, 0}, {0, 0}, {1080, 960});
    list->Add<Graphic>();
    list->Add<RectMask>();
    const auto content = list->CreateChild("content");
    RectTransform::Of(content).Place({0.5f, 1}, {0, 0}, {1080, rowHeight * rowCount});
    for (int index = 0; index < rowCount; ++index) AddRow(*content, index);

    const auto scroll = list->Add<ScrollRect>();
    scroll->content = content;
    scroll->onValueChanged.ConnectForever([](Vec2 position) {
        // The position's y falls as the list scrolls down. Each change below the middle logs
        // again, not just the first.
        if (position.y < 0.5f) Log::Info("scrolled past the middle");
    });
}

}  // namespace

void BuildShowcaseScene(Scene& scene) {
    AddCamera(scene);
    AddTraveller(scene);
    AddList(scene);
}

}  // namespace hm
