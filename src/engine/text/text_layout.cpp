/*
 * Breaks shaped text into lines, measures them and places their glyphs in a frame. Shaped glyphs
 * are in ems and the font size comes in only here, so BestFitSize can try many sizes on one
 * shaping. Measuring and layout share Lines and Extent, but only LayOutText drops lines that do
 * not fit.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/line_breaker.h"

namespace hm {
namespace {

/// Half the height of a capital: with the baseline this far below its middle, a line looks centred in every font.
constexpr float baselineBelowMiddleEms = 0.345f;
// Slack for float rounding, so that a frame made exactly as large as the measured text still holds
// it.
constexpr float toleranceUnits = 0.01f;

std::vector<TextLine> Lines(const ShapedText& text, const TextFrame& frame) {
    // The limit is in ems, like the glyph advances: a frame 200 wide at font size 20 leaves 10
    // ems.
    const float maxWidth = frame.wrap ? frame.size.x / frame.fontSize : std::numeric_limits<float>::infinity();
    std::vector<TextLine> lines;
    for (const ShapedParagraph& paragraph : text.paragraphs)
        for (const TextLine& line : BreakIntoLines(paragraph, maxWidth)) lines.push_back(line);
    return lines;
}

glm::vec2 Extent(const std::vector<TextLine>& lines, const ShapedText& text, const TextFrame& frame) {
    float width = 0;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    // The spacing applies between lines only: three lines of height 1.2 at spacing 1.5 take 1.2 *
    // (1 + 1.5 * 2) = 4.8 ems. There must be at least one line, as the subtraction is unsigned.
    const float height = text.lineHeight * (1 + frame.lineSpacing * static_cast<float>(lines.size() - 1));
    return glm::vec2(width, height) * frame.fontSize;
}

bool Fits(const ShapedText& text, const TextFrame& frame) {
    const glm::vec2 extent = MeasureText(text, frame);
    return extent.x <= frame.size.x + toleranceUnits && extent.y <= frame.size.y + toleranceUnits;
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextFrame& frame) {
    std::vector<TextLine> lines = Lines(text, frame);
    while (frame.truncate && lines.size() > 1 && Extent(lines, text, frame).y > frame.size.y + toleranceUnits)
        lines.pop_back();

    TextLayout layout{{}, frame.fontSize, Extent(lines, text, frame), static_cast<int>(lines.size())};
    const glm::vec2 anchor = AnchorPoint(frame.anchor);
    // With a frame 100 high and a text 40 high, the top lies at 100 for an upper anchor, 70 for a
    // middle one and 40 for a lower one.
    const float top = (frame.size.y - layout.size.y) * anchor.y + layout.size.y;
    glm::vec2 pen(0, top - (text.lineHeight / 2 + baselineBelowMiddleEms) * frame.fontSize);
    for (const TextLine& line : lines) {
        // A line wider than the frame makes this negative when centred, so it sticks out equally
        // on both sides.
        pen.x = (frame.size.x - line.width * frame.fontSize) * anchor.x;
        for (const ShapedGlyph& glyph : line.glyphs) {
            if (!glyph.isBlank)
                layout.glyphs.push_back({glyph.face, glyph.index, pen + glyph.offset * frame.fontSize, glyph.rgba});
            // Blanks are not placed, but they still move the pen.
            pen.x += glyph.advance * frame.fontSize;
        }
        pen.y -= text.lineHeight * frame.lineSpacing * frame.fontSize;
    }
    return layout;
}

glm::vec2 MeasureText(const ShapedText& text, const TextFrame& frame) {
    return Extent(Lines(text, frame), text, frame);
}

int BestFitSize(const ShapedText& text, TextFrame frame, int minSize) {
    float largest = frame.fontSize;
    for (const ShapedParagraph& paragraph : text.paragraphs) {
        const float word = frame.wrap ? WidestWord(paragraph) : 0;
        // Fits compares only the extent and cannot tell that a word was cut, so the widest word
        // caps the size beforehand: 5 ems in a width of 100 allow about 20.
        if (word > 0) largest = std::min(largest, (frame.size.x + toleranceUnits) / word);
    }
    int low = minSize;
    int high = static_cast<int>(largest);
    while (low < high) {
        // Rounding up lets the search end: with 10 and 11 left it tries 11, while rounding down
        // would try 10 again and again. The search takes it that below a size that fits, smaller
        // ones fit too.
        const int middle = (low + high + 1) / 2;
        frame.fontSize = static_cast<float>(middle);
        if (Fits(text, frame))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

}  // namespace hm
