#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/font.h"
#include "engine/text/styled_text.h"

namespace hm {

/// A glyph and its measures in ems, so that one shaping serves every size.
struct ShapedGlyph {
    const FontFace* face = nullptr;
    uint32_t index = 0;
    uint32_t cluster = 0;  ///< The position of its first character in the paragraph.
    float advance = 0;
    glm::vec2 offset{0};
    std::optional<uint32_t> rgba;
    bool isBlank = false;
};

/// The text between two line feeds.
struct ShapedParagraph {
    std::u32string characters;
    std::vector<ShapedGlyph> glyphs;  ///< From left to right.
};

/// A text turned into glyphs.
struct ShapedText {
    std::vector<ShapedParagraph> paragraphs;  ///< At least one.
    float lineHeight = 0;                     ///< In ems.
};

/// Shapes a text that is already in visual order: each run of one face and one script is shaped from left to right.
ShapedText ShapeText(const StyledText& text, const Font& font, bool bold);

}  // namespace hm
