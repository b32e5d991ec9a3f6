/*
 * Builds the things on and beside the road: items chosen by code, the chain line, the start and
 * finish, and scenery. Meshes are gathered in a MeshBuilder and attached with shared materials,
 * apart from the chain line, which has materials of its own. Since the unlit material takes no
 * light, shading is painted into the vertex colours by giving faces different brightness.
 * BuildFinishFlag also takes in the fireworks and returns them together with its banner.
 */
#include "scenes/art/item_art.h"

#include <stdexcept>

#include "scenes/art/common/emitters.h"
#include "scenes/art/world/moods.h"
#include "scenes/theme/theme.h"

namespace hm::Art {
namespace {

constexpr Color ice = Color::FromHex(0xc8f9ff);
constexpr Color paleGold = Color::FromHex(0xfff0b0);
constexpr Color deepGold = Color::FromHex(0xc9821a);
/// Markings lie this far above the road.
constexpr float markingHeight = 0.008f;

/// To hit: a cyan cube about the origin.
MeshPtr Note() {
    constexpr float half = 0.092f;
    // The brightness stands in for light from above: the top, at 90 degrees about x, is brightest
    // and the bottom darkest. The unturned face looks towards -z.
    const struct {
        Vec3 euler;
        float brightness;
    } faces[] = {{{0, 0, 0}, 0.78f},  {{0, 90, 0}, 0.52f}, {{0, -90, 0}, 0.52f},
                 {{0, 180, 0}, 0.6f}, {{90, 0, 0}, 1},     {{-90, 0, 0}, 0.4f}};
    MeshBuilder cube;
    for (const auto& face : faces) {
        // Turns a corner of the -z face to its own side, then scales it, so each face lies 0.092
        // from the origin and the cube is 0.184 wide.
        const auto at = [&](float x, float y) { return FromEuler(face.euler) * Vec3(x, y, -1) * half; };
        AddOutlinedFace(cube, std::array{at(-1, 1), at(1, 1), at(1, -1), at(-1, -1)},
                        Scaled(Theme::cyan, face.brightness), ice, 0.13f);
    }
    return cube.Build("note");
}

/// To avoid: a magenta spike, whose foot is 0.15 below the origin.
MeshPtr Obstacle() {
    constexpr Vec3 tip(0, 0.22f, 0);
    constexpr Vec3 feet[] = {{0, -0.15f, -0.15f}, {-0.15f, -0.15f, 0}, {0, -0.15f, 0.15f}, {0.15f, -0.15f, 0}};
    constexpr float brightness[] = {0.62f, 0.5f, 0.7f, 0.95f};
    MeshBuilder spike;
    for (int i = 0; i < 4; ++i) {
        // Four sloping sides meet at the tip; the remainder closes the circle of feet. No face is
        // added underneath.
        AddOutlinedFace(spike, std::array{feet[i], feet[(i + 1) % 4], tip},
                        Scaled(Color::FromHex(0xff1f6b), brightness[i]), Color::FromHex(0xff6fae), 0.13f);
    }
    return spike.Build("obstacle");
}

/// Three arrowheads up a slope that rises by `rise` between z = -0.3 and 0.3.
void AddChevrons(MeshBuilder& mesh, float rise, Color color) {
    // One marking height above the ramp's own surface, so the two do not flicker through each
    // other. For a rise of 0.16, at z = 0 the arrows are at 0.096 and the ramp at 0.088.
    const auto at = [&](float x, float z) { return Vec3(x, 2 * markingHeight + rise * (z + 0.3f) / 0.6f, z); };
    // The arrows start 0.17 apart and each is 0.17 long, so a tip ends level with the next one's
    // feet. The last tip reaches z = 0.25, inside the ramp's end at 0.3.
    for (const float z : {-0.26f, -0.09f, 0.08f}) {
        mesh.Quad(at(-0.11f, z), at(-0.11f, z + 0.08f), at(0, z + 0.17f), at(0, z + 0.09f), color);
        mesh.Quad(at(0, z + 0.09f), at(0, z + 0.17f), at(0.11f, z + 0.08f), at(0.11f, z), color);
    }
}

MeshPtr Ramp(float rise, Color color) {
    constexpr float half = 0.155f;
    const Vec3 lowLeft(-half, markingHeight, -0.3f), lowRight(half, markingHeight, -0.3f);
    const Vec3 highLeft(-half, markingHeight + rise, 0.3f), highRight(half, markingHeight + rise, 0.3f);
    MeshBuilder ramp;
    AddOutlinedFace(ramp, std::array{lowLeft, highLeft, highRight, lowRight}, Scaled(color, 0.28f), color, 0.1f);
    // The side walls reach down to the road at the far end. With a rise of 0 they are slivers
    // 0.008 high, so the same code also makes a flat pad.
    ramp.Triangle(lowLeft, {-half, 0, 0.3f}, highLeft, Scaled(color, 0.45f));
    ramp.Triangle(lowRight, highRight, {half, 0, 0.3f}, Scaled(color, 0.45f));
    AddChevrons(ramp, rise, Lerp(color, Colors::white, 0.5f));
    return ramp.Build("ramp");
}

MeshPtr Crown() {
    constexpr int points = 5;
    // Steps count crown points, 72 degrees apart; half a step is the notch between two of them.
    const auto at = [](float step, float radius, float y) {
        return AngleAxis(360 * step / points, worldUp) * Vec3(0, y, radius);
    };
    MeshBuilder crown;
    for (float i = 0; i < points; ++i) {
        const Vec3 tip = at(i, 0.16f, 0.33f);
        for (const float side : {-0.5f, 0.5f}) {
            std::array leaf{at(i, 0.115f, 0.12f), at(i + side, 0.115f, 0.12f), at(i + side, 0.13f, 0.21f), tip};
            // The two halves of a point mirror each other, which would flip the winding of one.
            // Reversing that one makes both face outwards; the second reversal then adds the
            // darker inside.
            if (side < 0) std::ranges::reverse(leaf);
            crown.Polygon(leaf, side < 0 ? Theme::gold : Scaled(Theme::gold, 0.86f));
            std::ranges::reverse(leaf);
            crown.Polygon(leaf, Scaled(deepGold, 0.85f));
        }
        crown.Box(tip, Vec3(0.03f), paleGold).Box(at(i, 0.128f, 0.175f), Vec3(0.026f), Theme::magenta);
    }
    // The band overlaps the feet of the leaves, from 0.12 up to 0.125, and is slightly wider, so
    // it covers where they start.
    return crown.Cylinder({0, 0.09f, 0}, {0, 0.125f, 0}, 0.125f, 0.125f, 10, paleGold).Build("crown");
}

/// A coin on edge, whose centre is 0.03 above the origin.
MeshPtr Coin() {
    constexpr int sides = 12;
    constexpr float radius = 0.095f;
    MeshBuilder coin;
    coin.Cylinder({0, 0.03f, -0.014f}, {0, 0.03f, 0.014f}, radius, radius, sides, paleGold);
    for (const float side : {-1.0f, 1.0f}) {
        // `side` flips the second axis so that either disc faces away from the coin. The discs
        // stand 0.003 and 0.006 clear of the rim's ends at 0.014, so the layers do not flicker.
        AddRing(coin, {0, 0.03f, side * 0.017f}, worldUp, worldRight * -side, 0, 0.8f * radius, Theme::gold, deepGold,
                sides);
        // Four sides make a diamond, 0.7 times as wide as it is high.
        AddRing(coin, {0, 0.03f, side * 0.02f}, worldUp, worldRight * (-0.7f * side), 0, 0.55f * radius, Colors::white,
                paleGold, 4);
    }
    return coin.Build("coin");
}

/// A gate with cut corners, clear of the road and of the camera, whose feet are at `floor`.
void AddGate(MeshBuilder& mesh, float floor, float thickness, Color color) {
    // Half of the gate, from the foot to the middle of the top. The last x is 0, so the two
    // mirrored halves meet there.
    constexpr Vec2 outline[] = {{1.05f, 0}, {1.2f, 0.25f}, {1.2f, 1.25f}, {0.7f, 1.75f}, {0, 1.75f}};
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [&](std::size_t i) { return Vec3(side * outline[i].x, outline[i].y + floor, 0); };
        mesh.Beam({side * 0.88f, floor - 0.03f, 0}, at(0), thickness, color);
        for (std::size_t i = 1; i < std::size(outline); ++i) mesh.Beam(at(i - 1), at(i), thickness, color);
    }
}

MeshPtr Arch(Color color) {
    MeshBuilder arch;
    AddGate(arch, -0.12f, 0.045f, color);
    return arch.Build("arch");
}

/// A chequered strip from `corner`, `columns` squares along x and two along `down`.
void AddChequers(MeshBuilder& mesh, const Vec3& corner, float width, int columns, const Vec3& down) {
    const Vec3 across = worldRight * (width / static_cast<float>(columns));
    for (int i = 0; i < 2 * columns; ++i) {
        const int column = i / 2;
        const Vec3 at = corner + across * static_cast<float>(column) + down * static_cast<float>(i % 2);
        // Squares run down a column before moving on to the next. Adding the column shifts the
        // pattern: squares 0 to 3 come out light, dark, dark, light, which is a chequer.
        mesh.Quad(at, at + across, at + across + down, at + down,
                  (column + i) % 2 ? Theme::ink : Scaled(Theme::text, 0.8f));
    }
}

MeshPtr MeshOf(std::string_view code) {
    if (code == "1101") return Note();
    if (code == "1201") return Obstacle();
    if (code == "1301") return Ramp(0.16f, Theme::mint);
    if (code == "1501") return Crown();
    if (code == "1502" || code == "1503") return Coin();
    if (code == "1601") return Ramp(0, Theme::orange);
    if (code == "1701") return Arch(Color::FromHex(0xa566ff));
    if (code == "1702") return Arch(Color::FromHex(0xe066ff));
    throw std::invalid_argument("there is no item " + std::string(code));
}

}  // namespace

