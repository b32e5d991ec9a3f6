/*
 * Makes the mesh of a road tile and paints its texture for a mood. The two meet in the u
 * coordinate: U turns a place across the road into it, and RoadTexture turns it back before
 * RoadColor picks the colour, so both must use the same textureSpan. The mood is in the texture
 * alone, while the mesh carries plain brightness.
 */
#include "scenes/art/world/road_surface.h"

#include "scenes/art/common/art_kit.h"

namespace hm::Art {
namespace {

constexpr float laneWidth = 0.325f;
constexpr float halfWidth = 0.85f;
/// The texture spans a little more than the road, and its margins hold the colour of the rails.
constexpr float textureSpan = 2;
constexpr glm::ivec2 texturePixels{256, 16};

float U(float x) {
    return 0.5f + x / textureSpan;
}

Color RoadColor(const Mood& mood, float x, float along) {
    const float out = std::abs(x);
    if (out > halfWidth) return mood.rail;
    // Zero on the lines between lanes, at 0.1625 and 0.4875 on either side, which makes five
    // lanes. The next line would fall at 0.8125, close to the rail, and the test against 2 x 0.325
    // = 0.65 leaves it out.
    const float fromLaneLine = std::abs(std::fmod(out, laneWidth) - laneWidth / 2);
    const float line = out < 2 * laneWidth ? InverseLerp(0.011f, 0.003f, fromLaneLine) : 0;
    const Color surface = Scaled(mood.road, along < 0.5f ? 1.06f : 0.96f);
    const Color marked = Lerp(surface, mood.ridge, line * (along < 0.5f ? 0.75f : 0.3f));
    // The rail's colour spills over the last 0.2 of the surface: its share is 0.3 at the edge, but
    // at 0.75 just 0.3 x 0.5 cubed, about 0.04.
    return Lerp(marked, mood.rail, 0.3f * std::pow(InverseLerp(halfWidth - 0.2f, halfWidth, out), 3.0f));
}

}  // namespace

MeshPtr RoadTile(int repeats) {
    // The cut across the road from left to right: a skirt, a rail, the surface, a rail, a skirt.
    struct Point {
        float x, y, u, brightness;
    };
    constexpr float rail = halfWidth + 0.035f;
    const Point cut[] = {{-rail, -0.12f, 0, 0.1f},
                         {-rail, 0.025f, 0, 1},
                         {-halfWidth, 0.025f, 0, 1},
                         {-halfWidth, 0, U(-halfWidth), 1},
                         {halfWidth, 0, U(halfWidth), 1},
                         {halfWidth, 0.025f, 1, 1},
                         {rail, 0.025f, 1, 1},
                         {rail, -0.12f, 1, 0.1f}};
    constexpr auto points = static_cast<std::uint32_t>(std::size(cut));

    // Rows share their vertices, since a song's road has thousands of them.
    const int rows = 2 * repeats;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int row = 0; row <= rows; ++row) {
        const float z = static_cast<float>(row) / static_cast<float>(rows);
        for (const Point& point : cut) {
            const auto here = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back({{point.x, point.y, z},
                                worldUp,
                                {point.u, z * static_cast<float>(repeats)},
                                Scaled(Colors::white, point.brightness)});
            // Joins this point to its left neighbour and to the same two points one row, or 8
            // vertices, back. The first row and the first point of a row lack such neighbours and
            // are skipped.
            if (row > 0 && &point != cut) {
                indices.insert(indices.end(),
                               {here - points - 1, here - 1, here, here - points - 1, here, here - points});
            }
        }
    }
    return Mesh::Create(std::move(vertices), std::move(indices), "road");
}

TexturePtr RoadTexture(const Mood& mood) {
    Picture picture(texturePixels.x, texturePixels.y);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(texturePixels);
            picture.At(x, y) = RoadColor(mood, (uv.x - 0.5f) * textureSpan, uv.y);
        }
    }
    const TexturePtr texture = Texture::FromPicture(std::move(picture));
    // A tile's v runs up to `repeats`, which can be more than 1.
    texture->wrap = Texture::Wrap::Repeat;
    texture->trilinear = true;
    return texture;
}

}  // namespace hm::Art
