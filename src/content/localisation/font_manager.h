#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/text/font.h"

namespace hm {

/// The fonts of one language, one for each style.
struct FontGroup {
    std::string Language;
    std::array<Font, 4> Fonts;

    /// A style that does not exist gives the last font.
    const Font& GetFont(int type) const { return type >= 0 && type < std::ssize(Fonts) ? Fonts[type] : Fonts.back(); }
};

/// The table of fonts by language and style, reached as `Global<FontManager>()`. It starts without groups, as the
/// built-in font covers every language.
struct FontManager {
    std::vector<FontGroup> FontGroups;
    Font defaultFont;

    static Font GetFont(const std::string& language, int style);
    /// From the first group of that language, or else the default font.
    Font GetLocalFont(const std::string& language, int style) const;
};

}  // namespace hm
