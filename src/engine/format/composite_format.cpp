/*
 * Expands placeholders of the form {index,width:specifier} in a pattern. FormatList scans from the
 * left and hands the text between braces to Expand, which splits it, has ArgumentWriter turn the
 * argument into text and pads the result. An empty optional from any of these steps means the
 * placeholder can't be expanded, and it then stays in the output as plain text.
 */
#include "engine/format/composite_format.h"

#include <algorithm>
#include <optional>

#include "engine/format/number_text.h"

namespace hm {
namespace {

constexpr int maxWidth = 1000;

std::string WithLeadingZeros(std::string number, size_t wholeDigits) {
    const size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // The sign is no digit: "-5.25" has one whole digit, so a request for three gives "-005.25".
    // Without a point, the digits run to the end.
    const size_t present = std::min(number.find('.'), number.size()) - firstDigit;
    if (present < wholeDigits) number.insert(firstDigit, wholeDigits - present, '0');
    return number;
}

std::optional<std::string> WithSpecifier(double number, std::string_view specifier) {
    if (specifier.find_first_not_of("0.") == specifier.npos) {
        // For "00.0" the point is at 2, which asks for two whole digits and one decimal.
        const size_t point = std::min(specifier.find('.'), specifier.size());
        const size_t decimals = point < specifier.size() ? specifier.size() - point - 1 : 0;
        return WithLeadingZeros(ToFixed(number, static_cast<int>(decimals)), point);
    }

    // The specifier has at least one character here, since an empty one passes the test above. A
    // letter alone means two decimals, so "F" equals "F2".
    const auto digits = specifier.size() == 1 ? 2 : ParseInt(specifier.substr(1));
    if (!digits || *digits < 0 || *digits > maxWidth) return std::nullopt;
    switch (specifier.front()) {
        case 'F':
        case 'f': return ToFixed(number, *digits);
        case 'N':
        case 'n': return ToGrouped(number, *digits);
        case 'D':
        case 'd': return WithLeadingZeros(ToFixed(number, 0), specifier.size() == 1 ? 0 : *digits);
        default: return std::nullopt;
    }
}

/// Writes an argument. Only numbers heed the specifier.
struct ArgumentWriter {
    std::string_view specifier;

    std::optional<std::string> operator()(const std::string& text) const { return text; }
    std::optional<std::string> operator()(bool flag) const { return ToText(flag); }
    std::optional<std::string> operator()(std::int64_t number) const {
        return specifier.empty() ? std::to_string(number) : WithSpecifier(static_cast<double>(number), specifier);
    }
    std::optional<std::string> operator()(std::floating_point auto number) const {
        return specifier.empty() ? ToText(number) : WithSpecifier(number, specifier);
    }
};

/// Removes the first `separator` and all that follows it from `text`, and returns what followed.
std::string_view CutTail(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) return {};
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

/// The text for what stands between a pair of braces.
std::optional<std::string> Expand(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // The colon is cut before the comma: "0,8:F1" yields "F1", then "8", and leaves "0" as the
    // index.
    const std::string_view specifier = CutTail(placeholder, ':');
    const std::string_view widthText = CutTail(placeholder, ',');
    const auto index = ParseInt(placeholder);
    const auto width = widthText.empty() ? 0 : ParseInt(widthText);
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    if (!width || *width < -maxWidth || *width > maxWidth) return std::nullopt;

    auto text = std::visit(ArgumentWriter{specifier}, arguments[*index].value);
    if (!text) return std::nullopt;
    // UTF-8 continuation bytes are skipped, so that the width counts code points rather than
    // bytes.
    const auto characters = std::ranges::count_if(*text, [](char byte) { return (byte & 0xC0) != 0x80; });
    if (const auto padding = std::abs(*width) - characters; padding > 0) {
        // A positive width aligns right and a negative one left: "ab" gets three spaces in front
        // at 5, and three behind at -5.
        text->insert(*width > 0 ? 0 : text->size(), padding, ' ');
    }
    return text;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const size_t close = pattern.starts_with('{') ? pattern.find('}') : pattern.npos;
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" whatever
        // the arguments are.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern.front();
            pattern.remove_prefix(2);
        } else if (const auto text =
                       close == pattern.npos ? std::nullopt : Expand(pattern.substr(1, close - 1), arguments)) {
            // The argument's text isn't scanned again, so braces inside it stay as they are.
            result += *text;
            pattern.remove_prefix(close + 1);
        } else {
            // Only one character is given up before the scan goes on. With a single argument,
            // "{9}" thus comes out unchanged.
            result += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace hm
