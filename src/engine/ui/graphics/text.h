#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace hm {

/// A label: UTF-8 in visual order, with the tags of `StyledText`. It lets the pointer through unless told otherwise.
class Text final : public Graphic, public ILayoutSource {
public:
    Text() { raycastTarget = false; }

    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;      ///< Breaks lines at the rectangle's width instead of overflowing.
    bool truncate = false;  ///< Drops the lines below the rectangle instead of overflowing.
    bool bestFit = false;   ///< Draws smaller than the font size, down to `minFontSize`, until the text fits.
    int minFontSize = 10;
    Color shadowColor = Colors::clear;
    Vec2 shadowOffset{0, -4};

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const Font& GetFont() const { return font_; }
    void SetFont(Font font);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float factor);
    /// False shows tags as they are written.
    void SetRichText(bool richText);

    /// At the font size: the widest line without wrapping, and the height of the lines at the rectangle's width.
    float PreferredWidth() { return PreferredExtent(0); }
    float PreferredHeight() { return PreferredExtent(1); }
    float PreferredExtent(int axis) override;

    /// The text as it is drawn, from the rectangle's bottom left corner.
    const TextLayout& Layout();
    /// The words without tags and direction marks.
    std::string VisibleText() const { return Styled().Visible(); }

    Rect DrawnRect() override;
    void Draw(Painter& painter) override;

private:
    struct SetResult {
        TextFrame frame;
        int minFontSize;
        TextLayout layout;
    };

    StyledText Styled() const;
    const ShapedText& Shaped();
    TextFrame Frame() const;
    void Reshape();
    void ReportChange();

    std::string text_;
    Font font_;
    int fontSize_ = 36;
    bool bold_ = false;
    bool richText_ = true;
    float lineSpacing_ = 1;
    std::optional<ShapedText> shaped_;
    std::optional<SetResult> set_;
};

}  // namespace hm
