#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hm {

/// Standard Base64, with padding.
std::string ToBase64(std::string_view bytes);

/// The SHA-1 digest in Base64: 28 characters.
std::string Sha1Base64(std::string_view bytes);
/// The same for a file of any size, or nothing when it cannot be read.
std::optional<std::string> FileSha1Base64(const std::filesystem::path& path);

}  // namespace hm
