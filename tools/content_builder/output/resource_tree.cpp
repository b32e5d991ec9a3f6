/*
 * Builds the resource tree in memory and brings a folder on disk into line with it. Each group
 * gets a table with the digest of every file, and the index holds the digest of each table, so a
 * changed file shows up at both levels. Writing goes through a temporary file and a rename.
 */
#include "output/resource_tree.h"

#include <fstream>
#include <random>

#include <fmt/format.h>

#include "output/encoding.h"
#include "source/source_text.h"

namespace hm::builder {
namespace {

namespace fs = std::filesystem;

/// The game asks for its configuration group and its version index under names that end in this.
constexpr std::string_view resourceVersion = "-147";
constexpr int builtInState = 1;

/// Moves a group's files into the tree, adds its table, and returns its line of the index.
std::string AddGroup(Files& tree, const std::string& group, Files files, int version) {
    std::string table = fmt::format("Ver:{}|FileCount:{}\n", version, files.size());
    // The map yields names in sorted order, so equal files give an equal table and digest.
    for (auto& [name, bytes] : files) {
        // The bar separates the fields of a table line.
        if (name.find_first_of("|@") != std::string::npos) {
            throw std::runtime_error("a version file cannot list a name with | or @: " + name);
        }
        table += fmt::format("{}|{}|{}|{}\n", name, Digest(bytes), bytes.size(), builtInState);
        // The move comes after the digest and size have been taken, since it empties `bytes`.
        tree[group + "/" + name] = std::move(bytes);
    }
    tree[group + ".ver.txt"] = table;
    return fmt::format("{}|{}|{}\n", group, Digest(table), files.size());
}

}  // namespace

Files ResourceTree(int version, Files config, Files resources) {
    Files tree;
    std::string index = fmt::format("Ver:{}\n", version);
    index += AddGroup(tree, fmt::format("config{}", resourceVersion), std::move(config), version);
    index += AddGroup(tree, "resources", std::move(resources), version);
    tree[fmt::format("allver{}.ver.txt", resourceVersion)] = index;
    return tree;
}

void WriteTree(const fs::path& folder, const Files& files) {
    for (const auto& [name, bytes] : files) {
        // Equal files are left alone and so keep their modification time.
        if (!fs::exists(folder / name) || ReadFile(folder / name) != bytes) WriteAtomically(folder / name, bytes);
    }
    // Paths are gathered first, because removing entries during the walk could disturb the
    // iterator.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // generic_string() uses forward slashes on every platform, as the keys do.
        if (entry.is_regular_file() && !files.contains(entry.path().lexically_relative(folder).generic_string())) {
            stale.push_back(entry.path());
        }
    }
    for (const fs::path& path : stale) fs::remove(path);
}

void WriteAtomically(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The random part keeps two writers of one path apart. Staying in the same folder keeps the
    // rename within one file system.
    const fs::path temporary = fmt::format("{}.{}.part", path.string(), std::random_device{}());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk may only show in the state tested after it.
    file.close();
    if (!file) {
        fs::remove(temporary);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(temporary, path);
}

}  // namespace hm::builder
