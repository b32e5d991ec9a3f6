/*
 * Builds the game's effects from a few particle looks, each with its own numbers for speed, size
 * and colour. Extra systems go on named children, which lets them have a pose of their own, while
 * the system or renderer that the caller steers is returned. Settings that the shared helpers do
 * not take are changed on the returned system, while the root is not yet live. Effects that set
 * `playOnAwake` start by being activated; the others leave it unset for the caller to start them.
 */
#include "scenes/art/effect_art.h"

#include "engine/render/effects/trail_renderer.h"
#include "scenes/art/common/emitters.h"
#include "scenes/theme/theme.h"

namespace hm::Art {
namespace {

using Kind = ParticleSystem::Shape::Kind;

/// The length of a cycle that is only a burst.
constexpr float instant = 0.05f;
constexpr Color shieldRed = Color::FromHex(0xfa004d);
constexpr Color ice = Color::FromHex(0xb8f8ff);
// BuildFireworks picks from these by index, so their order decides which colours burst together,
// and there must be at least as many as it has places on a side.
constexpr std::array festive{Theme::cyan, Theme::magenta, Theme::gold, Theme::mint, Theme::violet};

/// One spot that swells and fades.
Ref<ParticleSystem> AddFlash(SceneObject& parent, Color color, float size, float seconds) {
    const auto flash = AddGlints(ChildAt(parent, "flash"),
                                 {.duration = instant,
                                  .startLifetime = seconds,
                                  .startSpeed = 0,
                                  .startSize = size,
                                  .startColor = color,
                                  .endSizeFactor = 2},
                                 {.burst = 1});
    // Fades from the very start, without the hold that AddGlints gives, while the spot grows to
    // twice its size.
    flash->colorOverLifetime.color.alphaKeys = {{1, 0}, {0, 1}};
    return flash;
}

/// Opaque scraps of coloured paper.
Ref<ParticleSystem> AddPaper(SceneObject& object, ParticleSystem::Main main, ParticleSystem::Emission emission,
                             ParticleSystem::Shape shape) {
    // The festive colours and the spin replace whatever the caller put in `main`.
    main.palette.assign(festive.begin(), festive.end());
    main.spin = {-400, 400};
    const auto paper = AddGlints(object, std::move(main), emission, shape);
    paper->colorOverLifetime.color.alphaKeys = {{1, 0.8f}, {0, 1}};
    // Alpha blending lets a scrap cover what is behind it; the additive spot from AddGlints would
    // only brighten it.
    paper->SetSharedMaterial(Materials::Shared().translucent);
    return paper;
}

Ref<ParticleSystem> AddFirework(SceneObject& parent, const Vec3& position, Color color) {
    SceneObject& shell = ChildAt(parent, "firework", position);
    AddFlash(shell, color.WithAlpha(0.8f), 0.7f, 0.3f);
    // The returned system sits on the shell itself, with the flash on a child below. Listing the
    // colour twice weights the palette towards it over white.
    return AddStreaks(shell, 0.12f,
                      {.duration = instant,
                       .startLifetime = {0.9f, 1.5f},
                       .startSpeed = {2.2f, 2.9f},
                       .startSize = {0.04f, 0.07f},
                       .palette = {color, color, Colors::white},
                       .gravity = {0, -0.7f, 0},
                       .drag = 2.8f},
                      {.burst = 60});
}

Ref<ParticleSystem> AddTunnelStreaks(SceneObject& root, float rate, Color color) {
    // At 14 to 20 units a second for 0.36 seconds, a streak covers between 5 and 7.2 units, which
    // sets the depth the effect needs in front of the camera.
    return AddStreaks(root, 0.09f,
                      {.loop = true,
                       .startLifetime = 0.36f,
                       .startSpeed = {14, 20},
                       .startSize = {0.016f, 0.03f},
                       .startColor = color},
                      {.rate = rate}, {.kind = Kind::Ring, .radius = 1.05f, .angle = 0});
}

}  // namespace

// With the root at -180 degrees about x, the child's 130 leaves -50, so the cone's axis points
// ahead and 50 degrees up. The same turn puts the child's z of -0.3 at 0.3 ahead of the root.
Ref<ParticleSystem> BuildHitCubes(SceneObject& root) {
    // The root is upside down and faces back, so the cubes fly up and ahead from a child that undoes that.
    AddDebris(ChildAt(root, "cubes", {0, 0, -0.3f}, {130, 0, 0}),
              {.duration = instant,
               .playOnAwake = true,
               .startLifetime = {0.35f, 0.6f},
               .startSpeed = {1.4f, 3},
               .startSize = {0.025f, 0.05f},
               .palette = {Theme::cyan, Scaled(Theme::cyan, 0.7f), ice},
               .gravity = {0, -5, 0}},
              12, {.kind = Kind::Cone, .radius = 0.08f, .angle = 42});
    return AddGlints(root,
                     {.duration = instant,
                      .playOnAwake = true,
                      .startLifetime = {0.2f, 0.4f},
                      .startSpeed = {0.6f, 1.6f},
                      .startSize = 0.035f,
                      .startColor = ice},
                     {.burst = 6}, {.radius = 0.15f});
}

Ref<ParticleSystem> BuildShieldBurst(SceneObject& root) {
    // AddFlash does not set `playOnAwake`, so it is switched on here; otherwise the flash would
    // not be told to start with the shards and the ring.
    AddFlash(root, shieldRed, 0.7f, 0.35f)->main.playOnAwake = true;
    // Here -180 and 120 leave -60, a steeper throw than that of the hit cubes.
    AddDebris(ChildAt(root, "shards", {0, 0, -0.3f}, {120, 0, 0}),
              {.duration = instant,
               .playOnAwake = true,
               .startLifetime = {0.4f, 0.7f},
               .startSpeed = {1.5f, 3},
               .startSize = {0.03f, 0.06f},
               .palette = {Theme::magenta, shieldRed},
               .gravity = {0, -5, 0}},
              14, {.kind = Kind::Cone, .angle = 60});
    // The narrow range of speeds keeps the 200 glints together as one widening ring.
    return AddGlints(root,
                     {.duration = instant,
                      .playOnAwake = true,
                      .startLifetime = 0.45f,
                      .startSpeed = {2.0f, 2.3f},
                      .startSize = 0.05f,
                      .palette = {Theme::cyan, ice.WithAlpha(0.6f)},
                      .drag = 6},
                     {.burst = 200}, {.kind = Kind::Ring, .radius = 0.15f, .angle = 90});
}

// Everything here is in world space, so particles already thrown do not follow the car. The debris
// can last 1.1 seconds but the returned streaks at most 0.6, so the end of the streaks is not the
// end of the effect.
Ref<ParticleSystem> BuildCrash(SceneObject& root) {
    SceneObject& centre = ChildAt(root, "centre", {0, 0.14f, 0.1f}, pointingUp);
    AddFlash(centre, Theme::orange, 0.5f, 0.5f)->main.worldSpace = true;
    AddGlints(ChildAt(centre, "fire"),
              {.duration = instant,
               .worldSpace = true,
               .startLifetime = {0.4f, 0.8f},
               .startSpeed = {0.5f, 1.3f},
               .startSize = {0.16f, 0.3f},
               .palette = {Theme::orange, shieldRed, Theme::gold},
               .drag = 3.5f,
               .endSizeFactor = 0.4f},
              {.burst = 18}, {.radius = 0.12f});
    AddDebris(centre,
              {.duration = instant,
               .worldSpace = true,
               .startLifetime = {0.6f, 1.1f},
               .startSpeed = {1, 2.6f},
               .startSize = {0.03f, 0.07f},
               .palette = {Theme::magenta, Theme::orange, Theme::line},
               .gravity = {0, -3.5f, 0}},
              26, {.kind = Kind::Cone, .radius = 0.1f, .angle = 65});
    // On the root rather than on `centre`, since this is the system handed back to the caller; it
    // therefore does not share the upward turn.
    return AddStreaks(root, 0.07f,
                      {.duration = instant,
                       .worldSpace = true,
                       .startLifetime = {0.3f, 0.6f},
                       .startSpeed = {2, 4.5f},
                       .startSize = 0.025f,
                       .startColor = Theme::gold,
                       .drag = 3},
                      {.burst = 50});
}

Ref<ParticleSystem> BuildCarSpeedLines(SceneObject& root) {
    // The root's own position and rotation are overwritten, so any further placing has to be done
    // on a parent. The half turn about y sends the lines backwards from 1.5 units ahead, over 4.8
    // to 7.2 units.
    root.SetLocalPosition({0, 0.5f, 1.5f});
    root.SetLocalEuler({0, 180, 0});
    return AddStreaks(root, 0.09f,
                      {.loop = true,
                       .startLifetime = 0.3f,
                       .startSpeed = {16, 24},
                       .startSize = 0.05f,
                       .startColor = Theme::magenta.WithAlpha(0.7f)},
                      {.rate = 16}, {.kind = Kind::Ring, .radius = 0.9f, .angle = 2});
}

Ref<ParticleSystem> BuildRevive(SceneObject& root) {
    root.SetLocalEuler(pointingUp);
    // These spots stand still. At 110 a second for half a second about 55 are alive, some 0.22
    // apart on average around the circle; being 0.4 wide, they merge into a band. Lowering the
    // rate or the size opens gaps.
    AddGlints(ChildAt(root, "halo"),
              {.loop = true,
               .unscaledTime = true,
               .startLifetime = 0.5f,
               .startSpeed = 0,
               .startSize = 0.4f,
               .startColor = Theme::cyan},
              {.rate = 110}, {.kind = Kind::Ring, .radius = 1.9f});
    // The root's z axis points up, so the streaks rise, by 1.25 to 4.5 units, from just inside the
    // halo. Both systems use unscaled time, which keeps them moving when game time is slowed or
    // stopped.
    return AddStreaks(root, 0.22f,
                      {.loop = true,
                       .unscaledTime = true,
                       .startLifetime = {0.5f, 0.9f},
                       .startSpeed = {2.5f, 5},
                       .startSize = 0.12f,
                       .palette = {Theme::mint, Theme::cyan, ice}},
                      {.rate = 55}, {.kind = Kind::Ring, .radius = 1.8f, .angle = 0});
}

Ref<ParticleSystem> BuildCameraSpeedLines(SceneObject& root) {
    return AddTunnelStreaks(root, 14, ice.WithAlpha(0.35f));
}

Ref<ParticleSystem> BuildFeverSpeedLines(SceneObject& root) {
    // With a lifetime of 0.36 seconds, 170 a second keeps about 61 streaks alive, against about 5
    // for the plain camera lines.
    const auto streaks = AddTunnelStreaks(root, 170, Colors::white.WithAlpha(0.8f));
    streaks->main.palette = {Theme::gold, Theme::orange, Colors::white};
    streaks->main.playOnAwake = true;
    return streaks;
}

Ref<MeshRenderer> BuildFeverGlow(SceneObject& root) {
    // From the edge of the view inwards: the band's outer edge lies beyond it, so that no edge shows.
    constexpr float outer = 1.15f;
    // Alpha falls evenly from the outer edge to this one. The view ends at 1, about 23% of the way
    // in, where roughly 0.69 of the 0.9 is left.
    constexpr float inner = 0.5f;
    const Color edge = Theme::gold.WithAlpha(0.9f);
    // Magenta rather than black, so the glow shifts in hue as it fades inwards.
    const Color clear = Theme::magenta.WithAlpha(0);
    const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    MeshBuilder glow;
    // Four quads, one along each side; the remainder joins the last corner to the first.
    // Neighbours share their slanted ends, so the corners neither overlap nor gape.
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % std::size(corners)];
        const auto at = [](Vec2 corner, float reach, Color color) {
            return MeshBuilder::Corner{{corner * reach, 0}, color};
        };
        glow.Quad(at(from, outer, edge), at(to, outer, edge), at(to, inner, clear), at(from, inner, clear));
    }
    // A material of its own, because its tint is changed to set the strength; tinting the shared
    // additive one would alter everything else that uses it.
    const MaterialPtr light = Material::Create("FeverGlow", Shader::Unlit, Blend::Additive);
    light->fog = false;
    light->twoSided = true;
    return root.Add<MeshRenderer>(glow.Build("FeverGlow"), light);
}

