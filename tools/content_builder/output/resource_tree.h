#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace hm::builder {

/// The bytes of files, by relative path.
using Files = std::map<std::string, std::string>;

/// Lays the two resource groups out as the game and a file server hold them, with their tables and the version index.
Files ResourceTree(int version, Files config, Files resources);

/// Makes the folder hold exactly these files, touching only those that differ.
void WriteTree(const std::filesystem::path& folder, const Files& files);

/// Writes under a temporary name and renames, so that no reader ever sees half a file.
void WriteAtomically(const std::filesystem::path& path, const std::string& bytes);

}  // namespace hm::builder