void BuildItem(SceneObject& root, std::string_view code) {
    // Found before anything is created, so an unknown code throws and leaves the root untouched.
    const MeshPtr mesh = MeshOf(code);
    SceneObject& visible = ChildAt(root, "visible");
    SceneObject& shape = AddMesh(visible, "shape", mesh, Materials::Shared().unlit)->Object();
    // Rewards turn, to catch the eye.
    if (code.starts_with("15")) shape.Add<Turning>(code == "1501" ? 120.0f : 200.0f);
}

Ref<MeshRenderer> BuildChainLine(SceneObject& root) {
    const MeshPtr strip = MeshBuilder().Box({0, 0.1f, 0}, {10, 0.1f, 4}, Colors::white).Build("line");
    // ChainLineMaterials creates a new set on every call, so this is not the same object as the
    // first one of a later call, though it has the same colour.
    return root.Add<MeshRenderer>(strip, ChainLineMaterials().front());
}

std::vector<MaterialPtr> ChainLineMaterials() {
    std::vector<MaterialPtr> materials;
    // One material per mood, in the order of the moods, so an index into the moods also fits the
    // result.
    for (const Mood& mood : MoodsOf(Track::Sunset)) {
        materials.push_back(Material::Create("line"));
        materials.back()->SetColor("_Color", Scaled(mood.ridge, 0.8f));
    }
    return materials;
}

