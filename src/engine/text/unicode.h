#pragma once

#include <string>
#include <string_view>

/// Operations on the characters of UTF-8 texts. None depends on a locale.
namespace hm::Unicode {

inline constexpr char32_t leftToRightMark = U'\u200E';
inline constexpr char32_t rightToLeftMark = U'\u200F';
inline constexpr char32_t firstStrongIsolate = U'\u2068';
inline constexpr char32_t popDirectionalIsolate = U'\u2069';

/// Each ill-formed sequence becomes U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view characters);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Each word's first letter in upper case and the others in lower case.
std::string ToTitleCase(std::string_view text);

/// Whether the character is never drawn: a control, a direction mark, a joiner.
bool IsInvisible(char32_t character);
/// Whether the character belongs to the one before it, as an accent or a Thai tone mark does.
bool IsCombining(char32_t character);

/// Orders names as a person reads them: letters without regard to case, accented letters beside their plain ones, and
/// each run of digits by its value, so that "track 2" comes before "Track 10". Names that differ only in case or
/// leading zeros keep a fixed order, that of their bytes.
bool NaturalLess(std::string_view a, std::string_view b);

/// Whether style tags in a text count as tags or as ordinary characters.
enum class Tags { Styles, Literal };

/// Reorders a text from reading order into the left-to-right order in which it is drawn, and gives Arabic letters
/// their joined forms. The first strong character or direction mark sets the direction of all lines; the lines keep
/// their order, and style tags stay around their words.
std::string ToVisualOrder(std::string_view text, Tags tags = Tags::Styles);
/// Marks a part of a text, such as a number put into a sentence, to keep its own direction and order, whatever
/// surrounds it: "+5%" stays "+5%" at the end of a right-to-left sentence, that is at its left.
std::string Isolate(std::string_view part);

}  // namespace hm::Unicode
