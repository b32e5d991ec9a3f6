#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as texts and back, always in the en-US form, whatever the device's locale.
namespace hm {

/// Up to 7 significant digits for a float and 15 for a double, without trailing zeros: "0.3", "12", "1E-05".
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(int value);
/// "True" or "False".
std::string ToText(bool value);
std::string ToText(const char*) = delete;

/// With exactly that many decimals, halves rounded away from zero: "0.03". Zero has no sign.
std::string ToFixed(double value, int decimals);
/// The same with thousands separators: "1,234,567".
std::string ToGrouped(double value, int decimals = 0);

/// The whole text must be the number, but for blanks around it. One that the type cannot hold reads as nothing.
std::optional<int> ParseInt(std::string_view text);
/// These accept an exponent and thousands separators, and give finite numbers only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace hm
