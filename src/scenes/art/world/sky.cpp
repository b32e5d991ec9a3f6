/*
 * Builds a sky as meshes on a drum about the eye and puts them in the scene. SkyOf picks a track's
 * colours and centrepiece, lets the Add helpers write into its mesh builders, and turns those into
 * layers in painting order. The helpers share one system of degrees and heights, which At turns
 * into points. AddSky gives each layer a material and a renderer, and makes its place in the list
 * its sorting order.
 */
#include "scenes/art/world/sky.h"

#include "scenes/art/common/art_kit.h"
#include "scenes/theme/theme.h"

namespace hm::Art {
namespace {

// A place in the sky is (degrees to the right of +x, height), where a height of 1 is about a degree too.
constexpr float skyRadius = 57;
constexpr float belowHorizon = -1.5f;

// At(0, 0) is (57, 0, 0) and At(90, 0) is (0, 0, -57). With this radius a degree of arc is 57 * pi
// / 180, about 0.995 units, so degrees across and units up can be mixed without visible
// stretching.
Vec3 At(float right, float height) {
    return {skyRadius * std::cos(glm::radians(right)), height, -skyRadius * std::sin(glm::radians(right))};
}

// A texture laid on the sky repeats this many degrees round, and is this high; in between, its rows stay white.
constexpr float hazeDegrees = 45;
constexpr float hazeTop = 11;
// The haze's v is (hazeTop - height) / 12.5: 0 at height 11, 0.88 at height 0 and 1 at the bottom
// edge.
constexpr float hazeHeight = hazeTop - belowHorizon;
constexpr float raysDegrees = 24;
constexpr float raysFirstRow = 0.3f;
constexpr float raysLastRow = 0.7f;

struct Stop {
    float height;
    Color color;
};

/// A gradient all the way round, whose texture coordinates lay the haze on it.
void AddBands(MeshBuilder& mesh, std::initializer_list<Stop> stops) {
    // Has to divide 360, here into 24 flat sides. u runs from -180 / 45 = -4 to 4, both whole, so
    // the haze also joins up behind the viewer.
    constexpr float step = 15;
    const auto corner = [](float right, const Stop& stop) {
        return MeshBuilder::Corner{
            At(right, stop.height), stop.color, {right / hazeDegrees, (hazeTop - stop.height) / hazeHeight}};
    };
    for (float right = -180; right < 180; right += step) {
        // Stops go from lowest to highest, and there must be at least one; four stops make three
        // quads a side.
        for (const Stop* low = stops.begin(); low + 1 != stops.end(); ++low) {
            const Stop* high = low + 1;
            mesh.Quad(corner(right, *low), corner(right, *high), corner(right + step, *high),
                      corner(right + step, *low));
        }
    }
}

/// A grey that is whole waves round, so that the texture joins up with itself however far it is scrolled.
float Waves(float u, std::initializer_list<Vec2> waves) {
    float sum = 0;
    // x is the number of waves across the texture and has to be whole; y is their strength. The
    // strengths that the textures pass add up to 1, which keeps the sum between -1 and 1.
    for (const Vec2& wave : waves) sum += std::sin(u * glm::two_pi<float>() * wave.x) * wave.y;
    return sum;
}

Color32 Grey(float shade) {
    const float clamped = std::clamp(shade, 0.0f, 1.0f);
    return Color(clamped, clamped, clamped, clamped);
}

/// Streaks of haze, thicker towards the horizon at the bottom, that drift along it when the texture is scrolled.
TexturePtr HazeTexture() {
    return Texture::Deferred(256, 16, [] {
        Picture picture(256, 16);
        for (int y = 0; y < picture.height; ++y) {
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(picture.height);
            for (int x = 0; x < picture.width; ++x) {
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(picture.width);
                // The inner sine shifts each row sideways by up to 0.05 of the width, so the
                // streaks wind. It depends on v alone, so every row still joins up with itself.
                const float streaks = Waves(u + 0.05f * std::sin(v * 6.3f), {{3, 0.5f}, {7, 0.3f}, {13, 0.2f}});
                const float thin = 0.5f - 0.5f * streaks;
                // thin is 0 in the heart of a streak and 1 between streaks. At 0.5 the top row (v
                // = 0.03) is 0.99 and the bottom row (v = 0.97) is 0.76.
                picture.At(x, y) = Grey(1 - 0.5f * thin * v);
            }
        }
        return picture;
    });
}

/// White but for a band of rows with darker gaps between rays, which shimmer sideways when the texture is scrolled.
TexturePtr RaysTexture() {
    return Texture::Deferred(128, 32, [] {
        Picture picture(128, 32, Colors::white);
        for (int y = 0; y < picture.height; ++y) {
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(picture.height);
            if (v < raysFirstRow || v > raysLastRow) continue;
            for (int x = 0; x < picture.width; ++x) {
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(picture.width);
                const float rays = Waves(u, {{2, 0.4f}, {5, 0.35f}, {11, 0.25f}});
                const float gap = 0.5f - 0.5f * rays;
                // Squaring keeps the dark gaps narrow: a gap of 0.5 still gives 0.85, a full gap
                // of 1 gives 0.4.
                picture.At(x, y) = Grey(1 - 0.6f * gap * gap);
            }
        }
        return picture;
    });
}

/// The sky is drawn larger than its textures' pixels on any screen, so they need no smaller copies of themselves.
TexturePtr SkyTexture(TexturePtr texture) {
    // Needed because u runs far outside 0 to 1, and scrolling moves it further.
    texture->wrap = Texture::Wrap::Repeat;
    texture->shrinks = false;
    return texture;
}

// The centre is in degrees and height, the radii in units. The disc is flat, upright and turned
// towards the eye's axis; an inner radius above 0 leaves a hole, as in the halos.
void AddDisc(MeshBuilder& mesh, Vec2 centre, float innerRadius, float outerRadius, Color inner, Color outer,
             int sides = 32) {
    const Vec3 place = At(centre.x, centre.y);
    const Vec3 across = Normalized(glm::cross(worldUp, place));
    AddRing(mesh, place, worldUp, across, innerRadius, outerRadius, inner, outer, sides);
}

void AddStars(MeshBuilder& mesh) {
    Scatter scatter(7);
    // About 490 stars, half of them packed into the 70 degrees around the centrepiece.
    for (float right = -180; right < 180; right += std::abs(right) < 35 ? 0.28f : 1.2f) {
        const float height = scatter.Between(4, 30);
        const float brightness = scatter.Between(0.25f, 0.85f) * InverseLerp(2, 10, height);
        const Color color = Theme::text.WithAlpha(brightness);
        AddDisc(mesh, {right, height}, 0, scatter.Between(0.05f, 0.11f), color, color, 4);
    }
}

/// A sun that sets in slices, whose face hides what lies behind it.
void AddSun(MeshBuilder& halo, MeshBuilder& face) {
    constexpr float radius = 5.6f;
    constexpr float centre = 2.2f;
    constexpr Color top = Color::FromHex(0xf5c63c);
    constexpr Color bottom = Color::FromHex(0xf0447c);
    AddDisc(halo, {0, centre}, radius - 0.05f, radius + 2.2f, Theme::orange.WithAlpha(0.3f),
            Theme::magenta.WithAlpha(0));

    // A point on the rim at a height, left for -1 and right for 1. Half the width is 5.6 at the
    // centre's height and 0 at the top, 7.8, where the max keeps a rounding error from giving the
    // root of a negative number.
    const auto edge = [&](float side, float height) {
        const float half = std::sqrt(std::max(radius * radius - (height - centre) * (height - centre), 0.0f));
        return MeshBuilder::Corner{{skyRadius, height, -side * half},
                                   Lerp(bottom, top, InverseLerp(-0.5f, centre + radius * 0.85f, height))};
    };
    const auto slice = [&](float low, float high) {
        face.Quad(edge(-1, low), edge(-1, high), edge(1, high), edge(1, low));
    };
    float height = -0.6f;
    // Six slices, 0.72 apart, with gaps that narrow from 0.42 to 0.145: the first covers -0.6 to
    // -0.3, the last 3.0 to 3.575. They leave the height at 3.72, where the whole cap starts.
    for (float gap = 0.42f; gap > 0.1f; gap -= 0.055f) {
        slice(height, height + 0.72f - gap);
        height += 0.72f;
    }
    constexpr int steps = 12;
    // The cap is cut at equal angles, from about 16 degrees above the centre to 90, so its strips
    // get thinner where the rim curves in fastest.
    const float start = std::asin((height - centre) / radius);
    const auto level = [&](int i) {
        return centre + radius * std::sin(Lerp(start, glm::half_pi<float>(), static_cast<float>(i) / steps));
    };
    for (int i = 0; i < steps; ++i) slice(level(i), level(i + 1));
}

void AddMoon(MeshBuilder& halo, MeshBuilder& face, Vec2 centre, float radius, Color color) {
    AddDisc(halo, centre, radius * 0.98f, radius * 1.9f, color.WithAlpha(0.25f), color.WithAlpha(0));
    AddDisc(face, centre, 0, radius, color, Scaled(color, 0.9f));
    // Each is x, y and radius as shares of the moon's radius. For a radius of 4.2 the first lies
    // 1.47 left of the centre and 1.26 above it, and is 0.92 in radius.
    constexpr Vec3 craters[] = {
        {-0.35f, 0.3f, 0.22f}, {0.35f, -0.15f, 0.28f}, {-0.25f, -0.45f, 0.14f}, {0.25f, 0.55f, 0.1f}};
    const Color shade = Scaled(color, 0.85f);
    for (const Vec3& crater : craters)
        AddDisc(face, centre + Vec2(crater) * radius, 0, crater.z * radius, shade, shade, 14);
}

// The ends have to differ, as a zero length can't be normalized. The strip widens at right angles
// to its direction: a level line reaches 0.045 up and down.
void AddLine(MeshBuilder& mesh, Vec2 from, Vec2 to, Color fromColor, Color toColor) {
    constexpr float halfWidth = 0.045f;
    const Vec2 along = glm::normalize(to - from) * halfWidth;
    const auto at = [&](Vec2 end, float side) { return At(end.x - side * along.y, end.y + side * along.x); };
    mesh.Quad({at(from, -1), fromColor}, {at(from, 1), fromColor}, {at(to, 1), toColor}, {at(to, -1), toColor});
}

/// Peaks all round, which sink towards the centrepiece. The outlines stop where the next peak would hide them.
void AddRange(MeshBuilder& faces, MeshBuilder& outlines, Color lit, Color haze, float steepness) {
    Scatter scatter(21);
    for (const float side : {-1.0f, 1.0f}) {
        Vec2 valley(side * 2.6f, -0.1f);
        while (std::abs(valley.x) < 180) {
            // Before scatter, peaks reach about 2.1 beside the middle and 6.5 from some 17 degrees
            // out. The rise below is at least 1, so each pass moves outwards and the loop ends.
            const float reach = std::min(std::abs(valley.x) * 0.3f + 1.3f, 6.5f);
            const float rise = std::max(reach * scatter.Between(0.85f, 1.2f) - valley.y, 1.0f);
            const Vec2 peak = valley + Vec2(side * rise / steepness * scatter.Between(0.9f, 1.2f), rise);
            const float fall = peak.y * scatter.Between(0.25f, 0.45f);
            const Vec2 next = peak + Vec2(side * fall / steepness, -fall);
            // The edge from peak to foot parts the lit face, on the middle's side, from the shaded
            // one.
            const Vec2 foot(peak.x - side * scatter.Between(0.2f, 1), belowHorizon);

            const auto corner = [&](Vec2 at, Color color) {
                return MeshBuilder::Corner{At(at.x, at.y), Lerp(haze, color, at.y / 2.5f)};
            };
            const Color shaded = Scaled(lit, 0.5f);
            // The lit face runs on past the valley to the bottom edge and laps over the foot of
            // the peak before. From a valley at (5, 1.5) with a steepness of 1.5, that corner lies
            // 3 / 1.5 = 2 degrees nearer the middle, at 3.
            faces.Quad(corner(peak, lit), corner(foot, lit),
                       corner({valley.x - side * (valley.y - belowHorizon) / steepness, belowHorizon}, lit),
                       corner(valley, lit));
            faces.Quad(corner(peak, shaded), corner(next, shaded), corner({next.x, belowHorizon}, shaded),
                       corner(foot, shaded));
            AddLine(outlines, valley, peak, Colors::white.WithAlpha(0.5f), Colors::white);
            AddLine(outlines, peak, next, Colors::white, Colors::white.WithAlpha(0.5f));
            AddLine(outlines, peak, foot, Colors::white.WithAlpha(0.7f), Colors::white.WithAlpha(0));
            valley = next;
        }
    }
}

void AddSkyline(MeshBuilder& faces, MeshBuilder& lights, Color haze) {
    Scatter scatter(5);
    for (float left = -180; left < 180;) {
        const bool ahead = std::abs(left) < 30;
        const float right = left + scatter.Between(1, 1.9f) * (ahead ? 1 : 2);
        // Low in the middle to leave the moon in view: 1.8 straight ahead, rising to 7.5 at about
        // 16 degrees, before scatter.
        const float height = std::min(std::abs(left) * 0.36f + 1.8f, 7.5f) * scatter.Between(0.45f, 1.15f);
        const Color top = Scaled(Color::FromHex(0x131040), scatter.Between(0.7f, 1.3f));
        faces.Quad({At(left, belowHorizon), haze}, {At(left, height), top}, {At(right, height), top},
                   {At(right, belowHorizon), haze});
        AddLine(lights, {left, height}, {right, height}, Colors::white, Colors::white);
        if (height > 5)
            AddLine(lights, {left + 0.4f, height}, {left + 0.4f, height + 1.2f}, Colors::white.WithAlpha(0.3f),
                    Colors::white);
        for (float y = 0.5f; ahead && y < height - 0.3f; y += 0.5f) {
            // A building is at least 1 wide, so this range is never empty, and a window 0.35 long
            // stays 0.15 clear of both walls.
            const float from = scatter.Between(left + 0.15f, right - 0.5f);
            const Color window = Colors::white.WithAlpha(scatter.Between(0.15f, 0.7f));
            AddLine(lights, {from, y}, {from + 0.35f, y}, window, window);
        }
        left = right;
    }
}

/// A curtain of light, which takes the rows of rays of its texture; the rest of its layer takes the white ones.
void AddCurtain(MeshBuilder& mesh, float base, float phase, Color low, Color high) {
    Scatter scatter(static_cast<std::uint32_t>(base * 100));
    const auto column = [&](float right) {
        const float hem = base + 1.9f * std::sin(right * 0.15f + phase) + 0.6f * std::sin(right * 0.47f + 2 * phase);
        // The last factor is 1 at 45 degrees, 0.5 at 60 and 0 at 75, so the curtain fades out
        // where its mesh ends.
        const float strength = (0.55f + 0.3f * std::sin(right * 0.23f + 3 * phase) + scatter.Between(-0.12f, 0.12f)) *
                               InverseLerp(75, 45, std::abs(right));
        const auto rays = [&](float reach, float share) {
            // u follows the corner's true angle, so the rays stand upright though the column
            // leans. v runs from 0.32 to 0.68, just inside the painted rows.
            return Vec2((right + reach) / raysDegrees, Lerp(raysFirstRow + 0.02f, raysLastRow - 0.02f, share));
        };
        return std::array<MeshBuilder::Corner, 4>{
            {{At(right, hem - 0.6f), low.WithAlpha(0), rays(0, 0)},
             {At(right, hem), low.WithAlpha(strength), rays(0, 0.25f)},
             {At(right + 0.4f, hem + 1.8f), Lerp(low, high, 0.4f).WithAlpha(strength * 0.45f), rays(0.4f, 0.5f)},
             {At(right + 1.2f, hem + 6), high.WithAlpha(0), rays(1.2f, 1)}}};
    };
    // Each column is worked out once and reused: it draws from the scatter, so a second call for
    // the same angle could give another strength and show a seam.
    auto before = column(-75);
    for (float right = -73.5f; right <= 75; right += 1.5f) {
        const auto after = column(right);
        for (std::size_t i = 1; i < after.size(); ++i) mesh.Quad(before[i - 1], before[i], after[i], after[i - 1]);
        before = after;
    }
}

}  // namespace

std::vector<SkyLayer> SkyOf(Track track, SkyMotion motion) {
    // Only the aurora's sights are textured: elsewhere a texture would only cost the time to sample it.
    const bool shimmers = motion == SkyMotion::Drifting && track == Track::Aurora;
    // The builder for stars stays empty unless the sky shimmers; otherwise the stars go first into
    // the sights, and the halos are added after them.
    MeshBuilder night, glow, stars, sights, solid, outlines;
    const Color dusk = Color::FromHex(track == Track::Sunset ? 0x2b0f66 : track == Track::City ? 0x1b1460 : 0x0a1c48);
    const Color haze = HazeOf(track);
    AddBands(night, {{belowHorizon, dusk}, {8, dusk}, {18, Theme::ink}, {80, Theme::ink}});
    // White leaves the colour to the mood's horizon tint. The glow ends at hazeTop, where the
    // haze's first row lies.
    AddBands(glow, {{belowHorizon, Colors::white},
                    {1, Colors::white},
                    {5, Colors::white.WithAlpha(0.42f)},
                    {11, Colors::white.WithAlpha(0)}});
    // Beside the curtains the stars stand on a coat of their own, so that only the curtains sample the rays.
    AddStars(shimmers ? stars : sights);
    switch (track) {
        case Track::Sunset:
            AddSun(sights, solid);
            AddRange(solid, outlines, Color::FromHex(0x35188a), haze, 1.05f);
            break;
        case Track::City:
            AddMoon(sights, solid, {0.5f, 3.4f}, 4.2f, Color::FromHex(0x9aa0d8));
            AddSkyline(solid, outlines, haze);
            break;
        case Track::Aurora:
            AddCurtain(sights, 10.5f, 2.4f, Theme::cyan, Theme::magenta);
            AddCurtain(sights, 6, 0.3f, Color::FromHex(0x3cf0a0), Theme::violet);
            AddRange(solid, outlines, Color::FromHex(0x2a5488), haze, 1.5f);
            break;
    }
    const TexturePtr streaks = motion == SkyMotion::Drifting ? SkyTexture(HazeTexture()) : nullptr;
    std::vector<SkyLayer> layers{{night.Build("night"), Blend::Opaque},
                                 {glow.Build("glow"), Blend::Additive, &Mood::horizon, streaks}};
    if (shimmers) layers.push_back({stars.Build("stars")});
    // What hides the sky behind it is opaque, so that the parts that it hides are never drawn.
    layers.insert(layers.end(),
                  {{sights.Build("sights"), Blend::Alpha, nullptr, shimmers ? SkyTexture(RaysTexture()) : nullptr},
                   {solid.Build("solid"), Blend::Opaque},
                   {outlines.Build("outlines"), Blend::Alpha, &Mood::ridge}});
    return layers;
}

std::vector<Ref<MeshRenderer>> AddSky(SceneObject& root, const std::vector<SkyLayer>& layers, const Mood& mood) {
    std::vector<Ref<MeshRenderer>> renderers;
    for (const SkyLayer& layer : layers) {
        const MaterialPtr material = BackdropMaterial(layer.mesh->Name(), Shader::Unlit, layer.blend);
        material->fog = false;
        // The faces of the mountains turn either way.
        material->twoSided = true;
        if (layer.tint) material->SetColor("_Color", mood.*layer.tint);
        if (layer.texture) material->SetMainTexture(layer.texture);
        const Ref<MeshRenderer> renderer = AddMesh(root, layer.mesh->Name(), layer.mesh, material);
        renderer->followsCamera = true;
        // Counts up from 0. SkyOf gives five or six layers, which keeps them all below
        // groundOrder.
        renderer->sorting.order = static_cast<int>(renderers.size());
        renderers.push_back(renderer);
    }
    return renderers;
}

MaterialPtr BackdropMaterial(std::string name, Shader shader, Blend blend) {
    MaterialPtr material = Material::Create(std::move(name), shader, blend);
    material->backdrop = true;
    return material;
}

}  // namespace hm::Art
