// The drag that steers the car, and how the car leans into it.

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/car1.h"
#include "gameplay/player/player_controller.h"

namespace hm {
namespace {

// In pixels a frame, after the steering factor.
constexpr float edgeBumpPixels = 25;
constexpr float fastDragPixels = 100;

constexpr float fastDragRollDegrees = 10;
constexpr float calmAfterSeconds = 0.3f;
constexpr float levelSeconds = 0.35f;
constexpr float settleSeconds = 0.2f;

}  // namespace

void PlayerController::ReadPointer() {
    const auto& input = Global<Input>();
    if (input.PointerWentDown()) {
        isMouseDown_ = true;
        // Recorded on the press, so the first step of a drag is measured from the finger and not
        // from where the last drag ended.
        lastMousePosition_ = input.PointerPosition();
    } else if (input.PointerWentUp()) {
        isMouseDown_ = false;
        LevelBody();
    }
}

void PlayerController::Steer() {
    // The flag starts out true, so a finger already down when the run begins can steer without a
    // press having been seen. The PointerIsDown test below covers the case of no finger at all.
    if (!isMouseDown_) return ResetCarRotation();
    const auto& input = Global<Input>();
    if (GameManager::Instance()->isAutoDrive || !input.PointerIsDown()) return;

    float x = 0;  // A run that starts under a held finger starts in the middle.
    if (lastMousePosition_) {
        // The drag since the last call, scaled by at least 2. At a MoveRate of 3.5 on a screen
        // 1000 wide, 40 pixels become 140 and move the car by 0.14.
        const float pixels = (input.PointerPosition().x - lastMousePosition_->x) * std::max(MoveRate, 2.0f);
        x = std::clamp(car->LocalPosition().x + pixels / Screen::Size().x, -maxBoundary, maxBoundary);
        Lean(pixels, x);
    }
    car->SetLocalPosition({x, car->LocalPosition().y, 0});
    lastMousePosition_ = input.PointerPosition();
}

void PlayerController::Lean(float pixels, float x) {
    const float share = pixels / Screen::Size().x;
    // Only sets the goal; LateUpdate turns the car towards it. With the default speeds, a share of
    // 0.05 asks for 20 degrees, and from 0.1 on it stays at 40.
    targetRotation_ = AngleAxis(std::clamp(share * rotateSpeed, -1.0f, 1.0f) * MaxCarHeadRotate, worldUp);

    const bool atEdge = std::abs(x) >= maxBoundary;
    // Resting at the edge is not enough: the finger must still push by more than the bump
    // threshold. The roll is negative on the right side and positive on the left.
    if (atEdge && std::abs(pixels) > edgeBumpPixels) {
        isCarShake_ = false;
        isMaxBoundary_ = true;
        ShakeFunc(x > 0 ? -MaxTiltBoundary : MaxTiltBoundary);
        ResetCarRotation();
    } else if (std::abs(pixels) > fastDragPixels) {
        ShakeFunc(std::clamp(share * ShakeRoateSpeed, -1.0f, 1.0f) * fastDragRollDegrees);
        carMoveRotation();
        isCarShake_ = false;
        turnTime_ = 0;
    } else {
        // Slow frames add up until the next fast drag clears them. A car in the move state needs
        // 0.3 s of them before it levels; one in the normal state counts as calm at once.
        turnTime_ += Time::Delta();
        const bool calm =
            (cartype == CarType::move && turnTime_ >= calmAfterSeconds) || cartype == CarType::normal || isMaxBoundary_;
        if (!calm) return;
        turnTime_ = 0;
        // The latch levels the body once per calm spell instead of restarting the tween on each
        // slow frame. A fast drag or an edge bump releases it; at the edge it is not even set.
        if (!atEdge && !std::exchange(isCarShake_, true)) LevelBody();
        ResetCarRotation();
    }
}

void PlayerController::LateUpdate() {
    if (!car) return;
    if (DriftTime > 0) {
        DriftTime -= Time::Delta();
        return;
    }
    // At the boundary the car straightens although the finger is still down, at the slower return
    // rate. With a followSpeed of 10 and a frame of 0.02, steering closes 0.2 of the remaining
    // angle and returning 0.1.
    const bool steering = isMouseDown_ && std::abs(car->LocalPosition().x) < maxBoundary;
    const float share = Time::Delta() * followSpeed * (steering ? 1 : backRotationSpeed);
    car->SetLocalRotation(Slerp(car->LocalRotation(), steering ? targetRotation_ : noRotation, share));
}

void PlayerController::ResetCarRotation() {
    // A small jump is left to end by itself, as SmalllJump's completion sets the type back.
    if (cartype != CarType::smallJump) cartype = CarType::normal;
}

void PlayerController::carMoveRotation() {
    if (cartype == CarType::normal) cartype = CarType::move;
}

void PlayerController::Drift(bool isRight) {
    Tweens::LocalRotate(car, {0, isRight ? 40 : -40, 0}, 0.5f);
}

void PlayerController::CancelDrift() {
    Tweens::LocalRotate(car, Vec3(0), 1);
}

void PlayerController::LevelBody() {
    // A recession range of 0 makes the first swing end at zero rotation, so this is a plain return
    // to level.
    ShakeFunc(CarScript->CarBodyShake->LocalEuler(), levelSeconds, 0, 0);
}

void PlayerController::ShakeFunc(Vec3 power, float time, int num, float recessionrange) {
    if (cartype == CarType::smallJump) return;
    shakeTween_.Kill();
    // Brings a z angle such as 350 to -10, so the counter-swing goes the right way and by the
    // right amount.
    if (power.z > 180) power.z -= 360;

    // A z of 20 with a range of 0.5 and num 2 swings to -10, 5 and -2.5, then settles at 0: num +
    // 1 swings in all.
    const Vec3 end = power * -recessionrange;
    shakeTween_ = Tweens::LocalRotate(CarScript->CarBodyShake, end, time).OnComplete([=, this] {
        if (num > 0) return ShakeFunc(end, time, num - 1, recessionrange);
        Tweens::LocalRotate(CarScript->CarBodyShake, Vec3(0), settleSeconds);
    });
}

void PlayerController::ShakeFunc(float rotateZ) {
    if (cartype != CarType::smallJump) Tweens::LocalRotate(CarScript->CarBodyShake, {0, 0, rotateZ}, settleSeconds);
}

void PlayerController::FluctuateFunc(float y, float time, int num, float recessionrange) {
    if (cartype == CarType::smallJump) return;
    shakeTween_.Kill();

    // Here y only sizes the first move, which goes the opposite way: 0.4 with a range of 0.5 moves
    // the body to -0.2.
    const float end = -y * recessionrange;
    const Ref<SceneObject> body = CarScript->CarBodyShake;
    shakeTween_ = Tweens::LocalMoveY(body, end, time).OnComplete([=, this] {
        if (num > 0) FluctuateFunc(end, time, num - 1, recessionrange);
    });
    // Also when a roll cuts the bounce short, the body comes back to its height.
    shakeTween_.OnKill([=, this] {
        // An active shakeTween_ means that the next swing has already taken over, and a return to
        // 0 would then fight it for the body's height.
        if (!shakeTween_.IsActive()) Tweens::LocalMoveY(body, 0, settleSeconds);
    });
}

}  // namespace hm
