#pragma once

#include <functional>
#include <string>

namespace hm {

/// Puts line feeds into a text so that no line `isTooWide`: between words, whose blanks collapse, or else between any
/// two characters. A piece that is too wide by itself keeps a line of its own.
std::string WrapLabel(const std::string& text, bool betweenCharacters,
                      const std::function<bool(const std::string&)>& isTooWide);

/// Wraps a right-to-left text that is given in reading order, as `WrapLabel` does, so that the first words open the top
/// line and only the last line of a paragraph is short; then puts each line into visual order by itself. `isTooWide`
/// judges a line in visual order.
std::string WrapRightToLeft(const std::string& text, bool betweenCharacters,
                            const std::function<bool(const std::string&)>& isTooWide);

}  // namespace hm
