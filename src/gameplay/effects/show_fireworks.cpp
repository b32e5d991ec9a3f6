/*
 * Starts the two particle systems of each index together, then calls a hook that ShowFlag uses to
 * hide its mesh.
 */
#include "gameplay/effects/show_fireworks.h"

#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/animator.h"

namespace hm {

void PairedFireworks::playFireworks() {
    Effzd->SetActive(true);
}

Task PairedFireworks::PlayPairs(float seconds) {
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i]->Play();
        right.at(i)->Play();
        co_await WaitSeconds{seconds};
    }
    // The wait follows the last pair too: three pairs 2 s apart reach this after about 6 s.
    AfterLastPair();
}

void ShowFlag::AfterLastPair() {
    flagMesh->SetEnabled(false);
}

void ShowFlag::yanhua() {
    Effzd->Get<Animator>()->SetTrigger("yanhua");
}

void ShowFlag::yanhua1() {
    Effzd->Get<Animator>()->Play("EffZd");
    Effzd->SetActive(true);
    Log::Error("{} (Animator)", Effzd->Name());
}

}  // namespace hm
