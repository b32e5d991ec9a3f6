/*
 * Draws triangles in software, at twice the requested width and height. The constructor fixes the
 * view and the light, Paint turns vertices into picture positions with premultiplied colours, Fill
 * blends the triangles into the samples, and Finish returns a picture of the requested size. Paint
 * opaque meshes first: the others leave no depth behind, so an opaque mesh painted later would
 * cover them even from farther away.
 */
#include "scenes/art/common/still_painter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hm::Art {
namespace {

constexpr float nearClip = 0.05f;
// The alphas add up to 1 however strong the direct light is, so lighting leaves a colour's alpha
// alone.
constexpr Color ambientLight{0.50f, 0.44f, 0.60f, 1};
constexpr Color directLight{0.60f, 0.62f, 0.48f, 0};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

StillPainter::StillPainter(int width, int height, const Vec3& eye, const Vec3& target, float fieldOfView)
    : samples_(2 * width, 2 * height), nearness_(samples_.pixels.size()), eye_(eye) {
    const Vec3 forward = Normalized(target - eye);
    // Points towards the light: above, on the viewer's side and to the viewer's left.
    keyLight_ = Normalized(worldUp * 0.7f - forward * 0.6f - glm::cross(worldUp, forward) * 0.4f);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    worldToClip_ =
        glm::perspectiveLH(glm::radians(fieldOfView), aspect, nearClip, 1000.0f) * glm::lookAtLH(eye, target, worldUp);
}

void StillPainter::Paint(const Mesh& mesh, Shader shader, Blend blend, Color tint) {
    std::vector<Point> points;
    for (const Vertex& vertex : mesh.Vertices()) {
        Color color = vertex.color.ToColor() * tint;
        if (shader == Shader::Lit) color = Lit(vertex, color);
        // One blend formula then serves all three modes. At alpha 0.25, Alpha gives a quarter of
        // the colour with alpha 0.25, Additive the same colour with alpha 0, which adds without
        // covering, and Opaque the full colour with alpha 1.
        color = color.WithAlpha(blend == Blend::Additive ? 0 : 1) * (blend == Blend::Opaque ? 1 : color.a);

        const Vec4 clip = worldToClip_ * Vec4(vertex.position, 1);
        // A nearness of 0 marks a vertex too close to the eye or behind it. Fill drops a triangle
        // with such a corner whole instead of clipping it.
        const float nearness = clip.w > nearClip ? 1 / clip.w : 0;
        points.push_back({(Vec2(clip.x, -clip.y) * nearness + 1.0f) * Vec2(samples_.width, samples_.height) / 2.0f,
                          nearness, color});
    }
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        Fill(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]], blend);
    }
}

Color StillPainter::Lit(const Vertex& vertex, Color color) const {
    const Vec3 halfway = Normalized(keyLight_ + Normalized(eye_ - vertex.position));
    const float highlight = 0.16f * std::pow(std::max(glm::dot(vertex.normal, halfway), 0.0f), 14.0f);
    return color * (ambientLight + directLight * std::max(glm::dot(vertex.normal, keyLight_), 0.0f)) +
           Color{highlight, highlight, highlight, 0};
}

void StillPainter::Fill(const Point& a, const Point& b, const Point& c, Blend blend) {
    // Picture y runs downwards, so a positive area means clockwise corners, the front. Opaque
    // backs are dropped; other blends show both sides.
    const float area = Cross(b.at - a.at, c.at - a.at);
    const bool opaque = blend == Blend::Opaque;
    if (area == 0 || (opaque && area < 0) || std::min({a.nearness, b.nearness, c.nearness}) == 0) return;

    const Vec2 last(samples_.width - 1, samples_.height - 1);
    const glm::ivec2 low = glm::clamp(glm::min(a.at, glm::min(b.at, c.at)), Vec2(0), last);
    const glm::ivec2 high = glm::clamp(glm::max(a.at, glm::max(b.at, c.at)), Vec2(0), last);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            // Off the pixel's centre, so that a shared edge of a symmetrical mesh is not painted twice.
            const Vec2 sample = Vec2(x, y) + Vec2(0.513f, 0.479f);
            // Dividing by the signed area makes the weights positive inside for either winding,
            // and they add up to 1.
            const Vec3 weight = Vec3(Cross(c.at - b.at, sample - b.at), Cross(a.at - c.at, sample - c.at),
                                     Cross(b.at - a.at, sample - a.at)) /
                                area;
            if (weight.x < 0 || weight.y < 0 || weight.z < 0) continue;

            const float nearness = glm::dot(weight, Vec3(a.nearness, b.nearness, c.nearness));
            float& nearest = nearness_[static_cast<std::size_t>(y) * samples_.width + x];
            // Equal nearness passes, so of two coincident faces the later one is laid on top.
            if (nearness < nearest) continue;
            if (opaque) nearest = nearness;
            const Color color = a.color * weight.x + b.color * weight.y + c.color * weight.z;
            samples_.At(x, y) = color + samples_.At(x, y).ToColor() * (1 - color.a);
        }
    }
}

Picture StillPainter::Finish() const {
    Picture straight = samples_;
    for (Color32& pixel : straight.pixels) {
        // Alpha 0 would divide by zero, and at 255 there is nothing to undo.
        if (pixel.a == 0 || pixel.a == 255) continue;
        const Color color = pixel.ToColor();
        pixel = (color * (1 / color.a)).WithAlpha(color.a);
    }
    return straight.Halved();
}

}  // namespace hm::Art
