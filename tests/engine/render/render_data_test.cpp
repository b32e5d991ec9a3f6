/*
 * Checks the data that rendering works from, without reading back a drawn picture: batches of 2D
 * shapes, mesh winding, image decoding, materials, particles and trails. The draw list and mesh
 * tests work mostly on plain objects, whereas those for particles and trails need a TestApp, since
 * their state advances only as frames are run. Times in them are game seconds unless the scale is
 * changed.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/mesh/mesh_builder.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/test_app.h"

namespace hm {
namespace {

// Ten rows alternate a plain and a textured rectangle. A row does not touch the texts of earlier
// rows, so its rectangle can join the first batch without changing what covers what, and 20 shapes
// need 2 batches.
TEST(DrawList, GathersShapesOfOnePaintUnlessThatWouldChangeThePicture) {
    const TexturePtr text = Texture::FromPicture({1, 1});
    DrawList list;
    for (float y = 0; y < 100; y += 10) {
        list.AddRect({}, {{0, y}, {50, y + 10}}, Colors::black);
        list.AddRect({text.get()}, {{5, y}, {45, y + 10}}, Colors::white);
    }
    EXPECT_EQ(list.Batches().size(), 2u);

    list.AddRect({}, {{0, 0}, {50, 100}}, Colors::black);
    EXPECT_EQ(list.Batches().size(), 3u) << "a panel over the texts must stay over them";

    list.PushClip({{0, 0}, {10, 10}});
    list.AddRect({}, {{20, 20}, {30, 30}}, Colors::black);
    EXPECT_EQ(list.Batches().size(), 3u) << "wholly clipped";
    // It has the same paint as the panel before it, so it is the clip rectangle that forces a new
    // batch.
    list.AddRect({}, {{5, 5}, {30, 30}}, Colors::black);
    EXPECT_EQ(list.Batches().size(), 4u) << "partly clipped";
    list.PopClip();

    TestApp app;
    const auto eye = SceneObject::Create("eye")->Add<Camera>();
    list.AddCamera(*eye);
    // It touches none of the earlier rectangles, yet may not join their batches, which are drawn
    // before the camera's picture at index 4.
    list.AddRect({}, {{60, 0}, {70, 10}}, Colors::black);
    ASSERT_EQ(list.Batches().size(), 6u) << "a shape over a camera's picture must stay over it";
    EXPECT_EQ(list.Batches()[4].camera, eye.Get());
}

TEST(MeshBuilder, SolidsFaceOutwardsEvenWhenMirrored) {
    const MeshPtr solids[] = {MeshBuilder().Box({}, {1, 2, 3}, {}).Build(),
                              MeshBuilder().Cylinder({0, -1, 0}, {0, 1, 0}, 1, 0, 6, {}).Build(),
                              MeshBuilder().Beam({-1, 0, -1}, {1, 0, 1}, 0.5f, {}).Build()};
    Mat4 mirror(1);
    // Mirroring one axis turns the winding round: corners that ran outwards would run inwards
    // unless Append swaps their order.
    mirror[0][0] = -1;
    for (const MeshPtr& solid : solids) {
        const MeshPtr mesh = MeshBuilder().Append(*solid).Append(*solid, mirror).Build();
        for (std::size_t i = 0; i < mesh->Indices().size(); i += 3) {
            const auto corner = [&](int k) { return mesh->Vertices()[mesh->Indices()[i + k]]; };
            const Vec3 a = corner(0).position;
            // Each solid encloses the origin, so a corner's position serves as an outward
            // direction. The cross product checks the winding, the next line the stored normal.
            EXPECT_GT(glm::dot(glm::cross(corner(1).position - a, corner(2).position - a), a), 0);
            EXPECT_GT(glm::dot(corner(0).normal, a), 0);
        }
    }
}

TEST(Picture, RefusesWhatIsNoPicture) {
    // The last one has a valid PNG signature, so recognising the format is not enough to accept
    // it.
    for (const std::string_view bytes : {"", "plain text", "\x89PNG\r\n\x1a\n and then nothing"}) {
        EXPECT_FALSE(Texture::Decode(bytes)) << bytes;
    }
}

TEST(Drawable, OwnMaterialLeavesOtherUsersAlone) {
    TestApp app;
    const auto original = SceneObject::Create("a")->Add<MeshRenderer>(Mesh::Quad(), Material::Create("shared"));
    const auto copy = Instantiate(original->Object())->Get<MeshRenderer>();
    copy->OwnMaterial().SetFloat("_Pow", 2);
    // A second call must return the material made by the first; another fresh copy would lose the
    // value just set.
    EXPECT_EQ(copy->OwnMaterial().GetFloat("_Pow"), 2);
    EXPECT_EQ(original->SharedMaterial()->GetFloat("_Pow"), 0);
}

TEST(ParticleSystem, PlaysWithItsChildrenInGameTimeAndReportsItsEndOnce) {
    TestApp app;
    const auto burst = SceneObject::Create("burst")->Add<ParticleSystem>();
    burst->main = {.duration = 0.1f, .startLifetime = 0.5f};
    burst->emission.burst = 12;
    const auto stream = burst->Object().CreateChild("stream")->Add<ParticleSystem>();
    stream->main = {.loop = true, .startLifetime = 1, .maxParticles = 30};
    stream->emission.rate = 100;
    int ends = 0;
    burst->onStopped.ConnectForever([&] { ++ends; });

    burst->Play();
    app.RunSeconds(0.2);
    // All 12 outlive the 0.1 second duration because each lives for 0.5. The child was started by
    // the same Play and has emitted 100 * 0.2 = 20.
    EXPECT_EQ(burst->ParticleCount(), 12);
    EXPECT_NEAR(stream->ParticleCount(), 20, 2);

    Time::SetScale(0);
    app.RunSeconds(2);
    EXPECT_EQ(burst->ParticleCount(), 12);

    Time::SetScale(1);
    app.RunSeconds(0.5);
    EXPECT_FALSE(burst->IsPlaying());
    // By now 0.7 seconds of game time would have made 70 particles, none of them expired, so
    // maxParticles holds the count at 30.
    EXPECT_EQ(stream->ParticleCount(), 30);

    burst->Stop();
    // Stopping the parent also ends the child's emission; its last particles live one second more.
    // The parent had already ended, so this Stop must not report a second end.
    app.RunSeconds(1.1);
    EXPECT_FALSE(stream->IsPlaying());
    EXPECT_EQ(ends, 1);
}

TEST(TrailRenderer, KeepsOnlyItsRecentWay) {
    TestApp app;
    const auto trail = SceneObject::Create("trail")->Add<TrailRenderer>();
    trail->time = 0.25f;
    for (int frame = 0; frame < 100; ++frame) {
        trail->Object().Translate({0, 0, 1});
        app.RunFrames();
    }
    // Of 100 steps only those of the last quarter second are left.
    EXPECT_NEAR(trail->PointCount(), 16, 1);

    trail->time = 0;
    app.RunFrames();
    EXPECT_EQ(trail->PointCount(), 0);
}

}  // namespace
}  // namespace hm
