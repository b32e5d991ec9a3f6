/*
 * Makes tweens and sets them up through chained calls. The states are added to the global
 * TweenRunner, and a Tween is only a weak handle on one, so calls on a tween whose state is gone
 * do nothing. Rotations and jumps are built on Custom, whose `begin` function reads the starting
 * value and returns the function that applies each moment. A Sequence is itself a tween, and holds
 * other tweens as parts with their starting times.
 */
#include "engine/tween/tween.h"

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

namespace hm {

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    // The copy points to the same state, so a chain of calls sets up one tween.
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = state_.lock()) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto state = state_.lock()) {
        // Any negative count means without end; 0 is raised to 1, so a tween runs at least once.
        state->loops = count < 0 ? forever : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetRealTime() const {
    if (const auto state = state_.lock()) state->realTime = true;
    return *this;
}

Tween Tween::SetRelative() const {
    if (const auto state = state_.lock()) state->relative = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto state = state_.lock()) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    if (const auto state = state_.lock()) state->onKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->Kill();
}

Sequence::Sequence(Ref<const Tracked> owner) : Tween(Global<TweenRunner>().Add(std::move(owner))) {
    // The parts bring their own easing; a curve on the sequence would bend the time of all of them
    // once more.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    return Insert(tween, true);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(tween, false);
}

Sequence Sequence::AppendInterval(float seconds) const {
    const auto state = state_.lock();
    // A pause is a tween that changes nothing but takes up time in the sequence.
    return state ? Append(Tweens::Custom(state->owner, seconds, {})) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    const auto state = state_.lock();
    // A tween of no length, whose completion makes the call, so the parts after it are not
    // delayed.
    return state ? Append(Tweens::Custom(state->owner, 0, {}).OnComplete(std::move(callback))) : *this;
}

Sequence Sequence::Insert(const Tween& tween, bool afterAll) const {
    const auto state = state_.lock();
    const auto part = tween.state_.lock();
    // If either tween is gone, the sequence stays as it was.
    if (!state || !part) return *this;
    // Append moves the starting point to the present end, while Join keeps the last one. Append A
    // of 1 second, Join B of 2, Append C: A and B start at 0 and C at 2, when the longer of them
    // is over.
    if (afterAll) state->lastAppendSeconds = state->seconds;
    part->inSequence = true;
    state->parts.push_back({state->lastAppendSeconds, part});
    // The length is taken once, here, so a part needs its delay and loops set before it is added.
    state->seconds = std::max(state->seconds, state->lastAppendSeconds + static_cast<float>(part->TotalSeconds()));
    return *this;
}

