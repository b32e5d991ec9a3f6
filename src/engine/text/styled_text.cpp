/*
 * Converts between marked-up UTF-8 and a list of characters with one style each. Parse hands
 * whatever stands between angle brackets to OpenTags, which keeps track of the open tags, and
 * gives each remaining character the style in force at that point. ToMarkup goes the other way and
 * writes one set of tags around each stretch of equal style.
 */
#include "engine/text/styled_text.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/text/unicode.h"

namespace hm {
namespace {

std::optional<uint32_t> ParseColour(std::string_view value) {
    static constexpr std::pair<std::string_view, uint32_t> names[] = {
        {"black", 0x000000ff}, {"blue", 0x0000ffff},  {"cyan", 0x00ffffff},    {"green", 0x008000ff},
        {"grey", 0x808080ff},  {"red", 0xff0000ff},   {"magenta", 0xff00ffff}, {"orange", 0xffa500ff},
        {"white", 0xffffffff}, {"yellow", 0xffff00ff}};
    for (const auto& [name, rgba] : names)
        if (value == name) return rgba;

    if (!value.starts_with('#')) return std::nullopt;
    std::string digits(value.substr(1));
    // "#f80" becomes "ff8800" here, and then "ff8800ff", which is opaque, on the next line.
    if (digits.size() == 3) digits = fmt::format("{0}{0}{1}{1}{2}{2}", digits[0], digits[1], digits[2]);
    if (digits.size() == 6) digits += "ff";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so a pointer short of the end
    // means a bad value. Eight digits at most cannot overflow 32 bits.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return rgba;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Takes what stands between angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view colourPrefix = "color=";
        if (tag == "b") {
            // A depth rather than a flag: in "<b><b>x</b>y</b>" the "y" is still bold.
            ++boldDepth_;
        } else if (tag == "/b" && boldDepth_ > 0) {
            // A closing tag with nothing open falls through to the last branch, is no colour
            // there, and so stays ordinary text.
            --boldDepth_;
        } else if (tag == "/color" && !colours_.empty()) {
            colours_.pop_back();
        } else {
            const auto colour =
                tag.starts_with(colourPrefix) ? ParseColour(tag.substr(colourPrefix.size())) : std::nullopt;
            if (!colour) return false;
            colours_.push_back(*colour);
        }
        return true;
    }

    CharacterStyle Style() const {
        // The innermost colour counts; once it is closed, the one around it applies again. Bold is
        // tracked apart, so the two kinds may overlap without nesting.
        return {colours_.empty() ? std::nullopt : std::optional(colours_.back()), boldDepth_ > 0};
    }

private:
    std::vector<uint32_t> colours_;
    int boldDepth_ = 0;
};

}  // namespace

StyledText StyledText::Parse(std::string_view markup) {
    const std::u32string source = Unicode::Decode(markup);
    StyledText text;
    OpenTags tags;
    for (size_t i = 0; i < source.size(); ++i) {
        const size_t close = source[i] == U'<' ? source.find(U'>', i) : std::u32string::npos;
        // When the tag is refused, only the "<" is taken as text and the search goes on right
        // after it. In "a < b <b>c" the first try is " b <b", which is no tag, yet the real "<b>"
        // is still found.
        if (close != std::u32string::npos && tags.Apply(Unicode::Encode(source.substr(i + 1, close - i - 1))))
            i = close;
        else
            text.Append(source[i], tags.Style());
    }
    return text;
}

StyledText StyledText::Literal(std::string_view text) {
    StyledText literal{Unicode::Decode(text), {}};
    literal.styles.resize(literal.characters.size());
    return literal;
}

void StyledText::Append(char32_t character, const CharacterStyle& style) {
    characters += character;
    // Both lists grow together, which keeps one style for each character.
    styles.push_back(style);
}

std::string StyledText::ToMarkup() const {
    std::string markup;
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const CharacterStyle& style = styles[begin];
        while (end < characters.size() && styles[end] == style) ++end;
        std::string run = Unicode::Encode(characters.substr(begin, end - begin));
        if (style.bold) run = fmt::format("<b>{}</b>", run);
        // The eight digits keep leading zeros: blue is written "0000ffff", while a bare "ffff"
        // would be refused by ParseColour.
        if (style.rgba) run = fmt::format("<color=#{:08x}>{}</color>", *style.rgba, run);
        markup += run;
    }
    return markup;
}

std::string StyledText::Visible() const {
    std::u32string visible = characters;
    // The line feed is a control character too and would be lost without the exception.
    std::erase_if(visible, [](char32_t character) { return character != U'\n' && Unicode::IsInvisible(character); });
    return Unicode::Encode(visible);
}

}  // namespace hm
