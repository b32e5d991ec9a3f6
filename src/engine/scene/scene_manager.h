#pragma once

#include <deque>
#include <map>

#include "engine/core/application.h"
#include "engine/scene/scene.h"

namespace hm {

/// The state of a load or an unload that takes several frames.
struct SceneOperation {
    float progress = 0;
    bool isDone = false;
    /// While false, a load stops at a progress of 0.9: built but not awake. Later operations wait behind it.
    bool allowActivation = true;
};

/// Knows how to build each scene and holds the loaded ones; reach it as `Global<SceneManager>()`.
class SceneManager {
public:
    /// Makes a scene's objects and fills their fields. None of them wakes before it returns, and objects that it
    /// creates without a parent go to that scene.
    using Builder = std::function<void(Scene&)>;

    SceneManager();

    void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    bool IsRegistered(const std::string& name) const { return builders_.contains(name); }

    /// Adds a scene to the loaded ones over the next frames. Operations run in the order they were asked for.
    std::shared_ptr<SceneOperation> Load(const std::string& name);
    /// Adds a scene at once.
    Ref<Scene> LoadNow(const std::string& name);
    /// Removes a scene on a later frame; does nothing if none of that name is loaded by then.
    std::shared_ptr<SceneOperation> Unload(const std::string& name);

    /// The loaded scene of that name; empty when there is none.
    Ref<Scene> Find(std::string_view name) const;
    /// The loaded scenes, oldest first.
    std::vector<Ref<Scene>> Loaded() const;

    /// Where new objects go: the chosen scene while it is loaded, or else the oldest loaded one.
    Scene& ActiveScene() const;
    void SetActiveScene(Ref<Scene> scene) { active_ = std::move(scene); }
    Scene& SceneForNewObjects() const { return building_ ? *building_ : ActiveScene(); }

    /// The scene that is never unloaded.
    Scene& Persistent() const { return *scenes_.front(); }
    /// Moves an object at the top of a scene, with all below it, to the persistent scene.
    void KeepAcrossScenes(SceneObject& object);

    /// The first live object that `matches`, depth first through the scenes.
    Ref<SceneObject> Search(const std::function<bool(const SceneObject&)>& matches) const;

    Signal<Scene&> onLoaded;
    Signal<const std::string&> onUnloaded;

private:
    struct Request {
        std::string name;
        bool isLoad;
        std::shared_ptr<SceneOperation> state = std::make_shared<SceneOperation>();
        std::unique_ptr<Scene> built;
    };

    void RequireRegistered(const std::string& name) const;
    std::unique_ptr<Scene> Build(const std::string& name);
    Ref<Scene> Activate(std::unique_ptr<Scene> scene);
    void Remove(Scene& scene);
    void AdvanceRequests();
    void Broadcast(const std::function<void(Component&)>& call);
    void Close();

    std::map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // The persistent scene comes first.
    std::deque<Request> requests_;
    Ref<Scene> active_;
    Ref<Scene> building_;
};

/// The first live object of that name, or at a path such as "player/car" from such an object.
Ref<SceneObject> FindObject(std::string_view nameOrPath);
Ref<SceneObject> FindWithTag(std::string_view tag);

/// The first `T` on a live object.
template <class T>
Ref<T> FindComponent() {
    Ref<T> found;
    Global<SceneManager>().Search(
        [&](const SceneObject& object) { return static_cast<bool>(found = object.Get<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    Global<SceneManager>().Search([&](const SceneObject& object) {
        for (Ref<T>& component : object.GetAll<T>()) found.push_back(std::move(component));
        return false;
    });
    return found;
}

}  // namespace hm
