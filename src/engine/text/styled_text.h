#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

/// What the tags around a character say.
struct CharacterStyle {
    std::optional<uint32_t> rgba;  ///< 0xRRGGBBAA; none for the label's own colour.
    bool bold = false;

    bool operator==(const CharacterStyle&) const = default;
};

/// A text with its tags taken out: `<color=#rgb>`, `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=name>` and `<b>`,
/// each with its closing tag. Anything else between angle brackets is ordinary text.
struct StyledText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;  ///< One for each character.

    static StyledText Parse(std::string_view markup);
    /// Takes tags for ordinary text too.
    static StyledText Literal(std::string_view text);

    void Append(char32_t character, const CharacterStyle& style);
    /// The text with tags that give its styles.
    std::string ToMarkup() const;
    /// The text as a reader sees it: without tags and direction marks.
    std::string Visible() const;
};

}  // namespace hm
