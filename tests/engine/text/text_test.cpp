/*
 * Follows text from its bytes to measured lines: decoding, reordering for right-to-left scripts,
 * shaping into glyphs, breaking and fitting. Shape and LinesOf build the input for the later
 * stages, so a test can compare lines as plain strings. Widths for the line breaker are in ems,
 * and the layout test multiplies them by the font size.
 */
#include <gmock/gmock.h>

#include "engine/text/line_breaker.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"

namespace hm {
namespace {

using testing::ElementsAre;

ShapedText Shape(std::string_view text) {
    return ShapeText(StyledText::Parse(text), Font("Play"), true);
}

// Turns the glyphs of each line back into text through their clusters, which are positions in the
// paragraph's characters. It looks at the first paragraph alone and needs at least one glyph in
// each line.
std::vector<std::string> LinesOf(std::string_view text, float ems) {
    const ShapedText shaped = Shape(text);
    const ShapedParagraph& paragraph = shaped.paragraphs.front();
    std::vector<std::string> lines;
    for (const TextLine& line : BreakIntoLines(paragraph, ems)) {
        const uint32_t first = line.glyphs.front().cluster;
        lines.push_back(Unicode::Encode(paragraph.characters.substr(first, line.glyphs.back().cluster + 1 - first)));
    }
    return lines;
}

TEST(Fonts, EveryLanguageHasItsGlyphs) {
    for (const char* sample : {"العربية", "简体中文", "繁體中文", "Français", "日本語かなカナ", "한국어", "Русский",
                               "ภาษาไทย", "Tiếng Việt", "Türkçe İğş", "हिंदी क्षेत्र"}) {
        const ShapedText shaped = Shape(Unicode::ToVisualOrder(sample));
        // Glyph 0 is what a font draws for a character it lacks. "Play" has no 語 itself, as
        // checked below, so shaping has to take such glyphs from another font.
        for (const ShapedGlyph& glyph : shaped.paragraphs.front().glyphs) EXPECT_NE(glyph.index, 0u) << sample;
    }
    EXPECT_FALSE(Font("Play").HasCharacter(U'語'));
    EXPECT_TRUE(Font().HasCharacter(U'語'));
    EXPECT_TRUE(Font("Play").HasCharacter(Unicode::leftToRightMark));
}

TEST(Unicode, VisualOrderJoinsLettersAndKeepsNumbersLinesAndTags) {
    // Letters become their joined forms and run from right to left, while the digits of 12 keep
    // their order. In the case with two lines, "1 2" turns into "2 1" though its own line has no
    // Arabic letter. Tags still enclose the same characters, with the colour written out in full.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain, 12", "plain, 12"},
        {"بب 12", "12 \uFE90\uFE91"},
        {"لا", "\uFEFB"},
        {"ا ب\n1 2", "\uFE8F \uFE8D\n2 1"},
        {"ا <color=red>12</color>", "<color=#ff0000ff>12</color> \uFE8D"},
    };
    for (const auto& [logical, visual] : cases) EXPECT_EQ(Unicode::ToVisualOrder(logical), visual) << logical;
}

TEST(Unicode, LetterCaseAndBadBytes) {
    EXPECT_EQ(Unicode::ToUpper("straße да"), "STRASSE ДА");
    EXPECT_EQ(Unicode::ToTitleCase("éTÉ en musique"), "Été En Musique");
    EXPECT_EQ(Unicode::Decode("a\xff"), U"a\uFFFD");
}

TEST(NaturalOrder, NamesOrderWithoutCaseAndNumbersByValue) {
    const std::pair<const char*, const char*> before[] = {
        {"apple", "Banana"},
        {"Apple", "banana"},
        {"track 2", "Track 10"},
        {"track 9", "track 10"},
        {"track 9", "track 9b"},
        {"2", "10"},
        {"007", "8"},
        {"track 007", "track 7"},  // The one value; then by their bytes.
        {"Song", "song"},          // The one name; then by its bytes.
        {"Tango", "Über"},         // An accent does not send a letter to the end.
        {"über", "Zebra"},
        {"10 rock", "rock"},                                    // Digits before letters.
        {"a 99999999999999999999", "a 100000000000000000000"},  // Longer than any integer.
        {"", "a"},
        {"Ärger", "äRGER 2"},
    };
    // Both directions are checked because sorting needs a strict order: names that differ only in
    // case or leading zeros still need one fixed winner.
    for (const auto& [a, b] : before) {
        EXPECT_TRUE(Unicode::NaturalLess(a, b)) << a << " < " << b;
        EXPECT_FALSE(Unicode::NaturalLess(b, a)) << b << " < " << a;
    }
    for (const char* name : {"", "Track 01", "Ü"}) EXPECT_FALSE(Unicode::NaturalLess(name, name)) << name;
}

TEST(StyledText, TakesOutTagsAndLeavesOtherBrackets) {
    const StyledText text = StyledText::Parse("<color=#0f0>a<color=red>b</color>c</color>1<2 <color=x></color>");
    EXPECT_EQ(text.Visible(), "abc1<2 <color=x></color>");
    // Index 1 is "b" in red; 2 is "c", where closing the inner tag brings the outer green back; 3
    // lies after both tags and has no colour. "x" is no colour, so that tag stays in the text.
    EXPECT_EQ(text.styles[1].rgba, 0xff0000ffu);
    EXPECT_EQ(text.styles[2].rgba, 0x00ff00ffu);
    EXPECT_EQ(text.styles[3].rgba, std::nullopt);
}

TEST(LineBreaker, BreaksWhereEachScriptAllows) {
    EXPECT_THAT(LinesOf("one two three", 4.2f), ElementsAre("one two", "three"));
    // A word wider than the line is cut between its letters.
    EXPECT_THAT(LinesOf("WWWW", 2), ElementsAre("WW", "WW"));
    // Four characters would fit, but "。" may not begin a line, so "す" moves down with it.
    EXPECT_THAT(LinesOf("音楽です。次", 4.1f), ElementsAre("音楽で", "す。次"));
    // Thai writes no spaces between words, so the break has to come from knowing the words.
    EXPECT_THAT(LinesOf("ภาษาไทย", 3), ElementsAre("ภาษา", "ไทย"));
    // The text is in visual order and ends in a right-to-left mark, so reading starts at the right
    // and the first line takes the end of the string.
    EXPECT_THAT(LinesOf("333 222 111\u200F", 4.2f), ElementsAre("222 111", "333"));
}

TEST(TextLayout, BestFitIsTheLargestSizeThatCutsNoWord) {
    const ShapedText text = Shape("Unlock the whole garage");
    TextFrame frame{.size = {200, 150}, .fontSize = 90, .wrap = true};
    frame.fontSize = static_cast<float>(BestFitSize(text, frame, 10));
    EXPECT_LE(MeasureText(text, frame).y, 150);
    EXPECT_LE(WidestWord(text.paragraphs.front()) * frame.fontSize, 200);
    ++frame.fontSize;
    // One size larger is already too high, so the size found is the largest and not merely one
    // that fits.
    EXPECT_GT(MeasureText(text, frame).y, 150);
}

}  // namespace
}  // namespace hm
