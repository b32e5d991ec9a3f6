/*
 * Sets parts of a placement on the transform passed in and keeps no state of its own. To change
 * one axis it reads the whole vector, replaces that axis in a copy and sets the result, so the
 * other two keep their values in the same space.
 */
#include "framework/utility/transform_extensions.h"

namespace hm::TransformExtensions {
namespace {

// `vector` is a copy, so the caller's value stays as it was; the member pointer picks the axis.
Vec3 With(Vec3 vector, float Vec3::*axis, float value) {
    vector.*axis = value;
    return vector;
}

}  // namespace

void SetPosition(Transform& t, const Vec3& position, RelativeTo space) {
    space == RelativeTo::World ? t.SetPosition(position) : t.SetLocalPosition(position);
}

void SetPosition(Transform& t, float x, float y, float z) {
    t.SetPosition({x, y, z});
}

void SetX(Transform& t, float x) {
    t.SetPosition(With(t.Position(), &Vec3::x, x));
}

void SetY(Transform& t, float y) {
    t.SetPosition(With(t.Position(), &Vec3::y, y));
}

void SetLocalPosition(Transform& t, const Vec3& position) {
    t.SetLocalPosition(position);
}

void SetLocalY(Transform& t, float y) {
    t.SetLocalPosition(With(t.LocalPosition(), &Vec3::y, y));
}

void SetLocalZ(Transform& t, float z) {
    t.SetLocalPosition(With(t.LocalPosition(), &Vec3::z, z));
}

void SetScale(Transform& t, float scale) {
    t.SetLocalScale(Vec3(scale));
}

void SetScale(Transform& t, const Vec3& scale) {
    t.SetLocalScale(scale);
}

void SetScale(Transform& t, float x, float y) {
    t.SetLocalScale({x, y, 1});
}

void SetScaleX(Transform& t, float x) {
    t.SetLocalScale(With(t.LocalScale(), &Vec3::x, x));
}

void SetScaleY(Transform& t, float y) {
    t.SetLocalScale(With(t.LocalScale(), &Vec3::y, y));
}

void SetScaleZ(Transform& t, float z) {
    t.SetLocalScale(With(t.LocalScale(), &Vec3::z, z));
}

void SetRotation(Transform& t, const Vec3& degrees, RelativeTo space) {
    space == RelativeTo::Self ? t.SetLocalEuler(degrees) : t.SetEuler(degrees);
}

float GetRotation2D(const Transform& t, RelativeTo space) {
    // Angles from 180 up move down one turn: 270 becomes -90 and 180 becomes -180, while 179
    // stays.
    const float degrees = (space == RelativeTo::Self ? t.LocalEuler() : t.Euler()).z;
    return degrees >= 180 ? degrees - 360 : degrees;
}

// Also sets the angles about x and y to zero, so a tilt set earlier is lost.
void SetRotation2D(Transform& t, float degrees, RelativeTo space) {
    SetRotation(t, {0, 0, degrees}, space);
}

}  // namespace hm::TransformExtensions
