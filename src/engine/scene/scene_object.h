#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace hm {

class CopyPlan;
class Scene;

/// Whether a search also looks at objects that are not active.
enum class Inactive { Skip, Include };
/// Which placement an object keeps when it changes its parent.
enum class Keep { World, Local };

/// A node of a scene: a named transform that owns components and children.
///
/// An object is *live* when it and all its ancestors are active and its scene has finished loading; templates never
/// are. Components wake as their object first becomes live, so a tree that is put together while the game runs is
/// built under an inactive root.
class SceneObject final : public Tracked, public Transform {
    struct Key {};

public:
    /// A new active object under `parent`, or else at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});
    Ref<SceneObject> CreateChild(std::string name) { return Create(std::move(name), this); }

    SceneObject(Key, std::string name);
    SceneObject(Key, const SceneObject& original);
    ~SceneObject();

    /// Unique within the application's life.
    int Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;

    std::string tag;
    int layer = 0;  ///< 0 to 31; cameras choose what they see by layer.

    /// The object's own switch.
    bool IsActive() const { return active_; }
    void SetActive(bool active);
    bool IsLive() const { return live_; }

    /// Empty at the top of a scene.
    Ref<SceneObject> Parent() const;
    /// An empty parent moves the object to the top of its scene. The object becomes the last child.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::World);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    Scene& OwnScene() const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Ref<SceneObject> Child(int index) const { return children_.at(index).get(); }
    /// A snapshot, so the tree may change during a walk over it.
    std::vector<Ref<SceneObject>> Children() const;
    /// The descendant at a path such as "panel/title", active or not; empty when there is none.
    Ref<SceneObject> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// Clamped to the first and the last place.
    void SetSiblingIndex(int index);

    /// For walks that change nothing and must be quick.
    const std::vector<std::unique_ptr<SceneObject>>& ChildList() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components_; }

    /// Adds a component; on a live object it wakes before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> added = component.get();
        Adopt(std::move(component), Component::Type::Of<T>());
        return added;
    }

    /// The first component that is a `T`, which may be an interface; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return {component.get(), found};
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// On this object or the nearest ancestor.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParent<T>();
    }

    /// On this object or, depth first, below it.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Search(inactive, [&](const SceneObject& object) { return static_cast<bool>(found = object.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Search(inactive, [&](const SceneObject& object) { return object.Collect(found), false; });
        return found;
    }

    /// The first object, depth first from this one, that `matches`; empty when none does.
    Ref<SceneObject> Search(Inactive inactive, const std::function<bool(const SceneObject&)>& matches) const;

    /// Calls `OnMessage` of each component, if the object is live.
    void SendMessage(std::string_view name, const std::any& data = {});

private:
    friend class Scene;
    friend class World;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(component.get(), match);
        }
    }

    void Adopt(std::unique_ptr<Component> component, Component::Type type);
    void Attach(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    std::unique_ptr<SceneObject> Copy() const;
    void ReportHierarchyChange();
    void RefreshLiveness();
    void SpreadLiveness(std::vector<Component*>& affected);
    void InvalidateChildren() override;
    const Transform* ParentTransform() const override { return parent_; }

    const int id_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // Set only on the hidden objects under which a scene keeps its top objects.
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool live_ = false;
};

/// Copies a whole tree, names included, under `parent` or else to the top of the active scene. The copy has the
/// original's local placement, and the references inside it point at the copies.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = {});
/// The same, placed in the world before it wakes.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Vec3& position, const Quat& rotation,
                             const Ref<SceneObject>& parent = {});

/// Destroys at the end of the frame in which that much game time has passed. An empty reference is ignored.
void Destroy(const Ref<SceneObject>& object, double afterSeconds = 0);
void Destroy(const Ref<Component>& component);
/// Destroys before it returns. The memory stays until the end of the frame, so a callback may destroy its own object.
void DestroyImmediate(const Ref<SceneObject>& object);
void DestroyImmediate(const Ref<Component>& component);

}  // namespace hm
