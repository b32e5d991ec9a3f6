/*
 * Runs the play cameras in a small scene with a car that does not drive, and checks which virtual
 * camera leads, where the main camera ends up and what it shows. The fixture builds the app and
 * the scene anew for each test; the tests then change priorities, the camera index or the screen,
 * and let frames pass before they look at anything that moves.
 */
#include <gtest/gtest.h>

#include "data/constants/item_const_data.h"
#include "data/state/data_manager.h"
#include "engine/camera_rig/virtual_camera.h"
#include "engine/core/screen.h"
#include "engine/scene/templates.h"
#include "gameplay/cameras/camera_new.h"
#include "gameplay/cameras/rt_camera.h"
#include "gameplay/cameras/virtual_camera_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/player_controller.h"
#include "scenes/tracks/camera_rig.h"
#include "support/test_app.h"

namespace hm {
namespace {

/// The shipped rig around a car that stands still, with the second camera chosen.
class CamerasTest : public testing::Test {
protected:
    CamerasTest() {
        GameManager::Instance()->SetEnabled(false);
        GameManager::Instance()->sceneID = 2002;
        // This only stores the builder. It runs inside LoadNow, and `car` is empty until then.
        Global<SceneManager>().Register("Demo", [this](Scene& scene) {
            const auto carrier = scene.Create("Player");
            carrier->SetRotation(LookRotation(worldRight));
            // The controller is there for code that looks it up, but disabled, so it does not move
            // the car.
            carrier->Add<PlayerController>()->SetEnabled(false);
            car = carrier->CreateChild("Car");
            car->tag = "Car";
            BuildCameraRig(*carrier, Art::Track::City);
        });
        Global<SceneManager>().LoadNow("Demo");
        // Choosing a camera acts on the main camera at once, so the scene has to be loaded first.
        DataManager::SetPlayerCameraIndex(1);
        app.RunSeconds(1);
    }

    // Members are destroyed in reverse order, so `car` lets go of its object before the app ends.
    TestApp app;
    Ref<SceneObject> car;
};

TEST_F(CamerasTest, TheRunInWaitsForTheTapAndArrivesAtTheViewOfTheRun) {
    const auto cameras = VirtualCameraManager::Instance();
    EXPECT_EQ(VirtualCamera::Leading(), cameras->CMFollow[1]);
    // The cart logs this line, "movement ended", on arrival; a second has passed and it has not.
    EXPECT_FALSE(app.Logged("移动结束"));

    cameras->SetEnabled(false);  // The end of the run-in would call on the play board.
    // Stands in for the tap. Only the chosen cart is started, and cart 0 must stay at 0.
    cameras->DollyCart[1]->isBegin = true;
    app.RunSeconds(2);
    const SceneObject& camera = Camera::Main()->Object();
    EXPECT_LT(glm::distance(camera.LocalPosition(), Vec3(0, 0.87f, -2.02f)), 0.001f);
    EXPECT_NEAR(camera.LocalEuler().x, 12.97f, 0.01f);
    EXPECT_EQ(cameras->DollyCart[0]->m_Position, 0);

    cameras->SetEndPriority();
    // The fever camera outranks the end camera while this is 2 and gives way to it again at 0.
    cameras->SetFeverCameraPriority(2);
    EXPECT_EQ(VirtualCamera::Leading(), cameras->CMFever[1]);
    cameras->SetFeverCameraPriority(0);
    EXPECT_EQ(VirtualCamera::Leading(), cameras->CMEnd[1]);
}

TEST_F(CamerasTest, FollowsPartOfTheWayAndKeepsAnOuterLaneInSightOnATallScreen) {
    Screen::Resize(540, 1260);
    GameManager::Instance()->IsPlaying = true;
    VirtualCameraManager::Instance()->SetEndPriority();
    car->SetLocalPosition({0.65f, 0, 0});
    app.RunSeconds(3);

    // The camera goes 0.3 sideways for the car's 0.65, a little under half the way.
    EXPECT_NEAR(CameraNew::Instance()->CMFoloowTransform[1]->LocalPosition().x, 0.3f, 0.001f);
    // The point is near the car's outer rear corner, half a car's width from its middle; it must
    // stay left of the screen's right edge at 540.
    EXPECT_LT(Camera::Main()->WorldToScreenPoint(car->TransformPoint({0.16f, 0, -0.3f})).x, 540);
}

TEST_F(CamerasTest, TheBackgroundSlidesBackFromDownTheRoad) {
    const auto background = CameraNew::Instance()->GameBg;
    const float restX = background->Position().x;
    CameraNew::Instance()->SetGameBgActive(true);
    EXPECT_NEAR(background->Position().x, restX + 51, 0.001f);
    // Covering 51 units in 5.1 seconds takes an average of 10 units a second.
    app.RunSeconds(5.1);
    EXPECT_NEAR(background->Position().x, restX, 0.001f);
}

TEST_F(CamerasTest, AnIndexBeyondOneTableAppliesWhatComesBeforeIt) {
    // Index 2 still has a field of view, which is applied; a later lookup fails, and that is
    // logged instead of reaching the caller.
    DataManager::SetPlayerCameraIndex(2);
    EXPECT_EQ(Camera::Main()->fieldOfView, 45);
    EXPECT_TRUE(app.Logged("异常:"));
}

TEST_F(CamerasTest, TheReducedPictureFollowsTheScreenAndGoesWithItsCamera) {
    RegisterCameraTemplates();
    // A percentage: 80 percent of 1080 by 2340 is 864 by 1872.
    ItemConstData::Run().RtCameraNum = 80;
    const auto scaler = Instantiate(Global<Templates>().Load("RTCamera"));
    Screen::Resize(1080, 2340);
    app.RunFrames();

    EXPECT_EQ(Camera::Main()->targetTexture->Size(), Vec2(864, 1872));
    EXPECT_FLOAT_EQ(scaler->Get<RTCamera>()->quadTF->LocalScale().x, 864.0f / 1872);
    // The main camera must not keep drawing into a texture that goes with this object.
    DestroyImmediate(scaler);
    EXPECT_EQ(Camera::Main()->targetTexture, nullptr);
}

}  // namespace
}  // namespace hm
