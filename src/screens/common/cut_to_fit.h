#pragma once

#include <string>

namespace hm {

class Text;

/// Shows the words in the text, wrapped; where they would not fit its rectangle even at its smallest size, they are
/// cut short at a character and end in an ellipsis.
void CutToFit(Text& text, const std::string& words);

}  // namespace hm
