#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace hm {

/// A colour in four bytes with straight alpha, as pictures and vertices hold it.
struct Color32 {
    constexpr Color32() = default;
    constexpr Color32(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    friend constexpr bool operator==(const Color32&, const Color32&) = default;

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

private:
    static constexpr std::uint8_t Byte(float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is not negative, so that cutting it off rounds it.
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
    }
};

/// Pixels in memory, top row first.
struct Picture {
    Picture() = default;
    Picture(int width, int height, Color32 fill = Colors::clear);

    /// From the bytes of a PNG, JPEG or SVG file; nothing when they are none of these.
    static std::optional<Picture> Decode(std::string_view bytes);
    /// An SVG drawing at that size in pixels.
    static std::optional<Picture> DecodeSvg(std::string_view text, int width, int height);

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Half the size, each pixel the mean of four.
    Picture Halved() const;
    /// False when the file cannot be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace hm
