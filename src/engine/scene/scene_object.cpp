/*
 * Keeps the tree of scene objects, in which each parent owns its children and a scene's hidden
 * holder is the root. An object is live when it and everything above it are active and the root
 * belongs to a scene. Changes to the tree or to an active flag end in `RefreshLiveness`, which
 * updates the affected branch and then lets its components react. Copies are made as detached
 * trees, and destruction is passed on to `World`.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/application.h"
#include "engine/core/copy_plan.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace hm {

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject& holder = parent ? *parent : Global<SceneManager>().SceneForNewObjects().Top();
    auto object = std::make_unique<SceneObject>(Key{}, std::move(name));
    Ref<SceneObject> created = object.get();
    holder.Attach(std::move(object));
    // There are no components yet, so this only sets the object's own liveness; `Adopt` wakes what
    // is added later.
    created->RefreshLiveness();
    return created;
}

SceneObject::SceneObject(Key, std::string name) : id_(Global<World>().NextId()), name_(std::move(name)) {}

SceneObject::SceneObject(Key, const SceneObject& original)
    : Tracked(original),
      Transform(original),
      tag(original.tag),
      layer(original.layer),
      id_(Global<World>().NextId()),
      name_(original.name_),
      active_(original.active_) {
    for (const auto& component : original.components_) {
        // The function is null for a component class without a copy constructor, and one such
        // component anywhere in the tree makes the whole copy fail.
        if (!component->type_.copy) throw std::logic_error(fmt::format("'{}' cannot be copied", original.Path()));
        components_.push_back(component->type_.copy(*component));
        // A component's copy constructor takes over its type and enabled flag but not its owner,
        // so the copy has to be tied to this object here.
        components_.back()->object_ = this;
    }
    for (const auto& child : original.children_) Attach(std::make_unique<SceneObject>(Key{}, *child));
}

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::Copy() const {
    CopyPlan plan;
    // Returning false keeps the search going through the whole tree, so that the plan knows each
    // object and component before the first one is copied.
    Search(Inactive::Include, [&](const SceneObject& object) {
        plan.Add(object);
        for (const auto& component : object.components_) plan.Add(*component);
        return false;
    });
    return std::make_unique<SceneObject>(Key{}, *this);
}

std::string SceneObject::Path() const {
    // `Parent` hides the scene's holder, so the path starts at the top object, as in "player/car".
    const auto parent = Parent();
    return parent ? parent->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshLiveness();
}

// The whole tree changes before the first callback runs, so that each Awake can find all the others.
void SceneObject::RefreshLiveness() {
    std::vector<Component*> affected;
    SpreadLiveness(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::SpreadLiveness(std::vector<Component*>& affected) {
    // Without a parent, only a scene's holder can be live; a detached copy is not, even when
    // active.
    const bool live = active_ && (parent_ ? parent_->live_ : scene_ != nullptr);
    // If this object's liveness stays the same, so does that of all below it. Activating a child
    // of an inactive parent therefore ends here without callbacks.
    if (std::exchange(live_, live) == live) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadLiveness(affected);
}

Ref<SceneObject> SceneObject::Parent() const {
    return parent_ && !parent_->scene_ ? parent_ : nullptr;
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    SceneObject& holder = parent ? *parent : OwnScene().Top();
    // `IsWithin` also counts the object itself, so this refuses both itself and its descendants as
    // parent; either would make a cycle.
    if (holder.IsWithin(*this)) throw std::logic_error(fmt::format("'{}' cannot lie within itself", Path()));
    if (&holder == parent_) return;

    // Read before the move, while the old parent still determines the world placement.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    Vec3 scale = WorldScale();
    holder.Attach(Detach());
    ReportHierarchyChange();  // First, so that a kept world placement holds over what a component makes of the move.
    if (keep == Keep::World) {
        const Vec3 inherited = holder.WorldScale();
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. An axis on which the
        // parent's scale is 0 keeps its local scale, as no division can restore it.
        for (int i = 0; i < 3; ++i) scale[i] = inherited[i] == 0 ? LocalScale()[i] : scale[i] / inherited[i];
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(scale);
    }
    // Last, so that components which wake because of the move find the object in its final place.
    RefreshLiveness();
}

void SceneObject::ReportHierarchyChange() {
    // Goes by index because a callback may add a component, which can reallocate the vector and
    // would invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Call(&Component::OnHierarchyChanged);
}

void SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    // Liveness is not updated here: `Create` and `SetParent` do that once the object is in place.
    child->parent_ = this;
    child->Invalidate();
    children_.push_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Ownership is taken out first, so that erasing the slot does not destroy the object. There
    // must be a parent.
    auto self = std::move(*place);
    std::exchange(parent_, nullptr)->children_.erase(place);
    return self;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Scene& SceneObject::OwnScene() const {
    if (!scene_ && !parent_) throw std::logic_error(fmt::format("'{}' has been destroyed", name_));
    // Only the holder knows its scene, so the call climbs until it gets there.
    return scene_ ? *scene_ : parent_->OwnScene();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        // Siblings may share a name. For "a/b", a first "a" without a "b" is passed over and the
        // next "a" is tried. Inactive objects count too.
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::Search(Inactive inactive, const std::function<bool(const SceneObject&)>& matches) const {
    if (matches(*this)) return const_cast<SceneObject*>(this);
    for (const auto& child : children_) {
        // Only children are skipped for being inactive, with all below them; the object the search
        // starts from is tested regardless.
        if (inactive == Inactive::Skip && !child->active_) continue;
        if (auto found = child->Search(inactive, matches)) return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + SiblingIndex();
    // Out of range indices go to the nearest end: among four children, -5 becomes 0 and 99 becomes
    // 3.
    const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    // The rotation shifts the siblings between both places by one and keeps their order. Moving a
    // to 2 in a b c d gives b c a d; moving d to 1 gives a d b c.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    // The iterators still hold, as rotating moves the elements and not the storage. Only the moved
    // object reports, not the siblings it displaced.
    if (from != to) ReportHierarchyChange();
}

void SceneObject::Adopt(std::unique_ptr<Component> component, Component::Type type) {
    // Owner and type must be set before `Refresh`, which reads the owner and may run `Awake` at
    // once. On an object that is not live, the component waits.
    component->object_ = this;
    component->type_ = type;
    components_.push_back(std::move(component));
    components_.back()->Refresh();
}

void SceneObject::SendMessage(std::string_view name, const std::any& data) {
    for (const Ref<Component>& component : GetAll<Component>()) {
        Component* receiver = component.Get();
        // Both are checked for each receiver, since an earlier one may have deactivated the object
        // or destroyed a later component. The remaining ones then get nothing.
        if (live_ && receiver) RunGuarded(typeid(*receiver).name(), [&] { receiver->OnMessage(name, data); });
    }
}

void SceneObject::InvalidateChildren() {
    for (const auto& child : children_) child->Invalidate();
}

// The original is dereferenced, so it must not be empty; `DestroyImmediate`, in contrast, ignores
// an empty reference.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    return World::Instantiate(*original, parent, [](SceneObject&) {});
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Vec3& position, const Quat& rotation,
                             const Ref<SceneObject>& parent) {
    return World::Instantiate(*original, parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

void Destroy(const Ref<SceneObject>& object, double afterSeconds) {
    Global<World>().DestroyLater(object, afterSeconds);
}

void Destroy(const Ref<Component>& component) {
    Global<World>().DestroyLater(component);
}

void DestroyImmediate(const Ref<SceneObject>& object) {
    if (object) Global<World>().DestroyNow(*object);
}

void DestroyImmediate(const Ref<Component>& component) {
    if (component) Global<World>().DestroyNow(*component);
}

}  // namespace hm
