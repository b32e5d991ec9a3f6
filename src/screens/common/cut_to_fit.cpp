#include "screens/common/cut_to_fit.h"

#include <vector>

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/text.h"

namespace hm {
namespace {

/// The first `end` bytes without the blanks at their end, and an ellipsis.
std::string CutAt(const std::string& words, std::size_t end) {
    std::string cut = words.substr(0, end);
    cut.erase(cut.find_last_not_of(' ') + 1);
    return cut + "\u2026";
}

}  // namespace

void CutToFit(Text& text, const std::string& words) {
    const int size = text.FontSize();
    const float height = RectTransform::Of(text.Object()).Size().y;
    text.SetFontSize(text.minFontSize);
    const auto fits = [&](std::string shown) {
        text.SetText(std::move(shown));
        return text.PreferredHeight() <= height;
    };

    if (!fits(words)) {
        std::vector<std::size_t> ends;  // Where each character ends, so that no cut splits one.
        for (std::size_t i = 1; i < words.size(); ++i)
            if ((static_cast<unsigned char>(words[i]) & 0xC0) != 0x80) ends.push_back(i);
        // The most characters that fit with the ellipsis.
        std::size_t low = 0;
        std::size_t high = ends.size();
        while (low < high) {
            const std::size_t middle = (low + high + 1) / 2;
            if (fits(CutAt(words, ends[middle - 1])))
                low = middle;
            else
                high = middle - 1;
        }
        text.SetText(CutAt(words, low == 0 ? 0 : ends[low - 1]));
    }
    text.SetFontSize(size);
}

}  // namespace hm
