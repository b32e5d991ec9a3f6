/*
 * Sets up the few looks that the effects share. AddGlints attaches a system and gives it the soft
 * spot and a fade; AddStreaks and AddDebris start from its result and override what differs.
 * Callers may adjust the returned system in the same way.
 */
#include "scenes/art/common/emitters.h"

namespace hm::Art {

Ref<ParticleSystem> AddGlints(SceneObject& object, ParticleSystem::Main main, ParticleSystem::Emission emission,
                              ParticleSystem::Shape shape) {
    const Ref<ParticleSystem> system = object.Add<ParticleSystem>();
    system->main = std::move(main);
    system->emission = emission;
    system->shape = shape;
    // Keys are value first, then time: full until 45% of the lifetime, then down to 0 at its end.
    system->colorOverLifetime = {true, {.alphaKeys = {{1, 0.45f}, {0, 1}}}};
    system->SetSharedMaterial(Materials::Shared().softSpot);
    return system;
}

Ref<ParticleSystem> AddStreaks(SceneObject& object, float stretchSeconds, ParticleSystem::Main main,
                               ParticleSystem::Emission emission, ParticleSystem::Shape shape) {
    const Ref<ParticleSystem> system = AddGlints(object, std::move(main), emission, shape);
    system->stretchSeconds = stretchSeconds;
    system->colorOverLifetime.color.alphaKeys = {{0, 0}, {1, 0.12f}, {1, 0.55f}, {0, 1}};
    return system;
}

Ref<ParticleSystem> AddDebris(SceneObject& object, ParticleSystem::Main main, int count, ParticleSystem::Shape shape) {
    static const MeshPtr cube = MeshBuilder().Box(Vec3(0), Vec3(1), Colors::white).Build("debris");
    // Spin and end size are set here whatever the caller put in `main`; a cube shrinks to a tenth.
    main.spin = {-500, 500};
    main.endSizeFactor = 0.1f;
    const Ref<ParticleSystem> system = AddGlints(object, std::move(main), {.burst = count}, shape);
    system->mesh = cube;
    system->SetSharedMaterial(Materials::Shared().unlit);
    return system;
}

SceneObject& ChildAt(SceneObject& parent, std::string name, const Vec3& position, const Vec3& euler) {
    SceneObject& child = *parent.CreateChild(std::move(name));
    // Copied once, so the parent's layer has to be set beforehand.
    child.layer = parent.layer;
    child.SetLocalPosition(position);
    child.SetLocalEuler(euler);
    return child;
}

}  // namespace hm::Art
