#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh/mesh.h"

namespace hm::Art {

/// Paints untextured meshes into a picture without a graphics context, much as a camera would draw them.
class StillPainter {
public:
    /// The view is centred on `target`; `fieldOfView` is vertical, in degrees.
    StillPainter(int width, int height, const Vec3& eye, const Vec3& target, float fieldOfView);

    /// Opaque meshes hide what is behind them, and the others are laid over it.
    void Paint(const Mesh& mesh, Shader shader, Blend blend, Color tint = Colors::white);
    Picture Finish() const;

private:
    struct Point {
        Vec2 at;
        float nearness;  // One over the distance.
        Color color;     // Premultiplied.
    };

    Color Lit(const Vertex& vertex, Color color) const;
    void Fill(const Point& a, const Point& b, const Point& c, Blend blend);

    Picture samples_;  // Twice the size, and premultiplied.
    std::vector<float> nearness_;
    Vec3 eye_;
    Vec3 keyLight_;
    Mat4 worldToClip_;
};

}  // namespace hm::Art
