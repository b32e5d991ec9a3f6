// The flights across the gaps, and the hops on the road.

#include "data/state/data_manager.h"
#include "engine/core/time.h"
#include "engine/tween/animator.h"
#include "framework/utility/math_parabola.h"
#include "gameplay/cameras/camera_new.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/car1.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/run_rules.h"
#include "gameplay/road/road_follower.h"
#include "gameplay/road/spaw_spline.h"

namespace hm {
namespace {

constexpr float landingClearance = 0.1f;
constexpr Vec3 alongTheRoad{0, 90, 0};
constexpr float hopPitchDegrees = 20;

void SwingCamera(float degrees) {
    CameraNew::Instance()
        ->CMFoloowTransform.at(DataManager::PlayerCameraIndex())
        ->SetLocalRotation(AngleAxis(degrees, worldRight));
}

}  // namespace

// The flight is a function of the run's clock, so it stands still with the run and never drifts from the chart.
Task PlayerController::jumpIEn() {
    const auto road = SpawSpline::Instance();
    // The first flight has jumpNumber 1: it leaves road 0 for road 1 with the time and duration at
    // index 0. The list must therefore hold one road more than there are jumps, or at() throws.
    const Ref<SplineContainer> next = road->ToOneList.at(jumpNumber);
    const Vec3 from = road->ToOneList.at(jumpNumber - 1)->LastPoint().position;
    const Vec3 to = next->Point(0).position + landingClearance * worldUp;
    // The chart's moment, not the frame's: a take-off noticed 0.02 s late starts 0.02 s into the
    // arc.
    const float takeOff = road->JumpTimeList().at(jumpNumber - 1) + leadInSeconds;
    const float duration = road->JumpDuringList().at(jumpNumber - 1);
    const float swingSeconds = duration * 0.2f * CameraDurTimeRate;
    const Quat heading = Object().Rotation();

    ShowBoost(true);
    SmallJumpAnimation(CarScript->carAnimator, duration);  // In fever too.
    for (float flown = timer - takeOff; flown < duration; flown = timer - takeOff) {
        Object().SetPosition(MathParabola::Parabola(from, to, jumpHeight, flown / duration));
        // The share passes 0 at half-way and reaches 1 on landing; three quarters through it is
        // 0.5.
        Object().SetRotation(Slerp(heading, FromEuler(alongTheRoad), 2 * flown / duration - 1));
        // Ramps up after take-off and down before landing. For a 2 s flight at rate 1 the ramp
        // lasts 0.4 s, so a TotalAngle of 5 gives 2.5 degrees at 0.2 s and again at 1.8 s.
        SwingCamera(TotalAngle * Clamp01(std::min(flown, duration - flown) / swingSeconds));
        co_await NextFrame{};
    }

    // The loop ends without drawing a last frame at zero swing, so the camera is levelled here.
    SwingCamera(0);
    ShowBoost(false);
    FluctuateFunc(landingY, landingDurTime, landingNumber, landingRecessionRange);
    roadStartTime_ = takeOff + duration;
    // The follower takes this frame's step yet, which is part of the time since the landing.
    sf->spline = next;
    // Landing at 10.00 with the timer at 10.05 and a frame of 0.02 leaves 0.03 s of road to catch
    // up. A landing within this very frame would come out negative, hence the floor at 0.
    sf->excessLength = std::max(0.0f, timer - roadStartTime_ - Time::Delta()) * sf->followSpeed;
    sf->ResetOnlyPercent();
    sf->SetEnabled(true);
}

void PlayerController::ShowBoost(bool on) const {
    if (isFever) return;
    CarScript->ControllerTrail(!on);
    CarScript->ControllerSpeedup(on);
}

void PlayerController::SmalllJump(float duration) {
    // This state keeps shakes, bounces and steering from changing the car's pose type until the
    // sequence completes.
    cartype = CarType::smallJump;
    ShowBoost(true);
    Sequence(this)
        .Append(Tweens::LocalRotate(car, {-hopPitchDegrees, 0, 0}, duration / 2))
        .Append(Tweens::LocalRotate(car, {hopPitchDegrees, 0, 0}, duration / 2))
        .OnComplete([this] {
            cartype = CarType::normal;
            ShowBoost(false);
        });
}

void PlayerController::SmallJumpAnimation(const Ref<Animator>& ani, float duration) {
    // No trick up to 0.7 s; 0.9 s plays "one" and 1.5 s plays "two".
    if (ani && duration > 0.7f) ani->SetTrigger(duration > 1.1f ? "two" : "one");
}

}  // namespace hm
