/*
 * One component bakes an object's child meshes into a single ghost mesh, and the other fades such
 * a ghost through its "_GhostColor" and destroys it when its time is up.
 */
#include "gameplay/scenery/ghosts.h"

#include "engine/core/time.h"
#include "engine/render/mesh/mesh_builder.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace hm {

void GhostShadow::ShowGhost() {
    MeshBuilder combined;
    for (const auto& part : Object().GetAllInChildren<MeshRenderer>()) {
        // Each part is appended with its own world matrix, so the combined mesh needs no further
        // placing.
        if (part->mesh) combined.Append(*part->mesh, part->Object().LocalToWorld());
    }

    const MaterialPtr material = Material::Create("Ghost", FindShader("Custom/Xray").value(), Blend::Alpha);
    material->SetFloat("_Pow", 2);
    material->SetColor("_GhostColor", shadowColor.WithAlpha(1));

    // The mesh is in world space, so its object stays at the origin whatever its parent does.
    ghostObj = SceneObject::Create("Ghost");
    ghostObj->SetParent(Object().Parent(), Keep::World);
    ghostObj->Add<MeshRenderer>(combined.Build("copyMesh"), material);
}

void GhostItem::Update() {
    const auto secondsLeft = static_cast<float>(deleteTime - Time::Now());
    if (secondsLeft <= 0) {
        Destroy(Ref<SceneObject>(Object()));
    } else if (meshRenderer && meshRenderer->SharedMaterial()) {
        Material& material = meshRenderer->OwnMaterial();
        const Color color = material.GetColor("_GhostColor");
        // The factor acts on alpha that is already faded. With a duration of 1, alpha 0.4 at 0.5 s
        // left becomes 0.2, and at 0.4 s left that becomes 0.08.
        material.SetColor("_GhostColor", color.WithAlpha(color.a * secondsLeft / duration));
    }
}

}  // namespace hm