FireworkParts BuildFinishFlag(SceneObject& root) {
    SceneObject& visible = ChildAt(root, "visible");
    MeshBuilder gate;
    AddGate(gate, 0, 0.08f, Theme::gold);
    AddChequers(gate, {-0.85f, markingHeight, 0.5f}, 1.7f, 10, {0, 0, -0.5f});
    AddMesh(visible, "gate", gate.Build("gate"), Materials::Shared().unlit);

    MeshBuilder banner;
    // Two rows of 0.16 hang from 1.7 to 1.38, just below the gate's top at 1.75 and slightly in
    // front of it. The banner is a mesh apart from the gate because it is returned as `flag`.
    AddChequers(banner, {-0.8f, 1.7f, -0.05f}, 1.6f, 10, {0, -0.16f, 0});
    FireworkParts parts = BuildFireworks(visible);
    parts.flag = AddMesh(visible, "banner", banner.Build("banner"), Materials::Shared().unlit);
    return parts;
}

void BuildStartLine(SceneObject& root) {
    MeshBuilder line;
    // Covers z from 1.1 down to 0.6, so the posts at 0.85 stand level with its middle.
    AddChequers(line, {-0.85f, markingHeight, 1.1f}, 1.7f, 10, {0, 0, -0.25f});
    AddMesh(root, "line", line.Build("line"), Materials::Shared().unlit);

    MeshBuilder lights;
    for (const float x : {-0.95f, 0.95f}) {
        lights.Box({x, 0.2f, 0.85f}, {0.07f, 0.6f, 0.07f}, Theme::line);
        // The lamps are 0.02 thicker than the post, so they stand out on all four sides.
        for (const float y : {0.2f, 0.31f, 0.42f}) lights.Box({x, y, 0.85f}, {0.09f, 0.06f, 0.09f}, Theme::mint);
    }
    AddMesh(root, "lights", lights.Build("lights"), Materials::Shared().unlit);
}

void BuildPeak(SceneObject& root) {
    MeshBuilder peak;
    // A five-sided pyramid that starts 2 below the origin, which leaves its foot sunk in the
    // ground. It uses the lit material, so its sides get their shading from the light.
    peak.Cylinder({0, -2, 0}, {0, 5, 0}, 4, 0, 5, Theme::line);
    AddMesh(root, "peak", peak.Build("peak"), Materials::Shared().lit);
}

void BuildHoop(SceneObject& root) {
    MeshBuilder hoop;
    // Up turning into right is clockwise when seen from -z, so the front faces someone travelling
    // along +z.
    AddRing(hoop, Vec3(0), {0, 1, 0}, {1, 0, 0}, 2.2f, 2.3f, Theme::violet, Theme::magenta, 32);
    AddMesh(root, "hoop", hoop.Build("hoop"), Materials::Shared().light);
}

}  // namespace hm::Art
