#include "content/localisation/label_lines.h"

#include <algorithm>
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
        const size_t close = characters[begin] == U'<' ? characters.find(U'>', begin) : std::u32string::npos;
        end = (close == std::u32string::npos ? begin : close) + 1;
        while (end < characters.size() && IsDigit(characters[begin]) && IsDigit(characters[end])) ++end;
        while (end < characters.size() && Unicode::IsCombining(characters[end])) ++end;
        pieces.push_back(Unicode::Encode(characters.substr(begin, end - begin)));
    }
    return pieces;
}

/// Blanks are left out, since wrapping drops some of them.
size_t InkLength(const std::string& text) {
    return text.size() - static_cast<size_t>(std::ranges::count(text, ' '));
}

}  // namespace

std::string WrapLabel(const std::string& text, bool betweenCharacters,
                      const std::function<bool(const std::string&)>& isTooWide) {
    std::string finished;
    std::string line;
    for (const std::string& piece : betweenCharacters ? Characters(text) : SplitNonEmpty(text, " ")) {
        std::string longer = line + (betweenCharacters || line.empty() ? "" : " ") + piece;
        if (!line.empty() && isTooWide(longer)) {
            finished += line + "\n";
            longer = piece;
        }
        line = std::move(longer);
    }
    return finished + line;
}

std::string RestackRightToLeft(const std::string& wrapped, const std::string& unwrapped) {
    std::vector<std::string> lines = Split(wrapped, '\n');
    auto first = lines.begin();
    for (const std::string& paragraph : Split(unwrapped, '\n')) {
        auto end = first;
        for (size_t length = 0; end != lines.end() && (end == first || length < InkLength(paragraph)); ++end)
            length += InkLength(*end);
        std::reverse(std::exchange(first, end), end);
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace hm
