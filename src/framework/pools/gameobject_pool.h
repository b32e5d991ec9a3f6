#pragma once

#include <deque>
#include <limits>
#include <map>

#include "framework/singletons/scene_instance.h"

namespace hm {

/// The gameplay scene's pool of items, keyed by the template's name, which its copies keep.
class GameobjectPool final : public Component, public SceneInstance<GameobjectPool> {
public:
    static Ref<GameobjectPool> me() { return Instance(); }

    /// Every template of the folder "SpawnItem", by name.
    std::map<std::string, Ref<SceneObject>, std::less<>> spawnItemDic;
    /// Asked as the pool starts: whether to have the crown flight's copies made now, ahead of the first crown.
    std::function<bool()> shouldWarmUp;

    /// An idle copy of the template, or else a new one, active and placed in the world.
    Ref<SceneObject> GetObject(const Ref<SceneObject>& go, const Vec3& position, const Quat& rotation);
    /// Takes a copy back after that much game time.
    void PutObject(const Ref<SceneObject>& go, float seconds);
    /// Takes a copy back. An object of a name that was never handed out, or one that is idle already, is left alone.
    void RecycleObject(const Ref<SceneObject>& go);
    void Preload(const Ref<SceneObject>& go, int number, const Ref<SceneObject>& parent = {});

    /// How many idle copies of one name are kept; further ones are destroyed.
    int MaxCount() const { return maxCount_; }
    void SetMaxCount(int count) { maxCount_ = std::max(0, count); }

    void Awake() override;
    void Start() override;

private:
    Task RecycleAfter(Ref<SceneObject> go, float seconds);

    std::map<std::string, std::deque<Ref<SceneObject>>> pool_;
    int maxCount_ = std::numeric_limits<int>::max();
};

}  // namespace hm