namespace Tweens {
namespace {

/// Tweens one of the vectors of a transform. Here and below a plain pointer is safe: the object owns the tween.
template <auto get, auto set>
Tween Vector(const Ref<SceneObject>& object, const Vec3& end, float seconds) {
    // The template arguments choose the property, so one body serves world position, local
    // position and scale.
    const auto read = [target = object.Get()] { return (target->*get)(); };
    const auto write = [target = object.Get()](const Vec3& value) { (target->*set)(value); };
    return To(object, read, write, end, seconds);
}

Tween LocalAxis(const Ref<SceneObject>& object, int axis, float end, float seconds) {
    const auto read = [target = object.Get(), axis] { return target->LocalPosition()[axis]; };
    const auto write = [target = object.Get(), axis](float value) {
        // The position is read anew for each write and only one axis replaced, so tweens on the
        // other axes can run at the same time.
        Vec3 position = target->LocalPosition();
        position[axis] = value;
        target->SetLocalPosition(position);
    };
    return To(object, read, write, end, seconds);
}

template <auto get, auto set>
Tween Turn(const Ref<SceneObject>& object, const Vec3& degrees, float seconds) {
    return Custom(object, seconds, [target = object.Get(), degrees](bool relative) -> Apply {
        // The start is read when `begin` is called, not when the tween is made, so a turn goes on
        // from wherever earlier changes left the object.
        const Quat from = (target->*get)();
        // Multiplied on the right, a relative turn goes about the object's own axes as they stand
        // at the start.
        const Quat to = relative ? from * FromEuler(degrees) : FromEuler(degrees);
        // slerp takes the shorter way round, so a turn of 270 degrees shows as 90 the other way.
        // Normalizing keeps rounding errors out of the rotation.
        return [=](float t) { (target->*set)(glm::normalize(glm::slerp(from, to, t))); };
    });
}

template <auto get, auto set>
Tween Leap(const Ref<SceneObject>& object, const Vec3& end, float height, float seconds) {
    const auto begin = [target = object.Get(), end, height](bool relative) -> Apply {
        const Vec3 from = (target->*get)();
        const Vec3 to = relative ? from + end : end;
        // The arc is added to the straight path: 4 * t * (1 - t) is 0 at both ends and 1 halfway,
        // so a height of 2 lifts the object by exactly 2 at t = 0.5.
        return [=](float t) { (target->*set)(Lerp(from, to, t) + worldUp * (4 * height * t * (1 - t))); };
    };
    // Even time gives the parabola the look of a free fall; a later SetEase still replaces it.
    return Custom(object, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween Custom(Ref<const Tracked> owner, float seconds, std::function<Apply(bool)> begin) {
    const auto state = Global<TweenRunner>().Add(std::move(owner));
    // A negative time counts as none.
    state->seconds = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween Move(const Ref<SceneObject>& object, const Vec3& end, float seconds) {
    return Vector<&Transform::Position, &Transform::SetPosition>(object, end, seconds);
}

Tween LocalMove(const Ref<SceneObject>& object, const Vec3& end, float seconds) {
    return Vector<&Transform::LocalPosition, &Transform::SetLocalPosition>(object, end, seconds);
}

Tween LocalMoveX(const Ref<SceneObject>& object, float end, float seconds) {
    // Axes are numbered 0, 1 and 2 for x, y and z.
    return LocalAxis(object, 0, end, seconds);
}

Tween LocalMoveY(const Ref<SceneObject>& object, float end, float seconds) {
    return LocalAxis(object, 1, end, seconds);
}

Tween LocalMoveZ(const Ref<SceneObject>& object, float end, float seconds) {
    return LocalAxis(object, 2, end, seconds);
}

Tween Scale(const Ref<SceneObject>& object, const Vec3& end, float seconds) {
    return Vector<&Transform::LocalScale, &Transform::SetLocalScale>(object, end, seconds);
}

Tween Scale(const Ref<SceneObject>& object, float end, float seconds) {
    // One factor for all three axes.
    return Scale(object, Vec3(end), seconds);
}

Tween Rotate(const Ref<SceneObject>& object, const Vec3& degrees, float seconds) {
    return Turn<&Transform::Rotation, &Transform::SetRotation>(object, degrees, seconds);
}

Tween LocalRotate(const Ref<SceneObject>& object, const Vec3& degrees, float seconds) {
    return Turn<&Transform::LocalRotation, &Transform::SetLocalRotation>(object, degrees, seconds);
}

Tween Jump(const Ref<SceneObject>& object, const Vec3& end, float height, float seconds) {
    return Leap<&Transform::Position, &Transform::SetPosition>(object, end, height, seconds);
}

Tween LocalJump(const Ref<SceneObject>& object, const Vec3& end, float height, float seconds) {
    // The lift is added to the local position here, so the arc rises along the parent's up axis,
    // which differs from the world's if the parent is tilted.
    return Leap<&Transform::LocalPosition, &Transform::SetLocalPosition>(object, end, height, seconds);
}

void KillAll(const Ref<const Tracked>& owner) {
    Global<TweenRunner>().KillAll(owner);
}

}  // namespace Tweens
}  // namespace hm
