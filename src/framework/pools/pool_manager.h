#pragma once

#include <deque>
#include <map>

#include "framework/singletons/scene_instance.h"

namespace hm {

/// Fixed rings of scenery tiles, keyed by the template's id. Tiles left behind the main camera are switched off.
class PoolManager final : public Component, public SceneInstance<PoolManager> {
public:
    /// Leaves an existing ring as it is.
    void CreatePool(const Ref<SceneObject>& gameObj, int numberOfObj);
    /// Activates the copy that was used longest ago, wherever it is.
    Ref<SceneObject> Reuse(int gameObjKey);
    void Reuse(int gameObjKey, const Vec3& position, const Quat& orientation);

    void Awake() override { BecomeInstance(); }
    void Start() override;
    void Update() override;

private:
    std::map<int, std::deque<Ref<SceneObject>>> pool_;
    Ref<SceneObject> cam_;
};

}  // namespace hm