Ref<ParticleSystem> BuildCrownTrail(SceneObject& root) {
    // Created before the sparks, since the trail is promised to be the first child.
    const Ref<TrailRenderer> trail = ChildAt(root, "trail").Add<TrailRenderer>();
    trail->startWidth = 0.22f;
    trail->endWidth = 0;
    trail->color = {{{Theme::gold, 0}, {Theme::orange, 1}}, {{0.9f, 0}, {0, 1}}};
    trail->SetSharedMaterial(Materials::Shared().light);
    // World space leaves the sparks behind along the path, while the head below does not ask for
    // it.
    AddGlints(ChildAt(root, "sparks"),
              {.loop = true,
               .playOnAwake = true,
               .worldSpace = true,
               .startLifetime = {0.25f, 0.5f},
               .startSpeed = {0.3f, 1.2f},
               .startSize = {0.08f, 0.2f},
               .startColor = Theme::gold},
              {.rate = 70}, {.radius = 0.15f});
    // The burst shows the head at once instead of after the first thirtieth of a second. From then
    // on, 30 a second living 0.1 seconds keep about three spots overlapping, which makes a steady
    // glow.
    return AddGlints(root,
                     {.loop = true,
                      .playOnAwake = true,
                      .startLifetime = 0.1f,
                      .startSpeed = 0,
                      .startSize = 0.6f,
                      .startColor = Theme::gold.WithAlpha(0.6f)},
                     {.burst = 1, .rate = 30});
}

