#pragma once

#include <map>
#include <string>
#include <string_view>

namespace hm {

/// The text files that have been loaded so far, by their path in the content. The resource facade fills it and the
/// table parser reads it. ".txt" is added to a path that does not end so.
class LoadedTexts {
public:
    static LoadedTexts& Instance();

    /// Adds or replaces a text.
    void Set(std::string_view path, std::string text) { texts_[TextPath(path)] = std::move(text); }
    void Erase(std::string_view path) { texts_.erase(TextPath(path)); }
    /// Null when that file is not loaded.
    const std::string* Find(std::string_view path) const;

    static std::string TextPath(std::string_view path);

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace hm
