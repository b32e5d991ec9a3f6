#pragma once

#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace hm {

/// Returns a burst to `ObjectPool` three seconds after each hand-out.
class CubepsRecyle final : public Component {
public:
    void OnEnable() override { StartCoroutine(RecycleLater()); }

private:
    Task RecycleLater();
};

/// Logs when the particle system on its object has stopped.
class ParticleRecyle final : public Component {
public:
    void Awake() override;
};

using ESortingLayer = SortingLayer;

/// Gives the particle system on its object a place in the interface's painting order.
class ParticleSystemDepth final : public Component {
public:
    ESortingLayer layer = ESortingLayer::Default;
    int sortingOrder = 0;

    void OnEnable() override;
};

/// Puts the particle systems on and below its object just above the canvas that they are on.
class ParticleSystemDepthAuto final : public Component {
public:
    void Start() override;
};

}  // namespace hm
