#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace hm {

/// Fades what is drawn into a colour between two distances from the camera.
struct Fog {
    Color color;
    float start = 0;
    float end = 100;
};

/// Draws the layers of its mask, looking along its object's z axis, to the screen or into a texture.
class Camera final : public Component {
public:
    enum class Projection {
        Perspective,
        Orthographic,
        ScreenPixels,  ///< World x and y are screen pixels wherever the camera is, as they are on a canvas.
    };
    enum class Clear { Color, Depth, Nothing };

    static constexpr std::uint32_t allLayers = ~0u;
    static constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }

    /// The live camera whose object is tagged "MainCamera"; empty when there is none.
    static Ref<Camera> Main();

    /// The viewport in pixels of the target texture, or else of the screen.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Screen points are pixels from the bottom left, with z the distance in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

    Projection projection = Projection::Perspective;
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearClip = 0.1f;
    float farClip = 400;

    Clear clear = Clear::Color;
    Color backgroundColor = Colors::black;
    std::uint32_t cullingMask = allLayers;
    std::optional<Fog> fog;

    /// Cameras draw in rising depth: first those with a target texture, then the others; the overlays follow.
    float depth = 0;
    /// Drawn not with the screen's cameras but among the overlays, where one of them puts it in its painting order
    /// (`DrawList::AddCamera`), and only in frames where one does.
    bool amongOverlays = false;
    RenderTexturePtr targetTexture;
    Rect viewport{{0, 0}, {1, 1}};  ///< As fractions of the target, from the bottom left.
};

}  // namespace hm
