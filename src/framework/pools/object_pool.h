#pragma once

#include <deque>
#include <map>

#include "framework/singletons/scene_instance.h"

namespace hm {

/// A pool of effects and floating texts, keyed by the template itself. Idle copies wait under the pool's own object,
/// which is made in the active scene at first use and goes with that scene.
class ObjectPool final : public Component, public FoundInstance<ObjectPool> {
public:
    enum class StartupPoolMode { Awake, Start, CallManually };
    struct StartupPool {
        int size = 0;
        Ref<SceneObject> original;
    };
    using Objects = std::vector<Ref<SceneObject>>;

    /// The size of the pool made for a template that is spawned without one.
    static constexpr int defaultNum = 3;

    StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
    std::vector<StartupPool> startupPools;

    /// Never empty.
    static Ref<ObjectPool> Instance();

    static void CreateStartupPools();
    /// Leaves an existing pool as it is.
    static void CreatePool(const Ref<SceneObject>& original, int initialPoolSize = 0);

    /// An active copy with that local placement under `parent`, or at the top of the pool's scene.
    static Ref<SceneObject> Spawn(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = {},
                                  const Vec3& position = Vec3(0), const Quat& rotation = noRotation);
    /// The same for the object of a component, giving the copy's component.
    template <std::derived_from<Component> T, class... Placement>
    static Ref<T> Spawn(const Ref<T>& original, const Placement&... placement) {
        return Spawn(Ref<SceneObject>(original->Object()), placement...)->template Get<T>();
    }

    /// Takes a copy back; an object that the pool has not handed out is destroyed.
    static void Recycle(Ref<SceneObject> copy);
    static void RecycleAll(const Ref<SceneObject>& original);
    static void RecycleAll();

    static bool IsSpawned(const Ref<SceneObject>& copy);
    static Objects GetPooled(const Ref<SceneObject>& original);
    static Objects GetSpawned(const Ref<SceneObject>& original);
    static int CountPooled(const Ref<SceneObject>& original) { return static_cast<int>(GetPooled(original).size()); }
    static int CountSpawned(const Ref<SceneObject>& original) { return static_cast<int>(GetSpawned(original).size()); }
    static int CountAllPooled();
    /// Destroys the idle copies of a template.
    static void RemovePooled(const Ref<SceneObject>& original);
    /// Destroys the copies of a template that are in use.
    static void RemoveSpawned(const Ref<SceneObject>& original);

    void Awake() override;
    void Start() override;

private:
    struct Spawned {
        Ref<SceneObject> copy;
        int templateId;
    };

    Ref<SceneObject> MakeIdleCopy(const Ref<SceneObject>& original);

    std::map<int, std::deque<Ref<SceneObject>>> pooledObjects_;  // By the template's id.
    std::map<int, Spawned> spawnedObjects_;                      // By the copy's id.
    bool startupPoolsCreated_ = false;
};

using ObjectPoolExtensions = ObjectPool;

}  // namespace hm
