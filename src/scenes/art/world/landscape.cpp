/*
 * Makes the meshes of the ground and the scenery, and the texture that the scenery wears.
 * SceneryMesh lays out one stretch with AddFeature, which picks a tower, a fir or a peak, and then
 * repeats the stretch along x. One texture serves walls, windows and outlines alike, and the
 * meshes choose between them by uv, so the layout that SceneryTexture paints and the uv constants
 * must change together.
 */
#include "scenes/art/world/landscape.h"

#include <glm/gtc/matrix_transform.hpp>

#include "scenes/art/common/art_kit.h"
#include "scenes/theme/theme.h"

namespace hm::Art {
namespace {

using Corner = MeshBuilder::Corner;

constexpr float gridCell = 2;
constexpr float horizonDistance = 4000;

// The scenery's texture is a wall of 8 x 8 windows, of which the first is always lit.
constexpr int windows = 8;
constexpr int windowPixels = 8;
// The middle of the first window, at pixel 4 of 64, which is inside its lit pane.
constexpr Vec2 outlineUv = Vec2(0.5f / windows);
// The corner where four windows meet, at pixel 8 of 64. Panes fill pixels 2 to 5 of a window's 8,
// so this point is bare wall.
constexpr Vec2 wallUv = Vec2(1.0f / windows);
constexpr float windowSize = 0.9f;

/// A pyramid with outlined ridges. Only the faces that an eye nearer to the road and further back can see matter.
void AddPeak(MeshBuilder& mesh, const Vec3& foot, float radius, float height, int sides, float turn) {
    const Vec3 tip = foot + worldUp * height;
    const auto base = [&](int i) {
        return foot + AngleAxis(turn + 360.0f * static_cast<float>(i) / static_cast<float>(sides), worldUp) *
                          Vec3(0, 0, radius);
    };
    // A share of the base edge that shrinks as the peak grows, so large peaks don't get thicker
    // lines: radius 10 gives 0.01, while a radius below about 1.4 stays at 0.07.
    const float outline = std::min(0.1f / radius, 0.07f);
    for (int i = 0; i < sides; ++i) {
        const Vec3 left = base(i), right = base(i + 1);
        const Vec3 outwards = Normalized(left + right - 2.0f * foot);
        if (outwards.x > 0.6f) continue;
        // The sign makes the faces towards the road the bright ones on both sides: 1 when turned
        // straight to it, 0.24 when turned away.
        const Color shade = Scaled(Colors::white, 0.62f - 0.38f * outwards.z * (foot.z > 0 ? 1 : -1));
        const Vec3 innerLeft = Lerp(left, right, outline), innerRight = Lerp(right, left, outline);
        // Twice the share, because the base loses `outline` at both ends: at 0.05 the inner face
        // keeps 0.9 of the width and of the height, so the ridge lines are evenly wide.
        const Vec3 innerTip = Lerp(tip, (left + right) / 2.0f, 2 * outline);
        const Color dim = Scaled(Colors::white, 0.35f);
        mesh.Polygon(std::array<Corner, 3>{{{innerLeft, Scaled(shade, 0.6f), wallUv},
                                            {innerRight, Scaled(shade, 0.6f), wallUv},
                                            {innerTip, shade, wallUv}}});
        mesh.Quad({left, dim, outlineUv}, {innerLeft, dim, outlineUv}, {innerTip, {}, outlineUv}, {tip, {}, outlineUv});
        mesh.Quad({innerRight, dim, outlineUv}, {right, dim, outlineUv}, {tip, {}, outlineUv},
                  {innerTip, {}, outlineUv});
    }
}

// Walls face +z, -x and -z. The one facing +x is left out, as an eye that looks that way sees its
// back.
void AddTower(MeshBuilder& mesh, const Vec3& foot, float half, float height, Vec2 firstWindow) {
    constexpr float crown = 0.14f;
    const Vec3 corners[] = {foot + Vec3(half, 0, half), foot + Vec3(-half, 0, half), foot + Vec3(-half, 0, -half),
                            foot + Vec3(half, 0, -half)};
    // Rounded to whole windows, so that none is cut at a wall's edge. A wall of 4 x 9 gets 4 x 10
    // windows, a span of 0.5 x 1.25, and going past 1 needs the texture's repeat wrap.
    const Vec2 span = glm::round(Vec2(2 * half, height) / windowSize) / static_cast<float>(windows);
    const Vec3 up = worldUp * height;
    for (int i = 0; i < 3; ++i) {
        const Vec3 left = corners[i], right = corners[i + 1];
        const Color shade = Scaled(Colors::white, i == 1 ? 0.8f : 0.55f);
        mesh.Quad({left, Scaled(shade, 0.5f), firstWindow + Vec2(0, span.y)}, {left + up, shade, firstWindow},
                  {right + up, shade, firstWindow + Vec2(span.x, 0)}, {right, Scaled(shade, 0.5f), firstWindow + span});
        mesh.Quad({left + up, {}, outlineUv}, {left + up + worldUp * crown, {}, outlineUv},
                  {right + up + worldUp * crown, {}, outlineUv}, {right + up, {}, outlineUv});
    }
    const auto roof = [&](int i) { return Corner{corners[i] + up + worldUp * crown, {}, wallUv}; };
    mesh.Quad(roof(3), roof(2), roof(1), roof(0));
}

/// Features that stand further from the road are larger.
void AddFeature(MeshBuilder& mesh, Track track, const Vec3& foot, Scatter& scatter) {
    const float away = std::abs(foot.z);
    // Both numbers are drawn before the track is looked at, so the features stand at the same
    // places on all three tracks.
    const float size = scatter.Between(0.75f, 1.2f);
    const float turn = scatter.Between(0, 90);
    if (track == Track::City) {
        // Whole windows again: a turn of 37.6 and a size of 0.925 give 37 / 8 and 92 / 8, which
        // wrap to column 5 and row 4.
        const Vec2 firstWindow = glm::floor(Vec2(turn, size * 100)) / static_cast<float>(windows);
        AddTower(mesh, foot, 1.2f + away * 0.04f, (away * 0.42f - 1) * size, firstWindow);
    } else if (track == Track::Aurora && away < 17) {
        for (const float tier : {0.0f, 1.3f}) {
            AddPeak(mesh, foot + worldUp * (tier * 0.9f * size), (1.3f - 0.3f * tier) * size, 2.2f * size, 4, turn);
        }
    } else {
        // The radius stays below half of `away`, even at size 1.2 (0.36 x 1.2 x 0.95 = 0.41), so a
        // peak can't reach the road.
        const float height = (away * 0.36f - 1.2f) * size;
        AddPeak(mesh, foot, height * (track == Track::Aurora ? 0.6f : 0.95f), height, 4, turn);
    }
}

}  // namespace

MeshPtr GroundMesh() {
    // Fog is worked out at the vertices, so the squares are small where it thickens.
    std::vector<float> lines{-horizonDistance, -300, -120, -48};
    // Adds -24, 0, 24 and 48. The list must stay ascending, since neighbours in it span a quad.
    for (float at = -groundRepeat; at <= 2 * groundRepeat; at += groundRepeat) lines.push_back(at);
    lines.insert(lines.end(), {120, 300, horizonDistance});
    const auto at = [&](std::size_t x, std::size_t z) {
        // A shift by groundRepeat is 24 / 2 = 12 whole cells, which puts lines on lines.
        return Corner{{lines[x], -groundDepth, lines[z]}, Theme::ink, Vec2(lines[x], lines[z]) / gridCell};
    };
    MeshBuilder ground;
    for (std::size_t x = 1; x < lines.size(); ++x) {
        for (std::size_t z = 1; z < lines.size(); ++z)
            ground.Quad(at(x - 1, z - 1), at(x - 1, z), at(x, z), at(x, z - 1));
    }
    return ground.Build("ground");
}

MeshPtr SceneryMesh(Track track) {
    constexpr int rows = 10;
    constexpr float rowLength = sceneryRepeat / rows;
    Scatter scatter(11);
    MeshBuilder stretch;
    // Counting down gives far to near on either side: row 10 has features at x = 160 and 152, row
    // 9 at 144 and 136.
    for (int row = rows; row > 0; --row) {
        for (const float side : {-1.0f, 1.0f}) {
            const float x = static_cast<float>(row) * rowLength;
            AddFeature(stretch, track, {x, -groundDepth, side * scatter.Between(20, 36)}, scatter);
            AddFeature(stretch, track, {x - rowLength / 2, -groundDepth, side * scatter.Between(9, 16)}, scatter);
        }
    }
    const MeshPtr one = stretch.Build();
    MeshBuilder scenery;
    // Four copies, at 320, 160, 0 and -160, again from far to near.
    for (float x = std::ceil(sightRange / sceneryRepeat) * sceneryRepeat; x >= -sceneryRepeat; x -= sceneryRepeat) {
        scenery.Append(*one, glm::translate(Mat4(1), worldRight * x));
    }
    return scenery.Build("scenery");
}

TexturePtr SceneryTexture(Track track, const Mood& mood) {
    const Color wall = Lerp(Color::FromHex(track == Track::Aurora ? 0x14305c : 0x1c104e), mood.ridge,
                            track == Track::City ? 0.06f : 0.16f);
    Picture facade(windows * windowPixels, windows * windowPixels, wall);
    // The seed is fixed, so the same windows are lit in each mood and a swap changes just the
    // colours.
    Scatter scatter(3);
    for (int window = 0; window < windows * windows; ++window) {
        const float chance = scatter.Between(0, 1);
        const Color pane = window == 0      ? mood.ridge
                           : chance > 0.88f ? Color::FromHex(0xffe2a8)
                                            : Lerp(wall, mood.ridge, chance > 0.5f ? chance : 0.1f);
        for (int y = 2; y < windowPixels - 2; ++y) {
            for (int x = 2; x < windowPixels - 2; ++x) {
                facade.At(window % windows * windowPixels + x, window / windows * windowPixels + y) = pane;
            }
        }
    }
    const TexturePtr texture = Texture::FromPicture(std::move(facade));
    texture->wrap = Texture::Wrap::Repeat;
    return texture;
}

}  // namespace hm::Art
