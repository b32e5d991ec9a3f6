#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Reads the ID3 version 2.3 tag at the start of an audio file.
namespace hm::ReadMP3Icon {

/// "TIT2" and the title, the artist, the album, "TYER" and the time, the comment, and one that stays empty. UTF-8.
using Texts = std::array<std::string, 6>;

struct Tag {
    Texts texts;
    std::string picture;  ///< A PNG or JPEG file, or empty.
};

/// Nothing when the bytes do not start with a tag. Reading ends at the first frame that does not fit into both the
/// tag and the bytes.
std::optional<Tag> ParseTag(std::string_view bytes);

/// Returns a file's texts, all empty without a tag, and saves its picture as "<iconName>.jpeg" in `coverFolder`.
Texts ReadMp3(const std::filesystem::path& path, std::string_view iconName, const std::filesystem::path& coverFolder);

}  // namespace hm::ReadMP3Icon
