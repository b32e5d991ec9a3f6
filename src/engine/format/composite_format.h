#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hm {

/// One value to put into a pattern.
struct FormatArgument {
    template <std::integral Integer>
    FormatArgument(Integer number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(bool flag) : value(flag) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}

    std::variant<std::int64_t, bool, float, double, std::string> value;
};

/// Fills a pattern that is only known at run time, such as a translated text.
///
/// A placeholder is "{index[,width][:specifier]}", and "{{" and "}}" are braces. A negative width pads on the right.
/// The specifiers are "F2" (decimals), "N2" (decimals and thousands separators), "D2" (least digits) and pictures such
/// as "00" or "0.00". A placeholder that is malformed or has no argument stays in the text as it is.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::vector<FormatArgument>{FormatArgument(arguments)...});
}

}  // namespace hm
