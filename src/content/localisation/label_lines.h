#pragma once

#include <functional>
#include <string>

namespace hm {

/// Puts line feeds into a text so that no line `isTooWide`: between words, whose blanks collapse, or else between any
/// two characters. A piece that is too wide by itself keeps a line of its own.
std::string WrapLabel(const std::string& text, bool betweenCharacters,
                      const std::function<bool(const std::string&)>& isTooWide);

/// A right-to-left text in visual order begins at its right end, which wrapping puts on the last line. This reverses
/// the lines of `wrapped` within each paragraph of `unwrapped`.
std::string RestackRightToLeft(const std::string& wrapped, const std::string& unwrapped);

}  // namespace hm
