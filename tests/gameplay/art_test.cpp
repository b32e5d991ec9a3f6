/*
 * Checks the size and look of the generated art. Cars are measured by the vertices of their
 * meshes, head pictures by counting pixels, and the sky by comparing one pixel between snapshots
 * taken from different places and with different scenery.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "scenes/art/car_art.h"
#include "scenes/art/track_art.h"
#include "support/snapshot.h"
#include "support/test_app.h"

namespace hm::Art {
namespace {

constexpr const char* models[] = {"ember",  "pipit",   "brawler",  "zephyr", "dunehopper",
                                  "cinder", "bulwark", "nocturne", "lancet", "halcyon"};

TEST(CarArt, EveryPlayModelFillsALaneAndStandsOnTheRoad) {
    TestApp app;
    for (const char* model : models) {
        const Ref<SceneObject> root = SceneObject::Create(model);
        const CarParts parts = BuildPlayCar(*root, model, std::array{4});
        Bounds bounds;
        // Vertices are measured in world space, so the scale and place of each part count as well
        // as its mesh.
        for (const Ref<MeshRenderer>& part : parts.bodyHit->GetAllInChildren<MeshRenderer>()) {
            for (const Vertex& vertex : part->mesh->Vertices())
                bounds.Include(part->Object().TransformPoint(vertex.position));
        }
        // Lane centres lie 0.325 apart, so a car may be 0.001 wider than a lane and must fill
        // about 89 percent of it.
        EXPECT_LE(bounds.Size().x, 0.326f) << model;
        EXPECT_GE(bounds.Size().x, 0.29f) << model;
        EXPECT_NEAR(bounds.min.y, 0, 0.012f) << model;
    }
}

TEST(CarArt, HeadPicturesShowTheWholeCarInItsPaint) {
    for (const char* model : models) {
        const Picture head = CarHeadSprite(model, 1, model)->texture->Pixels();
        int green = 0;
        int cutOff = 0;
        for (int y = 0; y < head.height; ++y) {
            for (int x = 0; x < head.width; ++x) {
                const Color32 pixel = head.At(x, y);
                // An opaque pixel of red 60, green 200 and blue 90 counts as paint; with red 120
                // it does not, as 240 is more than 200.
                green += pixel.a == 255 && pixel.g > 2 * pixel.r && pixel.g > pixel.b;
                // A clearly covered pixel on the border means that the car is cropped. Faint ones,
                // up to an alpha of 40, are let through.
                cutOff += (x == 0 || y == 0 || x == head.width - 1 || y == head.height - 1) && pixel.a > 40;
            }
        }
        EXPECT_GT(green, 3000) << model;
        EXPECT_EQ(cutOff, 0) << model;
    }
}

TEST(TrackArt, TheSkyTravelsWithTheCameraAndFollowsTheMood) {
    TestApp app;
    Screen::Resize(108, 192);
    const Ref<Camera> camera = SceneObject::Create("camera")->Add<Camera>();
    camera->Object().SetLocalEuler({0, 90, 0});
    constexpr Vec2 aboveHorizon{54, 120};
    for (const Track track : {Track::Sunset, Track::City, Track::Aurora}) {
        const Ref<SceneObject> root = SceneObject::Create("track");
        const TrackParts parts = BuildTrack(*root, track);
        DressPlayCamera(*camera, track);
        camera->Object().SetLocalPosition({0, 1, 0});
        const Color first = PixelAt(Snapshot("track_start"), aboveHorizon);

        // A sky fixed in the world would be left behind here, and the pixel would change.
        camera->Object().SetLocalPosition({5000, -30, 200});
        EXPECT_TRUE(LooksLike(PixelAt(Snapshot("track_far"), aboveHorizon), first));

        // Only the scenery's material is touched; the sky has to take up the change while the app
        // runs.
        parts.sceneryMaterial->SetMainTexture(parts.sceneryTextures.at(1));
        app.RunSeconds(2);
        EXPECT_FALSE(LooksLike(PixelAt(Snapshot("track_mood"), aboveHorizon), first));
        // The old track must be gone before the next one is built, or both would be in the
        // picture.
        DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace hm::Art