FireworkParts BuildFireworks(SceneObject& root) {
    FireworkParts parts;
    constexpr Vec3 places[] = {{0.9f, 0.8f, 4}, {1.5f, 1.3f, 7}, {0.7f, 1.7f, 9}, {1.9f, 0.9f, 11}};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        // The left side mirrors the right in x, and its colours are two steps behind: the last
        // pair is mint on the left and, with (3 + 2) % 5 = 0, cyan on the right.
        parts.left.push_back(AddFirework(root, places[i] * Vec3(-1, 1, 1), festive[i]));
        parts.right.push_back(AddFirework(root, places[i], festive[(i + 2) % festive.size()]));
    }
    parts.extra = ChildAt(root, "Effzd", {0, 2, 2}, {90, 0, 0});
    // Switched off before the paper is added, so that `playOnAwake` waits for the caller to
    // activate the object. `parts.flag` is left unset here; BuildFinishFlag fills it.
    parts.extra->SetActive(false);
    // The 90 degrees about x point the emitter down and lay the box's length of 4 along the road.
    AddPaper(*parts.extra,
             {.duration = 1.5f,
              .playOnAwake = true,
              .startLifetime = 1.8f,
              .startSpeed = {0.8f, 1.5f},
              .startSize = {0.025f, 0.045f}},
             {.rate = 90}, {.kind = Kind::Box, .size = {2.6f, 4, 0.3f}});
    return parts;
}

