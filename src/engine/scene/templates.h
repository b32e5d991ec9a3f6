#pragma once

#include <map>

#include "engine/scene/scene_object.h"

namespace hm {

/// Object trees that are there to be copied, by folder and name; reach it as `Global<Templates>()`.
/// Each is built at its first use and then kept.
class Templates {
public:
    /// Fills the template's root, which already has its name.
    using Builder = std::function<void(SceneObject& root)>;

    void Register(const std::string& folder, const std::string& name, Builder builder);

    /// The template at "folder/name", or at "name" in the folder ""; empty when there is none.
    Ref<SceneObject> Load(std::string_view path);
    /// The templates of a folder, in the order of their names.
    std::vector<Ref<SceneObject>> LoadAll(const std::string& folder);

private:
    struct Entry {
        Builder builder;
        Ref<SceneObject> root;
    };

    static Ref<SceneObject> Root(const std::string& name, Entry& entry);

    std::map<std::string, std::map<std::string, Entry>> folders_;
};

}  // namespace hm
