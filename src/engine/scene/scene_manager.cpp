/*
 * Loads and unloads scenes through a queue, and owns the loaded ones in a list that starts with
 * the persistent scene. A load first builds the scene under an inactive top, then lists it and
 * wakes its objects; `LoadNow` does both at once, past the queue. Searches and broadcasts walk
 * that list, so objects of a scene still being built are not found.
 */
#include "engine/scene/scene_manager.h"

#include "engine/scene/world.h"

namespace hm {

SceneManager::SceneManager() {
    // `Persistent()` is the front of the list, so this scene must go in before anything else.
    scenes_.push_back(std::make_unique<Scene>("Persistent"));
    Persistent().Top().SetActive(true);

    Application& app = App();
    app.At(Phase::Scenes).ConnectForever([this] { AdvanceRequests(); });
    app.onPause.ConnectForever([this](bool paused) { Broadcast([=](Component& c) { c.OnApplicationPause(paused); }); });
    app.onFocus.ConnectForever([this](bool focus) { Broadcast([=](Component& c) { c.OnApplicationFocus(focus); }); });
    app.onQuit.ConnectForever([this] { Close(); });
}

std::shared_ptr<SceneOperation> SceneManager::Load(const std::string& name) {
    // An unknown name throws at the caller instead of frames later in the queue. `Unload` needs no
    // such check, as it looks the name up when its turn comes.
    RequireRegistered(name);
    return requests_.emplace_back(Request{name, true}).state;
}

Ref<Scene> SceneManager::LoadNow(const std::string& name) {
    RequireRegistered(name);
    return Activate(Build(name));
}

std::shared_ptr<SceneOperation> SceneManager::Unload(const std::string& name) {
    return requests_.emplace_back(Request{name, false}).state;
}

void SceneManager::RequireRegistered(const std::string& name) const {
    if (!IsRegistered(name)) throw std::invalid_argument(fmt::format("there is no scene named '{}'", name));
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    // The previous value is put back afterwards, because a builder may itself call `LoadNow`; new
    // objects then go to the outer scene again.
    const Ref<Scene> outer = std::exchange(building_, scene.get());
    RunGuarded(("the builder of " + name).c_str(), [&] { builders_.at(name)(*scene); });
    building_ = outer;
    return scene;
}

Ref<Scene> SceneManager::Activate(std::unique_ptr<Scene> scene) {
    // Listed before it is activated, so that an `Awake` can already find the scene's objects.
    // `onLoaded` follows once those callbacks have run.
    Scene& added = *scenes_.emplace_back(std::move(scene));
    added.Top().SetActive(true);
    onLoaded.Emit(added);
    return added;
}

void SceneManager::Remove(Scene& scene) {
    // Off the list first, so that whatever its last callbacks create goes to another scene.
    const auto place = std::ranges::find(scenes_, &scene, &std::unique_ptr<Scene>::get);
    // This local owner keeps the scene alive through its last callbacks; it is destroyed on
    // return.
    const std::unique_ptr<Scene> removed = std::move(*place);
    scenes_.erase(place);
    if (active_ == Ref<Scene>(scene)) active_ = nullptr;
    removed->Retire();
}

// One step of the oldest request each frame.
void SceneManager::AdvanceRequests() {
    if (requests_.empty()) return;
    // A load takes at least two steps: the first builds and sets 0.9, a later one activates and
    // sets 1. An unload takes one.
    if (Request& next = requests_.front(); next.isLoad && !next.built) {
        next.built = Build(next.name);
        next.state->progress = 0.9f;
        return;
    }
    if (requests_.front().isLoad && !requests_.front().state->allowActivation) return;

    // Taken off the queue before any callback runs, since a callback may add requests or, by way
    // of `Close`, clear them all. The operation also reads as done by the time the scene's objects
    // wake.
    Request request = std::move(requests_.front());
    requests_.pop_front();
    request.state->progress = 1;
    request.state->isDone = true;
    if (request.isLoad) {
        Activate(std::move(request.built));
    } else if (const Ref<Scene> scene = Find(request.name)) {
        Remove(*scene);
        onUnloaded.Emit(request.name);
    }
}

Ref<Scene> SceneManager::Find(std::string_view name) const {
    for (const Ref<Scene>& scene : Loaded()) {
        if (scene->Name() == name) return scene;
    }
    return {};
}

std::vector<Ref<Scene>> SceneManager::Loaded() const {
    std::vector<Ref<Scene>> loaded;
    // Starts at 1 to leave out the persistent scene. `Find` uses this list, so an unload request
    // for "Persistent" finds nothing to remove.
    for (std::size_t i = 1; i < scenes_.size(); ++i) loaded.emplace_back(scenes_[i].get());
    return loaded;
}

Scene& SceneManager::ActiveScene() const {
    if (active_) return *active_;
    return scenes_.size() > 1 ? *scenes_[1] : Persistent();
}

void SceneManager::KeepAcrossScenes(SceneObject& object) {
    // An object below another one stays where it is; only one directly under a scene's holder is
    // moved.
    if (!object.Parent()) object.SetParent(Persistent().Top(), Keep::Local);
}

Ref<SceneObject> SceneManager::Search(const std::function<bool(const SceneObject&)>& matches) const {
    for (const auto& scene : scenes_) {
        // Starts at the children of the holder, so `matches` does not see the holder itself.
        // Templates hang under a different holder and are not visited.
        for (const auto& object : scene->Top().ChildList()) {
            if (!object->IsLive()) continue;
            if (auto found = object->Search(Inactive::Skip, matches)) return found;
        }
    }
    return {};
}

void SceneManager::Broadcast(const std::function<void(Component&)>& call) {
    // The references are gathered before the first call, so callbacks may change the tree; a
    // component destroyed meanwhile yields null and is passed over.
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (Component* receiver = component.Get()) RunGuarded(typeid(*receiver).name(), [&] { call(*receiver); });
    }
}

void SceneManager::Close() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    requests_.clear();
    while (scenes_.size() > 1) Remove(*scenes_.back());

    // The persistent scene itself stays, inactive, for whatever the last callbacks may still create.
    SceneObject& top = Persistent().Top();
    // With the top inactive, objects created under it from here on do not wake.
    top.SetActive(false);
    for (SceneObject* holder : {&top, Persistent().templates_.get()}) {
        while (holder->ChildCount() > 0) DestroyImmediate(holder->Child(holder->ChildCount() - 1));
    }
    Global<World>().Sweep();
}

Ref<SceneObject> FindObject(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    Ref<SceneObject> found;
    // For "player/car" the name must equal "player", and "car" is then looked up below it. If that
    // gives nothing live, the search goes on to the next "player". The result is kept in `found`,
    // since the object that matches is the "player" and not the "car".
    Global<SceneManager>().Search([&](const SceneObject& object) {
        if (object.Name() != nameOrPath.substr(0, slash)) return false;
        found = slash == std::string_view::npos ? Ref<SceneObject>(const_cast<SceneObject*>(&object))
                                                : object.Find(nameOrPath.substr(slash + 1));
        if (found && !found->IsLive()) found = nullptr;
        return static_cast<bool>(found);
    });
    return found;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return Global<SceneManager>().Search([&](const SceneObject& object) { return object.tag == tag; });
}

}  // namespace hm
