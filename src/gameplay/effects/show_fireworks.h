#pragma once

#include "engine/scene/component.h"

namespace hm {

class MeshRenderer;
class ParticleSystem;

/// Fireworks that go off in pairs, one on each side of the road.
class PairedFireworks : public Component {
public:
    /// Paired by index.
    std::vector<Ref<ParticleSystem>> left;
    std::vector<Ref<ParticleSystem>> right;
    Ref<MeshRenderer> flagMesh;
    /// An extra effect.
    Ref<SceneObject> Effzd;

    /// Plays the pairs in turn, `time` seconds apart.
    void playFireworks(float time) { StartCoroutine(PlayPairs(time)); }
    /// Activates `Effzd`.
    void playFireworks();

private:
    Task PlayPairs(float seconds);
    virtual void AfterLastPair() {}
};

/// The fireworks at the end of a song.
class ShowFireworks final : public PairedFireworks {};

/// Fireworks on a flag, which goes when they are over.
class ShowFlag final : public PairedFireworks {
public:
    /// Sets the trigger "yanhua" of `Effzd`.
    void yanhua();
    /// Shows `Effzd` with its clip "EffZd".
    void yanhua1();

private:
    void AfterLastPair() override;
};

}  // namespace hm
