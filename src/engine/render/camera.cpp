/*
 * Derives a camera's matrices from its settings and its object's pose, and converts points between
 * the world and the screen. Nothing is cached: each call starts again from `PixelRect`, so a
 * resized screen or target takes effect at once. Enabled cameras enlist in the render world, where
 * `Main` looks for them.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/pipeline/render_world.h"
#include "engine/scene/scene_object.h"

namespace hm {

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Global<RenderWorld>().cameras) {
        // With several tagged cameras, the first in the list wins.
        if (camera && camera->Object().tag == "MainCamera") return camera;
    }
    return {};
}

Rect Camera::PixelRect() const {
    const Vec2 size = targetTexture ? targetTexture->Size() : Screen::Size();
    return {viewport.min * size, viewport.max * size};
}

float Camera::Aspect() const {
    const Rect rect = PixelRect();
    // An empty viewport counts as square, which avoids dividing by a zero height.
    return rect.IsEmpty() ? 1 : rect.Width() / rect.Height();
}

Mat4 Camera::ViewMatrix() const {
    if (projection == Projection::ScreenPixels) return Mat4(1);
    // Moves the camera to the origin first and then undoes its rotation. The object's scale is
    // left out, as it is in `ScreenToWorldPoint`.
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (projection == Projection::Perspective) {
        return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    }
    if (projection == Projection::Orthographic) {
        // A size of 5 at an aspect of 1.6 shows 8 units to each side and 5 up and down.
        const Vec2 half(orthographicSize * Aspect(), orthographicSize);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    const Rect rect = PixelRect();
    // Depth reaches equally far to both sides of zero, so flat content may lie at a negative z.
    return glm::orthoLH_NO(rect.min.x, rect.max.x, rect.min.y, rect.max.y, -farClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec4 seen = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    // A point in the plane of a perspective camera has a w of zero and is put in the middle of the
    // viewport instead of being divided by it.
    const Vec2 fraction = clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f;
    const Rect rect = PixelRect();
    return Vec3(rect.min + fraction * rect.Size(), seen.z);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    if (projection == Projection::ScreenPixels) return screen;
    const Rect rect = PixelRect();
    const Vec2 fromCentre = (Vec2(screen) - rect.min) / rect.Size() * 2.0f - 1.0f;
    // In perspective the view grows with distance: at 90 degrees and z 10, half the height is 10.
    // An orthographic view is equally high at any depth.
    const float halfHeight =
        projection == Projection::Perspective ? screen.z * std::tan(glm::radians(fieldOfView) / 2) : orthographicSize;
    const Vec3 seen(fromCentre.x * halfHeight * Aspect(), fromCentre.y * halfHeight, screen.z);
    return Object().Position() + Object().Rotation() * seen;
}

void Camera::OnEnable() {
    Global<RenderWorld>().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Global<RenderWorld>().cameras, Ref<Camera>(this));
}

}  // namespace hm
