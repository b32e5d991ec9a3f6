#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hm {

/// Files by their `name`, listed in the order in which each name first came.
template <typename File>
class FileList {
public:
    /// Adds a file, or puts it in the place of the one with its name.
    void Set(std::shared_ptr<File> file) {
        const auto [position, added] = positions_.try_emplace(file->name, files_.size());
        if (added) files_.emplace_back();
        files_[position->second] = std::move(file);
    }

    std::shared_ptr<File> Find(const std::string& name) const {
        const auto position = positions_.find(name);
        return position == positions_.end() ? nullptr : files_[position->second];
    }

    int Count() const { return static_cast<int>(files_.size()); }
    auto begin() const { return files_.begin(); }
    auto end() const { return files_.end(); }

private:
    std::vector<std::shared_ptr<File>> files_;
    std::unordered_map<std::string, std::size_t> positions_;
};

}  // namespace hm
