/*
 * Splits a shaped paragraph into lines no wider than a limit where the text allows it. ICU tells
 * which characters may begin a line, the glyphs are cut into words there, and words too wide for a
 * line are cut further. The pieces are then joined greedily, in reading order, until the next
 * would not fit. Lines are views into the paragraph's glyphs, so the paragraph must outlive them.
 */
#include "engine/text/line_breaker.h"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include "engine/text/unicode.h"

namespace hm {
namespace {

using Glyphs = std::span<const ShapedGlyph>;

/// A text measured and then given exactly that width must not wrap through rounding.
constexpr float toleranceEms = 0.001f;

TextLine Measured(Glyphs glyphs) {
    TextLine line{glyphs, 0};
    for (const ShapedGlyph& glyph : glyphs) line.width += glyph.advance;
    return line;
}

// Blanks at either end neither show nor count; a run of blanks alone becomes an empty line of
// width 0.
TextLine Trimmed(Glyphs glyphs) {
    while (!glyphs.empty() && glyphs.front().isBlank) glyphs = glyphs.subspan(1);
    while (!glyphs.empty() && glyphs.back().isBlank) glyphs = glyphs.first(glyphs.size() - 1);
    return Measured(glyphs);
}

/// In visual order, such a paragraph's first word or direction mark is its last.
bool ReadsRightToLeft(const ShapedParagraph& paragraph) {
    // Characters without a strong direction, such as digits and blanks, are passed over; a
    // paragraph of nothing else counts as left to right.
    for (auto it = paragraph.characters.rbegin(); it != paragraph.characters.rend(); ++it) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(*it));
        if (direction == U_LEFT_TO_RIGHT) return false;
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
    }
    return false;
}

/// For each character, whether a line may begin with it.
std::vector<bool> LineStarts(const std::u32string& characters) {
    // Building the rules is costly, so it is done once. Each call works on a clone, since setting
    // a text changes the iterator.
    static const std::unique_ptr<icu::BreakIterator> rules = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    }();
    const auto text = icu::UnicodeString::fromUTF8(Unicode::Encode(characters));
    const std::unique_ptr<icu::BreakIterator> breaks(rules ? rules->clone() : nullptr);
    if (breaks) breaks->setText(text);

    std::vector<bool> starts(characters.size());
    // ICU counts UTF-16 units while `starts` counts characters, so the two advance apart: an emoji
    // beyond U+FFFF moves `unit` by 2 and `i` by 1.
    for (int32_t unit = 0, i = 0; unit < text.length(); unit = text.moveIndex32(unit, 1), ++i) {
        const bool afterBlank = i > 0 && characters[i - 1] == U' ';
        // Korean has blanks between its words, which read badly when split.
        const bool insideKorean =
            !afterBlank && ublock_getCode(static_cast<UChar32>(characters[i])) == UBLOCK_HANGUL_SYLLABLES;
        // Without ICU's rules, lines can still break after blanks.
        starts[i] = breaks ? breaks->isBoundary(unit) && !insideKorean : afterBlank;
    }
    return starts;
}

template <class MayCutBefore>
std::vector<Glyphs> Split(Glyphs glyphs, MayCutBefore mayCutBefore) {
    std::vector<Glyphs> pieces;
    for (size_t begin = 0, i = 1; i <= glyphs.size(); ++i) {
        // Glyphs of one cluster, such as a letter and its mark, stay together. At the end `i`
        // equals the size, which closes the last piece.
        if (i < glyphs.size() && (glyphs[i].cluster == glyphs[i - 1].cluster || !mayCutBefore(glyphs[i]))) continue;
        pieces.push_back(glyphs.subspan(begin, i - begin));
        begin = i;
    }
    return pieces;
}

std::vector<Glyphs> Words(const ShapedParagraph& paragraph) {
    const std::vector<bool> starts = LineStarts(paragraph.characters);
    return Split(paragraph.glyphs, [&](const ShapedGlyph& glyph) { return starts[glyph.cluster]; });
}

/// The words, with those that are too wide cut into their characters.
std::vector<Glyphs> Pieces(const ShapedParagraph& paragraph, float maxWidth) {
    std::vector<Glyphs> pieces;
    for (const Glyphs word : Words(paragraph)) {
        const bool tooWide = Trimmed(word).width > maxWidth;
        // A word that fits passes through whole. In one that does not, blanks stay with the glyph
        // before them.
        for (const Glyphs piece : Split(word, [&](const ShapedGlyph& glyph) { return tooWide && !glyph.isBlank; }))
            pieces.push_back(piece);
    }
    return pieces;
}

Glyphs Joined(Glyphs a, Glyphs b) {
    // The pieces must be neighbours in one array. In a right-to-left paragraph the next piece lies
    // before the line, hence the smaller address.
    return {std::min(a.data(), b.data()), a.size() + b.size()};
}

}  // namespace

std::vector<TextLine> BreakIntoLines(const ShapedParagraph& paragraph, float maxWidth) {
    maxWidth += toleranceEms;
    const TextLine whole = Measured(paragraph.glyphs);
    // An empty paragraph still gives one line, and past this point there is at least one piece.
    if (whole.width <= maxWidth || whole.glyphs.empty()) return {whole};

    std::vector<Glyphs> pieces = Pieces(paragraph, maxWidth);
    // Glyphs are in visual order, so reversing the pieces puts the first word read on the top
    // line; glyphs inside a piece keep their order.
    if (ReadsRightToLeft(paragraph)) std::reverse(pieces.begin(), pieces.end());
    std::vector<TextLine> lines;
    Glyphs line = pieces.front();
    for (const Glyphs piece : std::span(pieces).subspan(1)) {
        // Trimming before measuring keeps a trailing blank from pushing a word down: words of 1
        // and 0.9 ems, each followed by a blank of 0.25, need 2.15 and not 2.4. A single piece
        // wider than the limit still gets a line of its own.
        const bool fits = Trimmed(Joined(line, piece)).width <= maxWidth;
        if (!fits) lines.push_back(Trimmed(line));
        line = fits ? Joined(line, piece) : piece;
    }
    lines.push_back(Trimmed(line));
    return lines;
}

float WidestWord(const ShapedParagraph& paragraph) {
    float widest = 0;
    // Uses the words before any are cut to fit, so a line at least this wide needs no break inside
    // a word.
    for (const Glyphs word : Words(paragraph)) widest = std::max(widest, Trimmed(word).width);
    return widest;
}

}  // namespace hm
