/*
 * Holds colours as four floats with component-wise arithmetic that clamps nothing, so results may
 * leave 0..1.
 */
#pragma once

#include <cstdint>

namespace hm {

/// A colour with straight alpha and components in 0..1; white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // 255 becomes exactly 1 and 128 about 0.502, so 0xFF8000 through FromHex gives 1, 0.502, 0.
    // Arguments outside 0..255 are not clamped.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromHex(std::uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Alpha is scaled too: white times 0.5 is a half-transparent grey.
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace hm
