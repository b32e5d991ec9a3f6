/*
 * Byte-wise text helpers that the number, date and enum code builds on. They take views and return
 * new strings, except `Trim`, whose view lives only as long as its source. Nothing here depends on
 * the locale.
 */
#include "engine/format/strings.h"

#include <algorithm>

namespace hm {
namespace {

// Bytes outside the range stay as they are, so the multi-byte characters of UTF-8 pass through
// whole.
std::string WithRangeShifted(std::string_view text, char first, char last, int shift) {
    std::string result(text);
    for (char& c : result) {
        if (c >= first && c <= last) c = static_cast<char>(c + shift);
    }
    return result;
}

}  // namespace

// "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is npos. The length is then far too large, `substr` cuts it to
        // what is left, and the next search from npos ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(whiteSpace);
    // An all-blank text yields an empty view at its end, still inside `text`.
    if (first == text.npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match and never looks at inserted text, so `to` may contain
    // `from`. "aaa" with "aa" replaced by "b" gives "ba". An empty `from` would match forever
    // without moving on, hence the test.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    result.append(text);
    return result;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ToLowerAscii(std::string_view text) {
    return WithRangeShifted(text, 'A', 'Z', 'a' - 'A');
}

std::string ToUpperAscii(std::string_view text) {
    return WithRangeShifted(text, 'a', 'z', 'A' - 'a');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLowerAscii(a) == ToLowerAscii(b);
}

std::int32_t StableHash(std::string_view text) {
    // FNV-1a. Stored keys are made from it: it must never change.
    std::uint32_t hash = 2166136261U;
    // Whether `char` is signed depends on the platform. Without the cast, bytes from 128 up would
    // be sign-extended on some machines and give another hash there. The product wraps at 32 bits,
    // which is well defined for unsigned numbers.
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    return static_cast<std::int32_t>(hash);
}

}  // namespace hm
