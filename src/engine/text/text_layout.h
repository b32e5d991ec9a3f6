#pragma once

#include <vector>

#include "engine/text/shaped_text.h"
#include "engine/text/text_anchor.h"

namespace hm {

/// The box that a text is set in, and how.
struct TextFrame {
    glm::vec2 size{0};
    float fontSize = 14;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = false;
    bool truncate = false;  ///< Drops the lines that do not fit, except the first.

    bool operator==(const TextFrame&) const = default;
};

/// A glyph and its pen position, from the frame's bottom left corner, y up.
struct PlacedGlyph {
    const FontFace* face = nullptr;
    uint32_t index = 0;
    glm::vec2 position{0};
    std::optional<uint32_t> rgba;
};

/// A text set in a frame.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Without the blanks.
    float fontSize = 0;
    glm::vec2 size{0};  ///< The widest line by the height of all lines.
    int lineCount = 0;
};

TextLayout LayOutText(const ShapedText& text, const TextFrame& frame);

/// The room that the whole text takes in the frame; it may be more than the frame has.
glm::vec2 MeasureText(const ShapedText& text, const TextFrame& frame);

/// The largest whole size from `minSize` to the frame's font size at which the text fits with no word cut in two;
/// `minSize` when there is none.
int BestFitSize(const ShapedText& text, TextFrame frame, int minSize);

}  // namespace hm
