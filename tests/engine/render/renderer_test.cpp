/*
 * Draws small scenes offscreen and compares single pixels with colours worked out by hand. The
 * fixture supplies a 100 by 200 screen and a main camera that looks along +z from the origin;
 * tests add quads, sprites or overlays, and then capture. Each capture renders the scene as it
 * stands, so tests change one thing at a time and capture again. Screen coordinates count upwards
 * from the bottom, and overlays use the same pixels.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/effects/bloom.h"
#include "engine/render/effects/debug_draw.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh/mesh_builder.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/mesh/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/snapshot.h"
#include "support/test_app.h"

namespace hm {
namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};
constexpr Color blue{0, 0, 1, 1};
constexpr Vec2 centre{50, 100};

// Lets a test draw a flat overlay with a lambda. The function is stored and runs again whenever
// the overlay is drawn, so whatever it captures by reference must outlive the last capture.
class FlatOverlay final : public Component, public Overlay {
public:
    FlatOverlay(int order, std::function<void(DrawList&)> draw) : order_(order), draw_(std::move(draw)) {}
    void OnEnable() override { AddOverlay(this); }
    Sorting OverlaySorting() const override { return {.order = order_}; }
    void DrawOverlay(DrawList& list) override { draw_(list); }

private:
    int order_;
    std::function<void(DrawList&)> draw_;
};

class Rendering : public testing::Test {
protected:
    // The size is what makes centre the middle of the picture: 100 / 2 and 200 / 2. Expected pixel
    // positions throughout the tests rely on it.
    Rendering() {
        Screen::Resize(100, 200);
        camera->Object().tag = "MainCamera";
    }

    static MaterialPtr Plain(Color color, Blend blend = Blend::Opaque) {
        MaterialPtr material = Material::Create("plain", Shader::Unlit, blend);
        material->SetColor("_Color", color);
        return material;
    }

    // Adds a quad that faces the camera, so a larger z is farther away. The renderer is returned
    // so that a test can later turn, hide or re-sort it.
    static Ref<MeshRenderer> AddQuad(const Vec3& position, MaterialPtr material) {
        const Ref<SceneObject> object = SceneObject::Create("quad");
        object->SetLocalPosition(position);
        return object->Add<MeshRenderer>(Mesh::Quad(), std::move(material));
    }

    static void AddFlat(int order, std::function<void(DrawList&)> draw) {
        SceneObject::Create("overlay")->Add<FlatOverlay>(order, std::move(draw));
    }

    // Renders afresh on every call and reads the pixel onto which the point projects. Only the
    // direction counts: {0, 0, 1} and {0, 0, 4} both lie on the camera's axis and give the same
    // pixel, whichever surface is seen there.
    Color Seen(const Vec3& world) { return PixelAt(Global<Renderer>().Capture(), camera->WorldToScreenPoint(world)); }

    // Must stay declared before the camera: members are built in this order, and the camera's
    // object needs a running application.
    TestApp app;
    Ref<Camera> camera = SceneObject::Create("camera")->Add<Camera>();
};

TEST_F(Rendering, DrawsThingsWhereTheCameraSaysTheyAre) {
    camera->Object().SetLocalPosition({1, 2, -3});
    camera->Object().SetLocalEuler({10, 5, 0});
    // The viewport starts at y = 0.4 * 200 = 80, so both pixels read below lie inside it.
    camera->viewport = {{0, 0.4f}, {1, 1}};
    for (const auto projection : {Camera::Projection::Perspective, Camera::Projection::Orthographic}) {
        camera->projection = projection;
        // The third number is the depth in front of the camera. Going back through
        // WorldToScreenPoint checks the two conversions against each other, and the picture then
        // checks both against what is drawn.
        const Vec3 world = camera->ScreenToWorldPoint({70, 170, 6});
        EXPECT_LT(glm::distance(camera->WorldToScreenPoint(world), Vec3(70, 170, 6)), 0.01f);

        const auto quad = AddQuad(world, Plain(red));
        const Picture picture = Global<Renderer>().Capture();
        EXPECT_TRUE(LooksLike(PixelAt(picture, {70, 170}), red));
        EXPECT_TRUE(LooksLike(PixelAt(picture, {30, 170}), Colors::black));
        // Otherwise this quad would still be in the picture taken with the next projection.
        quad->SetEnabled(false);
    }
}

TEST_F(Rendering, LayersDepthBlendingBackdropAndFog) {
    const MaterialPtr sky = Plain(blue);
    // The sky is nearer than everything added later, yet must be covered by it, because a backdrop
    // does not take part in depth.
    sky->backdrop = true;
    AddQuad({0, 0, 1}, sky);
    EXPECT_TRUE(LooksLike(Seen({0, 0, 1}), blue));

    AddQuad({0, 0, 2}, Plain(green.WithAlpha(0.5f), Blend::Alpha))->Object().layer = 5;
    const auto solid = AddQuad({0, 0, 4}, Plain(red));
    // Half green over solid red: 0.5 * green + 0.5 * red.
    EXPECT_TRUE(LooksLike(Seen({0, 0, 1}), {0.5f, 0.5f, 0}));

    // The mask leaves out layer 5 and with it the green quad. Fog runs from 2 to 6, so the red
    // quad at 4 is halfway into white: {1, 0.5, 0.5}.
    camera->cullingMask = Camera::LayerBit(0);
    camera->fog = Fog{Colors::white, 2, 6};
    EXPECT_TRUE(LooksLike(Seen({0, 0, 1}), {1, 0.5f, 0.5f}));

    solid->Object().SetLocalEuler({0, 180, 0});
    EXPECT_TRUE(LooksLike(Seen({0, 0, 1}), blue)) << "the back of an opaque triangle shows";
}

TEST_F(Rendering, PaintsTheBackdropInItsOrderWhicheverPartsAreOpaque) {
    // Their distances say nothing: a backdrop lies behind everything, in its painting order.
    const auto paint = [&](float distance, int order, Color color, Blend blend) {
        const MaterialPtr material = Plain(color, blend);
        material->backdrop = true;
        AddQuad({0, 0, distance}, material)->sorting.order = order;
    };
    paint(3, 0, blue, Blend::Opaque);
    paint(1, 1, green.WithAlpha(0.5f), Blend::Alpha);
    EXPECT_TRUE(LooksLike(Seen({0, 0, 1}), {0, 0.5f, 0.5f}));
    paint(4, 2, red, Blend::Opaque);
    EXPECT_TRUE(LooksLike(Seen({0, 0, 1}), red)) << "a later opaque part hides the earlier ones";
    paint(2, 3, green.WithAlpha(0.5f), Blend::Alpha);
    EXPECT_TRUE(LooksLike(Seen({0, 0, 1}), {0.5f, 0.5f, 0}));
    // Additive white takes {0.5, 0.5, 0} past 1 in two channels, and the result is cut off at
    // white.
    paint(5, 4, Colors::white, Blend::Additive);
    EXPECT_TRUE(LooksLike(Seen({0, 0, 1}), Colors::white));

    camera->farClip = 10;
    // Farther than every backdrop part, which lie at 1 to 5, and just inside the far plane.
    AddQuad({0, 0, 9.99f}, Plain(blue));
    EXPECT_TRUE(LooksLike(Seen({0, 0, 1}), blue)) << "the world lies in front of the backdrop up to the far plane";
}

// Each shader must show a bright surface without a texture and a dark one with a black texture,
// which proves that it really samples the texture. The quad starts without a material and gets one
// before the first capture.
TEST_F(Rendering, EveryShaderDrawsWithAndWithoutATexture) {
    const auto quad = AddQuad({0, 0, 2}, nullptr);
    quad->Object().SetLocalEuler({0, 60, 0});
    for (const char* name : {"Unlit", "Lit", "Grid", "Custom/Xray", "Grayscale"}) {
        quad->SetSharedMaterial(Material::Create(name, FindShader(name).value()));
        EXPECT_GT(Seen({0, 0, 2}).g, 0.2f) << name;
        quad->SharedMaterial()->SetMainTexture(Texture::FromPicture({1, 1, Colors::black}));
        EXPECT_LT(Seen({0, 0, 2}).g, 0.1f) << name;
    }
}

TEST_F(Rendering, ATexturedSurfaceTakesTheFogWhenOpaqueAndFadesInItWhenBlended) {
    const MaterialPtr sky = Plain(blue);
    sky->backdrop = true;
    AddQuad({0, 0, 1}, sky);
    camera->fog = Fog{Colors::white, 2, 6};
    const auto quad = AddQuad({0, 0, 4}, nullptr);
    for (const auto& [blend, seen] :
         {std::pair{Blend::Opaque, Color{0.5f, 0.5f, 0.5f}}, {Blend::Alpha, {0, 0, 0.5f}}}) {
        quad->SetSharedMaterial(Plain(Colors::white, blend));
        quad->SharedMaterial()->SetMainTexture(Texture::FromPicture({1, 1, Colors::black}));
        EXPECT_TRUE(LooksLike(Seen({0, 0, 4}), seen)) << static_cast<int>(blend);
    }
}

TEST_F(Rendering, AMaterialThatTestsNoDepthNeitherHidesNorIsHidden) {
    const auto nearer = AddQuad({0, 0, 2}, Plain(red));
    const MaterialPtr picture = Plain(green);
    picture->depthTested = false;
    // Sorted after the red quad, so it is painted over it in spite of being farther away.
    AddQuad({0, 0, 4}, picture)->sorting.order = 1;
    EXPECT_TRUE(LooksLike(Seen({0, 0, 2}), green));

    // The red quad did write depth and would hide the blue one. With it gone, blue at 6 shows over
    // green at 4 only because green left no depth behind.
    nearer->SetEnabled(false);
    AddQuad({0, 0, 6}, Plain(blue))->sorting.order = 2;
    EXPECT_TRUE(LooksLike(Seen({0, 0, 2}), blue));
}

// The picture passes through decoding, a sprite, the render texture and an overlay. An odd number
// of vertical flips on the way would swap the two colours.
TEST_F(Rendering, TexturesStayUprightThroughARenderTexture) {
    const char* redOverBlue = R"(<svg width="8" height="8"><rect width="8" height="4" fill="red"/>
                                 <rect y="4" width="8" height="4" fill="blue"/></svg>)";
    const auto sprite = SceneObject::Create("sprite")->Add<SpriteRenderer>();
    sprite->sprite = Sprite::Create(Texture::Decode(redOverBlue));
    sprite->Object().SetLocalPosition({0, 0, 1});
    sprite->Object().SetLocalScale(Vec3(20));
    // From here on the camera draws into the texture, so the screen shows it only through the
    // overlay that follows.
    camera->targetTexture = std::make_shared<RenderTexture>(1024, 1024);
    AddFlat(0, [&](DrawList& list) {
        list.AddRect({camera->targetTexture.get()}, {{0, 0}, {100, 200}}, Colors::white);
    });

    const Picture picture = Snapshot("render_texture");
    EXPECT_TRUE(LooksLike(PixelAt(picture, {50, 180}), red));
    EXPECT_TRUE(LooksLike(PixelAt(picture, {50, 20}), blue));
}

TEST_F(Rendering, BatchesByMaterialAndCullsLongMeshesInChunks) {
    const MaterialPtr materials[] = {Plain(red), Plain(green)};
    // The two materials alternate with depth; drawn strictly by distance, the quads would need 20
    // calls. Grouped, they need 2, and the road makes 3.
    for (int i = 0; i < 20; ++i) AddQuad({0, 0, 5.0f + i}, materials[i % 2]);
    MeshBuilder road;
    // 10000 quads are 20000 triangles in one mesh. With the far plane at 100 only a small part may
    // be drawn, which the limit of 500 checks.
    for (float z = -5000; z < 5000; ++z) road.Quad({-1, -1, z}, {-1, -1, z + 1}, {1, -1, z + 1}, {1, -1, z}, blue);
    SceneObject::Create("road")->Add<MeshRenderer>(road.Build(), Plain(Colors::white));
    camera->farClip = 100;

    // This comes first because the statistics below describe the picture it draws. The road's
    // vertex colour appears unchanged since its material is white.
    EXPECT_TRUE(LooksLike(Seen({0, -1, 3}), blue));
    EXPECT_EQ(Global<Renderer>().Stats().drawCalls, 3);
    EXPECT_LT(Global<Renderer>().Stats().triangles, 500);
}

TEST_F(Rendering, BloomSpreadsOnlyWhatIsBright) {
    const auto quad = AddQuad({0, 0, 8}, Plain(green));
    const auto bloom = camera->Object().Add<Bloom>();
    // The quad ends at x = 0.5, so any green here is glow and not the quad itself.
    constexpr Vec3 beside{0.7f, 0, 8};
    for (const bool fine : {false, true}) {
        bloom->highQuality = bloom->antiFlicker = fine;
        EXPECT_GT(Seen(beside).g, 0.05f);
    }
    quad->SetSharedMaterial(Plain({0, 0.5f, 0}));
    // Exactly zero: a half-bright surface must add no glow at all, even a faint one.
    EXPECT_EQ(Seen(beside).g, 0);
}

TEST_F(Rendering, ThePictureOfARenderTextureThatIsNotSmoothedGlowsAsSmoothly) {
    // Thin and slanting, so that each pixel of the glow has only some of its pixels lit.
    const auto line = AddQuad({0, 0, 8}, Plain(green));
    line->Object().SetLocalScale({0.03f, 4, 1});
    line->Object().SetLocalEuler({0, 0, 20});
    camera->Object().Add<Bloom>();
    // As large as the screen rectangle it is shown in, so pixels match one to one. Smoothing then
    // makes no difference to showing the picture, and the two captures can be compared exactly.
    camera->targetTexture = std::make_shared<RenderTexture>(100, 200);
    AddFlat(0, [&](DrawList& list) {
        list.AddRect({camera->targetTexture.get()}, {{0, 0}, {100, 200}}, Colors::white);
    });

    const Picture smoothed = Global<Renderer>().Capture();
    // The sampling changes as the picture is shown, so the glow reads it unsmoothed from the next frame.
    camera->targetTexture->smooth = false;
    Global<Renderer>().DrawFrame();
    const Picture exact = Global<Renderer>().Capture();
    EXPECT_EQ(exact.pixels, smoothed.pixels);
}

TEST_F(Rendering, OverlaysSortClipAndShowChangedGlyphs) {
    const auto glyphs = std::make_shared<AlphaTexture>(1, 1);
    AddFlat(2, [&](DrawList& list) {
        list.PushClip({{0, 150}, {100, 200}});
        list.AddRect({glyphs.get()}, {{0, 0}, {100, 200}}, green);
        list.PopClip();
    });
    AddFlat(0, [](DrawList& list) { list.AddRect({}, {{0, 0}, {100, 200}}, red); });
    // This capture also makes the renderer use the glyph texture while it is still empty. The
    // later Write therefore has to reach a texture already in use.
    EXPECT_TRUE(LooksLike(PixelAt(Global<Renderer>().Capture(), {50, 180}), red));

    const std::uint8_t opaque = 255;
    glyphs->Write(0, 0, 1, 1, &opaque, 1);
    const Ref<SceneObject> effect = SceneObject::Create("effect");
    // Kept inactive until everything is set, because playOnAwake starts the system on waking with
    // the settings it finds then.
    effect->SetActive(false);
    effect->SetLocalPosition({50, 150, 0});
    const auto particles = effect->Add<ParticleSystem>();
    // A single still particle 40 pixels wide around {50, 150} covers y from 130 to 170. Green, of
    // order 2, is clipped to 150 and above, so y = 160 is green, 140 is blue and 20 has only the
    // red ground.
    particles->main = {.playOnAwake = true, .startSpeed = 0, .startSize = 40, .startColor = blue};
    particles->emission.burst = 1;
    particles->overlay = true;
    particles->sorting.order = 1;
    effect->SetActive(true);
    app.RunFrames();

    const Picture picture = Snapshot("overlays");
    EXPECT_TRUE(LooksLike(PixelAt(picture, {50, 160}), green));
    EXPECT_TRUE(LooksLike(PixelAt(picture, {50, 140}), blue));
    EXPECT_TRUE(LooksLike(PixelAt(picture, {50, 20}), red));
}

TEST_F(Rendering, DebugLinesLastForTheirTime) {
    DebugDraw::Line({-1, 0, 3}, {1, 0, 3}, green, 0.5f);
    // Seen at 0.4 of its 0.5 seconds, and gone at 0.6.
    app.RunSeconds(0.4);
    EXPECT_TRUE(LooksLike(PixelAt(Global<Renderer>().Capture(), centre), green));
    app.RunSeconds(0.2);
    EXPECT_TRUE(LooksLike(PixelAt(Global<Renderer>().Capture(), centre), Colors::black));
}

TEST_F(Rendering, FollowsTheScreenAndSurvivesARestart) {
    camera->backgroundColor = blue;
    // Draws once at the old size, so that the resize has to replace what was already set up for
    // 100 by 200.
    Global<Renderer>().DrawFrame();
    Screen::Resize(64, 32);
    ASSERT_TRUE(Global<Renderer>().SavePng(app.DataFolder() / "shot.png"));
    EXPECT_FALSE(Global<Renderer>().SavePng(app.DataFolder() / "missing/shot.png"));
    EXPECT_EQ(Global<Renderer>().Capture().width, 64);

    app.Restart();
    // The blue background went with the camera. The pixel is read directly, as Seen would need
    // that camera.
    EXPECT_TRUE(LooksLike(PixelAt(Global<Renderer>().Capture(), centre), Colors::black));
}

}  // namespace
}  // namespace hm
