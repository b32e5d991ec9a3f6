#pragma once

#include <compare>
#include <string>

namespace hm {

class FontFace;

/// A font family by name: a small value. Whatever the family lacks is drawn with the fallback fonts, which cover all
/// the game's languages.
class Font {
public:
    /// The built-in font: the fallback fonts alone.
    Font() = default;
    explicit Font(std::string family) : family_(std::move(family)) {}

    /// Empty for the built-in font.
    const std::string& Family() const { return family_; }
    /// Whether the font has the character itself. Invisible characters need no glyph and count as present.
    bool HasCharacter(char32_t character) const;
    /// The face that draws the character. Throws when no font at all is installed.
    const FontFace& FaceFor(char32_t character, bool bold) const;

    auto operator<=>(const Font&) const = default;

private:
    std::string family_;
};

}  // namespace hm
