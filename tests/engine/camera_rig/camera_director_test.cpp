/*
 * Checks how a CameraDirector moves a camera between two virtual cameras on one rig as their
 * priorities change: a cut at first, then a blend of one second, also while the rig itself moves.
 */
#include "engine/camera_rig/camera_director.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "support/test_app.h"

namespace hm {
namespace {

TEST(CameraDirector, GlidesToTheLatestOfEqualCamerasAndKeepsUpWithAMovingRig) {
    TestApp app;
    const auto rig = SceneObject::Create("rig");
    const auto addView = [&](float height, float fieldOfView) {
        const auto view = rig->CreateChild("view")->Add<VirtualCamera>();
        view->Object().SetLocalPosition({0, height, 0});
        view->fieldOfView = fieldOfView;
        return view;
    };
    const auto high = addView(3, 70);
    const auto low = addView(1, 30);
    const auto camera = rig->CreateChild("camera")->Add<Camera>();
    camera->Object().Add<CameraDirector>()->blendSeconds = 1;

    low->SetPriority(2);
    app.RunFrames();
    EXPECT_EQ(camera->Object().Position(), Vec3(0, 1, 0)) << "the first view is a cut";

    high->SetPriority(2);
    rig->SetPosition({100, 0, 0});
    app.RunFrames(30);
    // Halfway through the blend the height is between 1 and 3 and the field of view between 30 and
    // 70, already at the rig's new place.
    EXPECT_LT(glm::distance(camera->Object().Position(), Vec3(100, 2, 0)), 0.01f);
    EXPECT_NEAR(camera->fieldOfView, 50, 0.1f);

    high->SetPriority(0);
    // Outlasts the one-second blend, so the value must be exactly that of the low view.
    app.RunFrames(70);
    EXPECT_EQ(camera->fieldOfView, 30);
}

}  // namespace
}  // namespace hm
