#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

/// The pieces between separators, empty ones included: there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between any of the separator characters, without the empty ones.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Without the white space at both ends. The result points into `text`.
std::string_view Trim(std::string_view text);
/// Replaces every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// These know the letters A to Z only, and are meant for names and keys.
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The same number for the same text on every run and every machine, so that it may be stored.
std::int32_t StableHash(std::string_view text);

}  // namespace hm
