/*
 * Breaks a text greedily: pieces, either words or short runs of characters, join the current line
 * until the caller's test finds it too wide. Right-to-left text is broken in reading order, while
 * the test sees each candidate line as it will be drawn.
 */
#include "content/localisation/label_lines.h"

#include <vector>

#include "engine/format/strings.h"
#include "engine/text/unicode.h"

namespace hm {
namespace {

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// A style tag and a number each stay in one piece, and a combining mark with its letter.
std::vector<std::string> Characters(const std::string& text) {
    const std::u32string characters = Unicode::Decode(text);
    std::vector<std::string> pieces;
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        // A '<' without a closing '>' counts as an ordinary character. So "<b>42" gives the pieces
        // "<b>" and "42", while "3.5" gives three, because only the digits 0 to 9 hold together.
        const size_t close = characters[begin] == U'<' ? characters.find(U'>', begin) : std::u32string::npos;
        end = (close == std::u32string::npos ? begin : close) + 1;
        while (end < characters.size() && IsDigit(characters[begin]) && IsDigit(characters[end])) ++end;
        while (end < characters.size() && Unicode::IsCombining(characters[end])) ++end;
        pieces.push_back(Unicode::Encode(characters.substr(begin, end - begin)));
    }
    return pieces;
}

}  // namespace

std::string WrapLabel(const std::string& text, bool betweenCharacters,
                      const std::function<bool(const std::string&)>& isTooWide) {
    std::string finished;
    std::string line;
    for (const std::string& piece : betweenCharacters ? Characters(text) : SplitNonEmpty(text, " ")) {
        std::string longer = line + (betweenCharacters || line.empty() ? "" : " ") + piece;
        // An empty line is never closed, so a piece that is too wide alone is still placed and no
        // blank line appears before it.
        if (!line.empty() && isTooWide(longer)) {
            finished += line + "\n";
            longer = piece;
        }
        line = std::move(longer);
    }
    return finished + line;
}

std::string WrapRightToLeft(const std::string& text, bool betweenCharacters,
                            const std::function<bool(const std::string&)>& isTooWide) {
    // The lines keep their order, and the mark makes each of them read from the right.
    const auto visual = [](const std::string& lines) {
        return Unicode::ToVisualOrder(Unicode::Encode({&Unicode::rightToLeftMark, 1}).append(lines));
    };
    return visual(WrapLabel(text, betweenCharacters, [&](const std::string& line) { return isTooWide(visual(line)); }));
}

}  // namespace hm
