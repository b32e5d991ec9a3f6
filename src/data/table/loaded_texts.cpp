/*
 * Every access goes through `TextPath`, so "Tables/A" and "Tables/A.txt" share one entry. A
 * pointer from `Find` points into the map and dies when its entry is erased.
 */
#include "data/table/loaded_texts.h"

#include "engine/core/application.h"

namespace hm {

LoadedTexts& LoadedTexts::Instance() {
    return Global<LoadedTexts>();
}

const std::string* LoadedTexts::Find(std::string_view path) const {
    const auto found = texts_.find(TextPath(path));
    return found == texts_.end() ? nullptr : &found->second;
}

std::string LoadedTexts::TextPath(std::string_view path) {
    return std::string(path).append(path.ends_with(".txt") ? "" : ".txt");
}

}  // namespace hm
