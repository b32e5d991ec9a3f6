/*
 * Writes and reads numbers with fmt and `from_chars`, neither of which looks at the locale here.
 * All `ToText` overloads for reals share one helper, and `ToGrouped` builds on `ToFixed`. The
 * parsers go through `ParseWhole`, which must use up the whole text; `ParseReal` first takes out
 * the thousands separators.
 */
#include "engine/format/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/format/strings.h"

namespace hm {
namespace {

constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

// A float arrives widened, and the digit limit hides the noise: 0.3f prints as "0.3". The G form
// turns to an exponent when the whole part needs more digits than allowed, so 12345678.0f gives
// "1.234568E+07".
std::string WithSignificantDigits(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    return fmt::format("{:.{}G}", value, digits);
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // `from_chars` does not accept a plus sign. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;

    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

template <typename Real>
std::optional<Real> ParseReal(std::string_view text) {
    text = Trim(text);
    const size_t wholePartEnd = std::min(text.find_first_of(".eE"), text.size());
    // Refuses a comma ahead of the first digit, as in ",5". With no digit at all both searches
    // give npos, so "inf" and "nan" end here too.
    if (text.find(',') <= text.find_first_of("0123456789")) return std::nullopt;

    const auto number =
        ParseWhole<Real>(Replace(text.substr(0, wholePartEnd), ",", "").append(text.substr(wholePartEnd)));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

std::string ToText(float value) {
    return WithSignificantDigits(value, floatDigits);
}

std::string ToText(double value) {
    return WithSignificantDigits(value, doubleDigits);
}

std::string ToText(int value) {
    return std::to_string(value);
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string ToFixed(double value, int decimals) {
    if (!std::isfinite(value)) return ToText(value);

    decimals = std::clamp(decimals, 0, doubleDigits);
    // Printing alone would round halves to the even neighbour.
    const double scale = std::pow(10.0, decimals);
    // 0.125 with two decimals becomes 12.5, then 13, then 0.13. Scaled values from 1e15 up are
    // left alone, as a double has hardly any fraction left there.
    if (std::abs(value * scale) < 1e15) value = std::round(value * scale) / scale;
    // Comparing with zero also catches negative zero, so -0.001 with two decimals prints "0.00".
    return fmt::format("{:.{}f}", value == 0 ? 0.0 : value, decimals);
}

std::string ToGrouped(double value, int decimals) {
    std::string text = ToFixed(value, decimals);
    if (!std::isfinite(value)) return text;

    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right, so that an insertion does not move the places still to come:
    // "1234567", "1234,567", "1,234,567". Counting from `firstDigit` keeps "-123" from becoming
    // "-,123".
    for (size_t at = std::min(text.find('.'), text.size()); at > firstDigit + 3;) {
        at -= 3;
        text.insert(at, 1, ',');
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

}  // namespace hm
