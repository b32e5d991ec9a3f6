#include "framework/pools/pool_manager.h"

namespace hm {
namespace {

constexpr float keptBehindUnits = 25;

}  // namespace

void PoolManager::CreatePool(const Ref<SceneObject>& gameObj, int numberOfObj) {
    const auto [ring, isNew] = pool_.try_emplace(gameObj->Id());
    for (int i = 0; isNew && i < numberOfObj; ++i) {
        ring->second.push_back(Instantiate(gameObj, Object().OwnScene().Top()));
        ring->second.back()->SetActive(false);
    }
}

Ref<SceneObject> PoolManager::Reuse(int gameObjKey) {
    auto& ring = pool_.at(gameObjKey);
    const Ref<SceneObject> tile = ring.at(0);
    ring.pop_front();
    ring.push_back(tile);
    tile->SetActive(true);
    return tile;
}

void PoolManager::Reuse(int gameObjKey, const Vec3& position, const Quat& orientation) {
    const auto tile = Reuse(gameObjKey);
    tile->SetPosition(position);
    tile->SetRotation(orientation);
}

void PoolManager::Start() {
    cam_ = FindWithTag("MainCamera");
}

void PoolManager::Update() {
    if (!cam_) return;
    for (const auto& [key, ring] : pool_) {
        for (const auto& tile : ring) {
            if (tile && tile->Position().z + keptBehindUnits < cam_->Position().z) tile->SetActive(false);
        }
    }
}

}  // namespace hm
