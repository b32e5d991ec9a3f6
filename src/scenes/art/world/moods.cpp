/*
 * Holds the colour tables of the tracks and looks them up. A track's enum value is the index into
 * both tables, so their rows must follow the order Sunset, City, Aurora, and `at` throws for a
 * value beyond them.
 */
#include "scenes/art/world/moods.h"

namespace hm::Art {
namespace {

// The values fill Mood's fields in the order of their declaration, so moving a field means moving
// a parameter.
constexpr Mood Of(std::uint32_t horizon, std::uint32_t ridge, std::uint32_t rail, std::uint32_t road) {
    return {Color::FromHex(horizon), Color::FromHex(ridge), Color::FromHex(rail), Color::FromHex(road)};
}

// By track. Roads stay dark, so that the items stand out in every mood.
constexpr std::array<Moods, 3> moods{{
    {Of(0xa81c50, 0x7a4dff, 0x19e6ff, 0x1d1150), Of(0xb84a10, 0xf04fb0, 0xffb13c, 0x2a0f42),
     Of(0x1460a0, 0x2f9bff, 0xd06bff, 0x111a52)},
    {Of(0x1c50b0, 0x35b6ff, 0xff4fd0, 0x131646), Of(0x8c1c90, 0xff5ac8, 0x19e6ff, 0x211044),
     Of(0xa04a18, 0xffb347, 0x9d7bff, 0x1e153c)},
    {Of(0x0c8a62, 0x38e0b0, 0x58ffc4, 0x0b2140), Of(0x5a2cb0, 0xa583ff, 0x8ad8ff, 0x171648),
     Of(0x1466b0, 0x5cc8ff, 0xffd86b, 0x0c1c4a)},
}};

constexpr std::array haze{Color::FromHex(0x21104f), Color::FromHex(0x15164a), Color::FromHex(0x0d2246)};

}  // namespace

const Moods& MoodsOf(Track track) {
    return moods.at(static_cast<std::size_t>(track));
}

Color HazeOf(Track track) {
    return haze.at(static_cast<std::size_t>(track));
}

}  // namespace hm::Art
