#include "framework/pools/object_pool.h"

namespace hm {

Ref<ObjectPool> ObjectPool::Instance() {
    const Ref<ObjectPool> found = FoundInstance::Instance();
    return found ? found : SceneObject::Create("ObjectPool")->Add<ObjectPool>();
}

void ObjectPool::Awake() {
    BecomeInstance();
    if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::Start() {
    if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
    const auto pool = Instance();
    if (std::exchange(pool->startupPoolsCreated_, true)) return;
    for (const auto& [size, original] : pool->startupPools) CreatePool(original, size);
}

void ObjectPool::CreatePool(const Ref<SceneObject>& original, int initialPoolSize) {
    if (!original) return;
    const auto pool = Instance();
    const auto [entry, isNew] = pool->pooledObjects_.try_emplace(original->Id());
    for (int i = 0; isNew && i < initialPoolSize; ++i) entry->second.push_back(pool->MakeIdleCopy(original));
}

// The template is switched off meanwhile, so that the copy does not wake before its first use.
Ref<SceneObject> ObjectPool::MakeIdleCopy(const Ref<SceneObject>& original) {
    const bool wasActive = original->IsActive();
    original->SetActive(false);
    auto copy = Instantiate(original, Object());
    original->SetActive(wasActive);
    return copy;
}

Ref<SceneObject> ObjectPool::Spawn(const Ref<SceneObject>& original, const Ref<SceneObject>& parent,
                                   const Vec3& position, const Quat& rotation) {
    CreatePool(original, defaultNum);
    const auto pool = Instance();
    auto& idle = pool->pooledObjects_.at(original->Id());
    std::erase(idle, nullptr);
    if (idle.empty()) idle.push_back(pool->MakeIdleCopy(original));

    const Ref<SceneObject> copy = idle.front();
    idle.pop_front();
    pool->spawnedObjects_[copy->Id()] = {copy, original->Id()};
    copy->SetParent(parent, Keep::Local);
    copy->SetLocalPosition(position);
    copy->SetLocalRotation(rotation);
    copy->SetActive(true);
    return copy;
}

void ObjectPool::Recycle(Ref<SceneObject> copy) {
    const auto pool = Instance();
    const auto spawned = pool->spawnedObjects_.extract(copy->Id());
    if (!spawned) return Destroy(copy);

    pool->pooledObjects_.at(spawned.mapped().templateId).push_back(copy);
    copy->SetActive(false);
    copy->SetParent(pool->Object(), Keep::Local);
}

void ObjectPool::RecycleAll(const Ref<SceneObject>& original) {
    for (const auto& copy : GetSpawned(original)) Recycle(copy);
}

void ObjectPool::RecycleAll() {
    const auto inUse = Instance()->spawnedObjects_;
    for (const auto& [id, spawned] : inUse) {
        if (spawned.copy) Recycle(spawned.copy);
    }
}

bool ObjectPool::IsSpawned(const Ref<SceneObject>& copy) {
    return copy && Instance()->spawnedObjects_.contains(copy->Id());
}

ObjectPool::Objects ObjectPool::GetPooled(const Ref<SceneObject>& original) {
    const auto& pooled = Instance()->pooledObjects_;
    const auto found = pooled.find(original->Id());
    return found == pooled.end() ? Objects() : Objects(found->second.begin(), found->second.end());
}

ObjectPool::Objects ObjectPool::GetSpawned(const Ref<SceneObject>& original) {
    Objects copies;
    for (const auto& [id, spawned] : Instance()->spawnedObjects_) {
        if (spawned.copy && spawned.templateId == original->Id()) copies.push_back(spawned.copy);
    }
    return copies;
}

int ObjectPool::CountAllPooled() {
    int count = 0;
    for (const auto& [id, idle] : Instance()->pooledObjects_) count += static_cast<int>(idle.size());
    return count;
}

void ObjectPool::RemovePooled(const Ref<SceneObject>& original) {
    auto& pooled = Instance()->pooledObjects_;
    if (const auto found = pooled.find(original->Id()); found != pooled.end()) {
        for (const auto& copy : std::exchange(found->second, {})) Destroy(copy);
    }
}

void ObjectPool::RemoveSpawned(const Ref<SceneObject>& original) {
    for (const auto& copy : GetSpawned(original)) {
        Instance()->spawnedObjects_.erase(copy->Id());
        Destroy(copy);
    }
}

}  // namespace hm
