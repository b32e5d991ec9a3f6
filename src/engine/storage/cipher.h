#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Authenticated encryption with AES-256-GCM. The label is not encrypted, but what was sealed under one label does not
/// open under another.
namespace hm::Cipher {

inline constexpr std::size_t keyBytes = 32;

std::string NewKey();
std::string Seal(std::string_view key, std::string_view label, std::string_view content);
/// Nothing when the key or the label is another, or when any byte has changed.
std::optional<std::string> Open(std::string_view key, std::string_view label, std::string_view sealed);

}  // namespace hm::Cipher
