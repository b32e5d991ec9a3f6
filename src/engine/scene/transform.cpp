/*
 * Derives world placement from local values along the chain of parents. Setters mark the cached
 * matrix stale down the tree, and LocalToWorld rebuilds it when next asked. World setters convert
 * into the parent's space and then go through the local ones.
 */
#include "engine/scene/transform.h"

namespace hm {

void Transform::Invalidate() {
    // A stale transform has only stale ones below it, so the walk can stop here.
    if (!std::exchange(stale_, true)) InvalidateChildren();
}

const Mat4& Transform::LocalToWorld() const {
    if (std::exchange(stale_, false)) {
        Mat4 local = glm::mat4_cast(rotation_);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
        local[3] = Vec4(position_, 1);
        const Transform* parent = ParentTransform();
        // Asking the parent refreshes it too, so a fresh matrix never sits below a stale one.
        localToWorld_ = parent ? parent->LocalToWorld() * local : local;
    }
    return localToWorld_;
}

Quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * rotation_ : rotation_;
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->WorldScale() * scale_ : scale_;
}

void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = ParentTransform();
    // The conjugate undoes the parent's rotation, as these are unit quaternions; normalizing keeps
    // rounding errors from building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Transform* parent = ParentTransform();
    Vec3 local = glm::conjugate(rotation_) * ((parent ? parent->InverseTransformPoint(world) : world) - position_);
    // Scale is undone last, the reverse of LocalToWorld. Without parent or rotation, position 1
    // and scale 2 take world 5 to (5 - 1) / 2 = 2.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
    return local;
}

}  // namespace hm
