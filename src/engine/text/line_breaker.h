#pragma once

#include <span>
#include <vector>

#include "engine/text/shaped_text.h"

namespace hm {

/// The glyphs of a paragraph that share a line, and their width in ems.
struct TextLine {
    std::span<const ShapedGlyph> glyphs;
    float width = 0;
};

/// Breaks a paragraph into lines of at most `maxWidth` ems, top line first: between words where it can (Thai by
/// dictionary, Chinese and Japanese between characters), else inside a word. A paragraph that reads from right to
/// left begins at its right end.
std::vector<TextLine> BreakIntoLines(const ShapedParagraph& paragraph, float maxWidth);

/// The width in ems of the widest stretch that could only be broken inside a word.
float WidestWord(const ShapedParagraph& paragraph);

}  // namespace hm
