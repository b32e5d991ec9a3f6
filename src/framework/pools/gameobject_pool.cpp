/*
 * Keeps inactive copies of scene objects for reuse, in one queue per object name. GetObject takes
 * a copy from the queue or creates one; RecycleObject, called directly or through PutObject after
 * a delay, deactivates it and puts it back. Preload fills a queue ahead of use.
 */
#include "framework/pools/gameobject_pool.h"

#include "engine/scene/templates.h"
#include "framework/pools/object_pool.h"

namespace hm {

void GameobjectPool::Awake() {
    BecomeInstance();
    for (const auto& item : Global<Templates>().LoadAll("SpawnItem")) spawnItemDic[item->Name()] = item;
}

void GameobjectPool::Start() {
    if (shouldWarmUp && shouldWarmUp()) ObjectPool::Recycle(ObjectPool::Spawn(spawnItemDic.at("CrownTrailParticles")));
}

Ref<SceneObject> GameobjectPool::GetObject(const Ref<SceneObject>& go, const Vec3& position, const Quat& rotation) {
    // Creates the queue on first use, which is also what lets RecycleObject accept this name
    // later.
    auto& idle = pool_[go->Name()];
    while (!idle.empty() && !idle.front()) idle.pop_front();
    if (idle.empty()) return Instantiate(go, position, rotation, Object().OwnScene().Top());

    Ref<SceneObject> copy = std::move(idle.front());
    idle.pop_front();
    // Placed before it is activated, so that it is not live at its old position.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->SetActive(true);
    return copy;
}

void GameobjectPool::PutObject(const Ref<SceneObject>& go, float seconds) {
    StartCoroutine(RecycleAfter(go, seconds));
}

Task GameobjectPool::RecycleAfter(Ref<SceneObject> go, float seconds) {
    co_await WaitSeconds{seconds};
    // The object may have been destroyed during the wait.
    if (go) RecycleObject(go);
}

void GameobjectPool::RecycleObject(const Ref<SceneObject>& go) {
    const auto found = pool_.find(go->Name());
    // A name that neither GetObject nor Preload has seen has no queue; such an object is left
    // untouched.
    if (found == pool_.end()) return;
    auto& idle = found->second;
    // Queued twice, one copy would later stand for two items.
    if (std::ranges::find(idle, go) != idle.end()) return;

    if (std::ssize(idle) >= maxCount_) return Destroy(go);
    idle.push_back(go);
    go->SetActive(false);
}

void GameobjectPool::Preload(const Ref<SceneObject>& go, int number, const Ref<SceneObject>& parent) {
    Log::Info("crfeate");
    auto& idle = pool_[go->Name()];
    for (int i = 0; i < number; ++i) {
        const auto copy = Instantiate(go, Object().OwnScene().Top());
        copy->SetActive(false);
        if (parent) copy->SetParent(parent);
        idle.push_back(copy);
    }
}

}  // namespace hm
