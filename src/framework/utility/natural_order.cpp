#include "framework/utility/natural_order.h"

#include <compare>
#include <string>

#include "engine/text/unicode.h"

namespace hm {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

/// Upper case first, because a letter's lower case can depend on its place in the word.
std::u32string Folded(std::string_view text) {
    return Unicode::Decode(Unicode::ToLower(Unicode::ToUpper(text)));
}

struct Comparison {
    std::strong_ordering folded = std::strong_ordering::equal;
    std::strong_ordering zeros = std::strong_ordering::equal;  ///< Of the first numbers that differ only in them.
};

Comparison Compare(const std::u32string& a, const std::u32string& b) {
    Comparison result;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (!IsDigit(a[i]) || !IsDigit(b[j])) {
            if (a[i] != b[j]) return {a[i] <=> b[j], result.zeros};
            ++i, ++j;
            continue;
        }
        const std::size_t startA = i;
        const std::size_t startB = j;
        while (i < a.size() && a[i] == U'0') ++i;
        while (j < b.size() && b[j] == U'0') ++j;
        const std::size_t valueA = i;
        const std::size_t valueB = j;
        while (i < a.size() && IsDigit(a[i])) ++i;
        while (j < b.size() && IsDigit(b[j])) ++j;
        // Without leading zeros, the longer number is the greater, and numbers of one length compare digit by digit.
        const std::u32string_view digitsA(a.data() + valueA, i - valueA);
        const std::u32string_view digitsB(b.data() + valueB, j - valueB);
        if (const auto order = digitsA.size() <=> digitsB.size(); order != 0) return {order, result.zeros};
        if (const auto order = digitsA <=> digitsB; order != 0) return {order, result.zeros};
        if (result.zeros == 0) result.zeros = (valueA - startA) <=> (valueB - startB);
    }
    return {(a.size() - i) <=> (b.size() - j), result.zeros};
}

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
    const Comparison order = Compare(Folded(a), Folded(b));
    if (order.folded != 0) return order.folded < 0;
    if (order.zeros != 0) return order.zeros < 0;
    return a < b;
}

}  // namespace hm
