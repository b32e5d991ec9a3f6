#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace hm {

class SceneObject;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// The handle of a change over time, made by the functions of `Tweens`. Dropping it lets the tween run on, and every
/// operation on an empty handle or on an ended tween does nothing.
///
/// A tween starts by itself in the next `Phase::Tweens`, runs on game time with `Ease::OutQuad` unless told otherwise,
/// and reads its start value only when its delay is over. It goes on while its owner is inactive, and ends without
/// any callback when the owner is destroyed.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, so there and back is 2 with `Yoyo`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, also while the game's clock stands still.
    Tween SetRealTime() const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Called by `Kill`, and after the completion callback.
    Tween OnKill(std::function<void()> callback) const;

    /// Waiting or running.
    bool IsActive() const;
    /// Ends the tween where it is.
    void Kill() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> state_;
};

/// Tweens played one after the other or side by side. It takes over the tweens it is given, which must be new,
/// finite and already configured.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Ref<const Tracked> owner);

    /// Starts when all before it has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

private:
    Sequence Insert(const Tween& tween, bool afterAll) const;
};

namespace Tweens {

/// Takes the eased progress, from 0 to 1, and shows it.
using Apply = std::function<void(float)>;

/// The general form: `begin` is called when the tween starts, told whether it is relative, and returns its `Apply`.
Tween Custom(Ref<const Tracked> owner, float seconds, std::function<Apply(bool relative)> begin);

/// Takes a number, vector or colour from what `get()` gives at the start to `end`, through `set(value)`.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(Ref<const Tracked> owner, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    return Custom(std::move(owner), seconds, [=](bool relative) -> Apply {
        const T from = get();
        const T to = relative ? from + end : end;
        return [=](float t) { set(t == 1 ? to : from + (to - from) * t); };
    });
}

/// The same from a given start value.
template <class T, class Set>
Tween Value(Ref<const Tracked> owner, T from, T to, float seconds, Set set) {
    const auto get = [from] { return from; };
    return To(std::move(owner), get, std::move(set), to, seconds);
}

// These are owned by the object that they move. Rotations are Euler angles in degrees, reached the shortest way.
Tween Move(const Ref<SceneObject>& object, const Vec3& end, float seconds);
Tween LocalMove(const Ref<SceneObject>& object, const Vec3& end, float seconds);
Tween LocalMoveX(const Ref<SceneObject>& object, float end, float seconds);
Tween LocalMoveY(const Ref<SceneObject>& object, float end, float seconds);
Tween LocalMoveZ(const Ref<SceneObject>& object, float end, float seconds);
Tween Scale(const Ref<SceneObject>& object, const Vec3& end, float seconds);
Tween Scale(const Ref<SceneObject>& object, float end, float seconds);
Tween Rotate(const Ref<SceneObject>& object, const Vec3& degrees, float seconds);
Tween LocalRotate(const Ref<SceneObject>& object, const Vec3& degrees, float seconds);
/// One leap to a world or local position, `height` above the straight way at its middle.
Tween Jump(const Ref<SceneObject>& object, const Vec3& end, float height, float seconds);
Tween LocalJump(const Ref<SceneObject>& object, const Vec3& end, float height, float seconds);

/// Kills the tweens and sequences of one owner.
void KillAll(const Ref<const Tracked>& owner);

}  // namespace Tweens
}  // namespace hm