Ref<ParticleSystem> BuildConfetti(SceneObject& root) {
    // Replaces the root's rotation, so that the cone opens upwards on the canvas.
    root.SetLocalEuler(pointingUp);
    // One play throws about 135 scraps: 90 at once and 150 a second for 0.3 seconds. Speeds and
    // sizes are large because they are in canvas units.
    const auto confetti = AddPaper(root,
                                   {.duration = 0.3f,
                                    .unscaledTime = true,
                                    .startLifetime = {1.8f, 2.8f},
                                    .startSpeed = {700, 2100},
                                    .startSize = {12, 24},
                                    .gravity = {0, -950, 0},
                                    .drag = 2.4f},
                                   {.burst = 90, .rate = 150}, {.kind = Kind::Cone, .radius = 80, .angle = 60});
    confetti->overlay = true;
    return confetti;
}

Ref<ParticleSystem> BuildSparkles(SceneObject& root, float radius, Color color) {
    // A stretch of 0 seconds adds no length; AddStreaks is used for its fade in as well as out.
    // The positive gravity makes the glints drift upwards, and about 31 are alive at a time.
    const auto sparkles = AddStreaks(root, 0,
                                     {.loop = true,
                                      .playOnAwake = true,
                                      .unscaledTime = true,
                                      .startLifetime = {0.8f, 1.6f},
                                      .startSpeed = {20, 90},
                                      .startSize = {10, 30},
                                      .startColor = color,
                                      .gravity = {0, 40, 0}},
                                     {.rate = 26}, {.radius = radius});
    sparkles->overlay = true;
    return sparkles;
}

}  // namespace hm::Art
