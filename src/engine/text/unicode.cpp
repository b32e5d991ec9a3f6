/*
 * Wraps ICU and FriBidi behind functions on UTF-8 strings. Case changes go into an ICU string and
 * back, while Decode and Encode pass through one to reach whole code points. ToVisualOrder parses
 * the tags into styles, reorders the characters line by line with each one's style in tow, and
 * writes the markup anew.
 */
#include "engine/text/unicode.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fribidi.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/text/styled_text.h"

namespace hm::Unicode {
namespace {

icu::UnicodeString ToIcu(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8({utf8.data(), static_cast<int32_t>(utf8.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

/// Appends the characters from `begin` to `end` in visual order. A weak `direction` is resolved by the line.
void AppendVisualLine(const StyledText& logical, size_t begin, size_t end, FriBidiParType& direction,
                      StyledText& result) {
    const std::vector<FriBidiChar> line(logical.characters.begin() + begin, logical.characters.begin() + end);
    // An empty line leaves the direction open for the next one.
    if (line.empty()) return;
    std::vector<FriBidiChar> visual = line;
    std::vector<FriBidiStrIndex> sources(line.size());
    // The sources come back as the logical index for each visual position, which is how a style
    // finds its character again.
    fribidi_log2vis(line.data(), static_cast<FriBidiStrIndex>(line.size()), &direction, visual.data(), nullptr,
                    sources.data(), nullptr);
    for (size_t i = 0; i < visual.size(); ++i) {
        // When two letters join into one form, as lam and alef do, FriBidi leaves a filler in the
        // second place.
        const bool leftOverFromLigature = visual[i] == FRIBIDI_CHAR_FILL;
        if (!leftOverFromLigature) result.Append(visual[i], logical.styles[begin + sources[i]]);
    }
}

/// Made once, as a collator takes long to open; it holds no state of the game, and comparing never changes it. Accents
/// are weighed, case is not, and digits go by value.
struct NameCollator {
    std::unique_ptr<icu::Collator> collator;

    NameCollator() {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            // Without a collator NaturalLess falls back to comparing bytes.
            collator.reset();
            return;
        }
        collator->setStrength(icu::Collator::SECONDARY);
        collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    }
};

}  // namespace

std::u32string Decode(std::string_view utf8) {
    const icu::UnicodeString text = ToIcu(utf8);
    std::u32string characters;
    // A character beyond U+FFFF takes two UTF-16 units. Moving by code point steps over both, so
    // it gives one entry and not two halves.
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        characters += static_cast<char32_t>(text.char32At(i));
    return characters;
}

std::string Encode(std::u32string_view characters) {
    icu::UnicodeString text;
    for (const char32_t character : characters) text.append(static_cast<UChar32>(character));
    return FromIcu(text);
}

std::string ToLower(std::string_view text) {
    // The root locale gives the same result on every machine: "I" becomes "i" under a Turkish
    // system locale too.
    return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text) {
    return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot()));
}

std::string ToTitleCase(std::string_view text) {
    // With no break iterator given, ICU finds the word starts with one of its own.
    return FromIcu(ToIcu(text).toTitle(nullptr, icu::Locale::getRoot()));
}

bool NaturalLess(std::string_view a, std::string_view b) {
    static const NameCollator names;
    const auto& collator = names.collator;
    if (!collator) return a < b;
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order = collator->compareUTF8({a.data(), static_cast<int32_t>(a.size())},
                                                         {b.data(), static_cast<int32_t>(b.size())}, status);
    // Names that the collator holds equal still need a strict order, so bytes decide: "Track"
    // comes before "track", and "track 02" before "track 2".
    if (U_FAILURE(status) || order == UCOL_EQUAL) return a < b;
    return order == UCOL_LESS;
}

bool IsInvisible(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    // Tab and line feed are control characters and count as invisible; a caller that needs them
    // must test for them first.
    return u_charType(code) == U_CONTROL_CHAR || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsCombining(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
}

std::string ToVisualOrder(std::string_view text, Tags tags) {
    const StyledText logical = tags == Tags::Styles ? StyledText::Parse(text) : StyledText::Literal(text);
    const size_t length = logical.characters.size();
    StyledText visual;
    // One variable serves all lines: FriBidi looks for a strong character only while the direction
    // is neutral, so the first line that has one settles it for those after it.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    for (size_t begin = 0; begin <= length;) {
        const size_t end = std::min(logical.characters.find(U'\n', begin), length);
        AppendVisualLine(logical, begin, end, direction, visual);
        // The line feed is added outside the reordering, so it stays at the end of its line, and a
        // last line without one gains none.
        if (end < length) visual.Append(U'\n', logical.styles[end]);
        begin = end + 1;
    }
    return visual.ToMarkup();
}

std::string Isolate(std::string_view part) {
    // Both marks are invisible by IsInvisible, so StyledText::Visible drops them again.
    return Encode({&firstStrongIsolate, 1}).append(part).append(Encode({&popDirectionalIsolate, 1}));
}

}  // namespace hm::Unicode
