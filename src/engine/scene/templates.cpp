/*
 * Builds object trees on demand and keeps them for copying. Load and LoadAll find the registered
 * entries, and Root runs an entry's builder when it holds no tree.
 */
#include "engine/scene/templates.h"

#include "engine/scene/scene_manager.h"

namespace hm {

void Templates::Register(const std::string& folder, const std::string& name, Builder builder) {
    // Registering a name again replaces the whole entry, with its reference to a built root, so
    // the next load runs the new builder.
    folders_[folder][name] = {std::move(builder)};
}

Ref<SceneObject> Templates::Load(std::string_view path) {
    // The last slash divides the path: "ui/menu/button" is "button" in the folder "ui/menu".
    const std::size_t slash = path.rfind('/');
    const bool hasFolder = slash != std::string_view::npos;
    auto& folder = folders_[std::string(hasFolder ? path.substr(0, slash) : "")];
    const auto found = folder.find(std::string(hasFolder ? path.substr(slash + 1) : path));
    return found == folder.end() ? nullptr : Root(found->first, found->second);
}

std::vector<Ref<SceneObject>> Templates::LoadAll(const std::string& folder) {
    std::vector<Ref<SceneObject>> roots;
    for (auto& [name, entry] : folders_[folder]) roots.push_back(Root(name, entry));
    return roots;
}

Ref<SceneObject> Templates::Root(const std::string& name, Entry& entry) {
    if (!entry.root) {
        // Stored before the builder runs, so a builder that loads its own path gets the unfinished
        // root instead of recursing forever.
        entry.root = Global<SceneManager>().Persistent().CreateTemplate(name);
        entry.builder(*entry.root);
    }
    return entry.root;
}

}  // namespace hm
