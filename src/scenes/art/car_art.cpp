/*
 * Cars are assembled here from the shapes that ShapeOf supplies, together with their paints,
 * trails and particle effects, and small pictures of them are painted. BuildBody makes what the
 * play car and the showroom car have in common, and each builder then adds its own effects to the
 * returned CarParts, which is how callers reach the pieces they switch or recolour. The sprites
 * take a separate path: they hand a deferred texture a function that paints the picture. Paint
 * colours come from PaintColor in both paths, so a car and its picture match.
 */
#include "scenes/art/car_art.h"

#include "engine/render/effects/trail_renderer.h"
#include "scenes/art/cars/car_designs.h"
#include "scenes/art/common/emitters.h"
#include "scenes/art/common/still_painter.h"
#include "scenes/art/stage_art.h"
#include "scenes/theme/theme.h"

namespace hm::Art {
namespace {

using Kind = ParticleSystem::Shape::Kind;

// A half turn about the vertical axis, so that what is emitted forward leaves towards the rear.
constexpr Vec3 facingBack{0, 180, 0};
/// Shapes wider than this are the large ones.
constexpr float ordinaryWidth = 1.7f;
constexpr float ordinaryPlayScale = 0.2f;
constexpr float largePlayScale = 0.17f;
constexpr glm::ivec2 headPixels{384, 240};
constexpr int swatchPixels = 128;

/// Green, violet, blue, red, yellow, blue-purple and black, from id 1.
Color PaintColor(int colorId) {
    constexpr std::uint32_t paints[] = {0x2fdc78, 0xd545e6, 0x2a9cf5, 0xf52d55, 0xf7bd24, 0x7550f5, 0x55527a};
    // An id outside 1 to 7 gives a neutral grey rather than reading past the table.
    return Color::FromHex(colorId >= 1 && colorId <= std::ssize(paints) ? paints[colorId - 1] : 0xababab);
}

/// 1 for an ordinary car, less for a large one.
float FitOf(const CarShape& shape) {
    // A large car gets 0.17 / 0.2 = 0.85. Being a ratio, it serves the showroom as well, where the
    // base scale is another.
    return shape.bounds.Size().x > ordinaryWidth ? largePlayScale / ordinaryPlayScale : 1;
}

/// A pool of light on the ground, darkened where the car stands.
MeshPtr UnderGlow(const CarShape& shape, float reach) {
    // The slight height keeps the glow from coinciding with the ground. Only z follows the shape's
    // centre, so the glow stays on the car's middle line.
    const Vec3 centre(0, 0.03f, shape.bounds.Centre().z);
    const Vec3 along = worldForward * (shape.bounds.Size().z * 0.5f);
    // Half the width would be 0.5; the larger factor lets the light show more at the sides.
    const Vec3 across = worldRight * (shape.bounds.Size().x * 0.62f);
    const Color bright = shape.neon.WithAlpha(0.5f);
    const Color faint = shape.neon.WithAlpha(0.16f);
    MeshBuilder glow;
    // Three rings join edge to edge, each starting with the colour the last one ended on. With a
    // reach of 1.4 they meet at 0.7 and at 0.7 + 0.55 * 0.7 = 1.085, and the outermost fades to
    // nothing.
    AddRing(glow, centre, along, across, 0, 0.7f, Theme::ink, bright, 20);
    AddRing(glow, centre, along, across, 0.7f, Lerp(0.7f, reach, 0.55f), bright, faint, 20);
    AddRing(glow, centre, along, across, Lerp(0.7f, reach, 0.55f), reach, faint, faint.WithAlpha(0), 20);
    return glow.Build("underGlow");
}

CarParts BuildBody(SceneObject& root, const CarShape& shape, std::span<const int> colorIds) {
    CarParts parts;
    for (const int id : colorIds) {
        // The reference is used only within this pass, since the next emplace_back may move the
        // vector's elements. The material is named after its colour id.
        const MaterialPtr& paint = parts.paints.emplace_back(Material::Create(std::to_string(id), Shader::Lit));
        paint->SetColor("_Color", PaintColor(id));
        paint->SetFloat("_Gloss", 0.6f);
    }
    const Materials& materials = Materials::Shared();
    parts.model = root.CreateChild("model");
    // The shake node holds the hit node, which holds the meshes, so the two motions can be applied
    // separately and add up.
    parts.bodyShake = parts.model->CreateChild("CarBodyShake");
    parts.bodyHit = parts.bodyShake->CreateChild("CarBodyHit");
    // The first colour id decides the starting paint; without any ids the body uses the shared lit
    // material.
    parts.body =
        AddMesh(*parts.bodyHit, "body", shape.paint, parts.paints.empty() ? materials.lit : parts.paints.front());
    AddMesh(*parts.bodyHit, "trim", shape.trim, materials.lit);
    AddMesh(*parts.bodyHit, "lights", shape.lights, materials.unlit);
    // The glow hangs on the model, outside the shake and hit nodes, so it stays still on the
    // ground while the body moves.
    AddMesh(*parts.model, "underGlow", UnderGlow(shape, 1.4f), materials.translucent);
    return parts;
}

Ref<SceneObject> AddTyreTrail(SceneObject& model, const Vec3& wheel, const MaterialPtr& material) {
    const Ref<TrailRenderer> trail = ChildAt(model, "trail", wheel + Vec3(0, 0.08f, -0.3f)).Add<TrailRenderer>();
    trail->time = 0.085f;
    trail->startWidth = 0.03f;
    trail->endWidth = 0.04f;
    trail->flat = true;
    trail->color.alphaKeys = {{0.9f, 0}, {0.35f, 0.35f}, {0, 1}};
    trail->SetSharedMaterial(material);
    return trail->Object();
}

Ref<SceneObject> AddFlame(SceneObject& body, const Vec3& exhaust) {
    SceneObject& flame = ChildAt(body, "N2o", exhaust, facingBack);
    // It is switched off before its emitter is added, so the looping flame does not burn from the
    // start although it plays on awake.
    flame.SetActive(false);
    AddStreaks(flame, 0.05f,
               {.loop = true,
                .playOnAwake = true,
                .startLifetime = {0.14f, 0.22f},
                .startSpeed = {5, 12},
                .startSize = {0.3f, 0.42f},
                .startColor = Colors::white.WithAlpha(0.7f),
                .endSizeFactor = 0.4f},
               {.rate = 180}, {.kind = Kind::Cone, .radius = 0.03f, .angle = 4});
    return flame;
}

/// Puffs from the exhausts of a car that stands still.
Ref<SceneObject> AddIdlePuffs(SceneObject& parent, const Vec3& exhaust, Color color) {
    return AddGlints(ChildAt(parent, "idle", exhaust, facingBack),
                     {.loop = true,
                      .playOnAwake = true,
                      .unscaledTime = true,
                      .startLifetime = {0.3f, 0.5f},
                      .startSpeed = {0.7f, 1.2f},
                      .startSize = {0.16f, 0.24f},
                      .startColor = color,
                      .endSizeFactor = 0.3f},
                     {.rate = 16}, {.kind = Kind::Cone, .angle = 10})
        ->Object();
}

// The model must exist already, because the speed-up burst is attached to it. These effects
// neither loop nor play on awake; they are single bursts that wait to be played.
void AddRewardBursts(SceneObject& root, CarParts& parts) {
    parts.noteBurst = AddStreaks(ChildAt(root, "noteps", {0, 0.7f, 1.4f}), 0.05f,
                                 {.duration = 0.05f,
                                  .startLifetime = {0.2f, 0.32f},
                                  .startSpeed = {7, 13},
                                  .startSize = {0.13f, 0.2f},
                                  .startColor = Color::FromBytes(0, 237, 250),
                                  .drag = 5},
                                 {.burst = 18}, {.kind = Kind::Ring, .radius = 0.5f, .angle = 80});
    // The flash is a child of the note burst, so it follows that effect's object.
    AddGlints(ChildAt(parts.noteBurst->Object(), "flash"),
              {.duration = 0.05f,
               .startLifetime = 0.14f,
               .startSpeed = 0,
               .startSize = 1.8f,
               .startColor = Theme::cyan.WithAlpha(0.7f),
               .endSizeFactor = 1.8f},
              {.burst = 1});
    AddGlints(ChildAt(ChildAt(root, "jinbi"), "jinbi", {0, 0.9f, 0.8f}, pointingUp),
              {.duration = 0.05f,
               .startLifetime = {0.3f, 0.55f},
               .startSpeed = {4, 9},
               .startSize = {0.2f, 0.36f},
               .startColor = Theme::gold,
               .gravity = {0, -16, 0}},
              {.burst = 16}, {.kind = Kind::Cone, .radius = 0.3f, .angle = 45});
    parts.speedups.push_back(AddStreaks(ChildAt(*parts.model, "qi2", {0, 0.6f, 1.2f}, facingBack), 0.08f,
                                        {.duration = 0.05f,
                                         .startLifetime = 0.4f,
                                         .startSpeed = {10, 16},
                                         .startSize = 0.12f,
                                         .startColor = Theme::gold},
                                        {.burst = 28}, {.kind = Kind::Ring, .radius = 0.9f, .angle = 20})
                                 ->Object());
}

Picture PaintHead(const CarShape& shape, Color paint) {
    // Longer and taller cars move the camera back, so they still fit the narrow 20 degree view.
    const float distance = shape.bounds.Size().z * 0.75f + shape.bounds.Size().y * 1.5f + 3.3f;
    const Vec3 target = shape.bounds.Centre() + Vec3(0, -0.14f, 0.1f);
    StillPainter painter(headPixels.x, headPixels.y, target + Normalized({0.72f, 0.3f, 0.7f}) * distance, target, 20);
    // The translucent glow is painted first, so that the car's opaque parts then cover it.
    painter.Paint(*UnderGlow(shape, 1.15f), Shader::Unlit, Blend::Alpha);
    painter.Paint(*shape.paint, Shader::Lit, Blend::Opaque, paint);
    painter.Paint(*shape.trim, Shader::Lit, Blend::Opaque);
    painter.Paint(*shape.lights, Shader::Unlit, Blend::Opaque);
    return painter.Finish();
}

Picture PaintSwatch(Color paint) {
    // Two pixels are left free around the ball, which gives a radius of 64 - 2 = 62.
    constexpr float radius = swatchPixels / 2.0f - 2;
    Picture swatch(swatchPixels, swatchPixels);
    for (int y = 0; y < swatchPixels; ++y) {
        for (int x = 0; x < swatchPixels; ++x) {
            // Adding 0.5 takes the pixel's middle. The result is 0 at the centre of the ball and
            // has length 1 at its rim.
            const Vec2 at = (Vec2(x, y) + 0.5f - swatchPixels / 2.0f) / radius;
            const float shine = 1 - glm::smoothstep(0.0f, 0.6f, glm::distance(at, Vec2(-0.35f, -0.42f)));
            const Color ball = Lerp(Scaled(paint, 0.92f - 0.26f * (at.y + 0.4f * at.x)), Colors::white, 0.5f * shine);
            // Scaling by the radius turns the distance to the rim into pixels, so alpha runs from
            // 1 to 0 over the last pixel: 61 pixels out gives 1, 61.5 gives 0.5, and 62 gives 0.
            // Beyond the rim the clamp holds it at 0.
            swatch.At(x, y) = ball.WithAlpha(Clamp01((1 - glm::length(at)) * radius));
        }
    }
    return swatch;
}

}  // namespace

CarParts BuildPlayCar(SceneObject& root, const std::string& model, std::span<const int> colorIds) {
    const CarShape& shape = ShapeOf(model);
    // An ordinary car is scaled by 0.2, and a large one by 0.2 * 0.85 = 0.17.
    root.SetLocalScale(Vec3(ordinaryPlayScale * FitOf(shape)));
    CarParts parts = BuildBody(root, shape, colorIds);

    // The tints that the colours give a trail are dark.
    const MaterialPtr trailLight = Material::Create("trail", Shader::Unlit, Blend::Additive);
    trailLight->SetColor("_TintColor", Color::FromHex(0x491717));
    // The intensity above 1 makes up for the dark tint.
    trailLight->SetFloat("_Intensity", 1.8f);
    for (const float side : {-1.0f, 1.0f}) {
        // Multiplying x by -1 or 1 mirrors the one stored wheel to both sides. Both trails share a
        // material, so a new tint reaches the two together.
        parts.trails.push_back(AddTyreTrail(*parts.model, shape.rearWheel * Vec3(side, 1, 1), trailLight));
    }

    SceneObject& waiting = ChildAt(root, "EFF");
    for (const Vec3& exhaust : shape.exhausts) {
        parts.boosts.push_back(AddFlame(*parts.bodyHit, exhaust));
        AddIdlePuffs(waiting, exhaust, shape.neon);
    }
    // The flames count as speed-up effects too. This copy must come before AddRewardBursts, which
    // appends its own burst to the list; the other way round, the assignment would discard that
    // burst.
    parts.speedups = parts.boosts;
    AddRewardBursts(root, parts);
    return parts;
}

CarParts BuildShowroomCar(SceneObject& root, const std::string& model, std::span<const int> colorIds) {
    const CarShape& shape = ShapeOf(model);
    root.SetLocalScale(Vec3(FitOf(shape) / stageScale));
    CarParts parts = BuildBody(root, shape, colorIds);
    // Here the trails list holds the idle puffs, not tyre trails, and the lists for boosts and
    // speed-ups stay empty.
    for (const Vec3& exhaust : shape.exhausts) parts.trails.push_back(AddIdlePuffs(*parts.model, exhaust, shape.neon));
    return parts;
}

SpritePtr CarHeadSprite(const std::string& model, int colorId, std::string name) {
    const CarShape& shape = ShapeOf(model);
    // The shape is captured by reference and the painting may happen later, so the shape has to
    // outlive this call. The colour id is copied.
    const auto paint = [&shape, colorId] { return PaintHead(shape, PaintColor(colorId)); };
    return Sprite::Create(Texture::Deferred(headPixels.x, headPixels.y, paint), std::move(name));
}

SpritePtr PaintSwatchSprite(int colorId) {
    const auto paint = [colorId] { return PaintSwatch(PaintColor(colorId)); };
    // The sprite is named after its colour id.
    return Sprite::Create(Texture::Deferred(swatchPixels, swatchPixels, paint), std::to_string(colorId));
}

}  // namespace hm::Art
