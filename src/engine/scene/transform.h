#pragma once

#include <cstdint>

#include "engine/math/rotation.h"
#include "engine/math/vector.h"

namespace hm {

/// The placement of a scene object: local values, relative to its parent, and world values derived from them.
class Transform {
public:
    Transform& operator=(const Transform&) = delete;

    const Vec3& LocalPosition() const { return position_; }
    const Quat& LocalRotation() const { return rotation_; }
    const Vec3& LocalScale() const { return scale_; }
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    void SetLocalPosition(const Vec3& position) { position_ = position, Invalidate(); }
    void SetLocalRotation(const Quat& rotation) { rotation_ = rotation, Invalidate(); }
    void SetLocalScale(const Vec3& scale) { scale_ = scale, Invalidate(); }
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    /// The product of the scales from the root down, which ignores skew.
    Vec3 WorldScale() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * worldRight; }
    Vec3 Up() const { return Rotation() * worldUp; }
    Vec3 Forward() const { return Rotation() * worldForward; }

    /// Moves along the object's own axes.
    void Translate(const Vec3& offset) { SetPosition(Position() + Rotation() * offset); }
    /// Turns about the object's own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(glm::normalize(rotation_ * FromEuler(degrees))); }
    void LookAt(const Vec3& point, const Vec3& up = worldUp) { SetRotation(LookRotation(point - Position(), up)); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;

protected:
    Transform() = default;
    Transform(const Transform& original)
        : position_(original.position_), rotation_(original.rotation_), scale_(original.scale_) {}
    ~Transform() = default;

    /// Drops the cached world matrix of this transform and of all below it.
    void Invalidate();
    virtual void InvalidateChildren() = 0;
    virtual const Transform* ParentTransform() const = 0;

private:
    Vec3 position_{0};
    Quat rotation_ = noRotation;
    Vec3 scale_{1};
    mutable Mat4 localToWorld_{1};
    mutable bool stale_ = true;  // When set, it is set for all transforms below as well.
};

}  // namespace hm
