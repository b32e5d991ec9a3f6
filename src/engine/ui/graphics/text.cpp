/*
 * Keeps a label's text in two cached stages, shaping and layout, and draws the result. Setters
 * that affect the glyphs drop both stages through Reshape. Size and line spacing just report the
 * change, because Layout compares the frame it was made for with the present one, which also
 * catches a resized rectangle or a changed public field.
 */
#include "engine/ui/graphics/text.h"

#include "engine/core/application.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/layout/layout_controller.h"

namespace hm {
namespace {

template <class T>
bool Change(T& field, T value) {
    // Setting an equal value costs neither shaping nor a layout pass.
    if (field == value) return false;
    field = std::move(value);
    return true;
}

}  // namespace

void Text::SetText(std::string text) {
    if (Change(text_, std::move(text))) Reshape();
}

void Text::SetFont(Font font) {
    if (Change(font_, std::move(font))) Reshape();
}

void Text::SetFontSize(int size) {
    if (Change(fontSize_, std::max(size, 1))) ReportChange();
}

void Text::SetBold(bool bold) {
    if (Change(bold_, bold)) Reshape();
}

void Text::SetLineSpacing(float factor) {
    if (Change(lineSpacing_, factor)) ReportChange();
}

void Text::SetRichText(bool richText) {
    if (Change(richText_, richText)) Reshape();
}

float Text::PreferredExtent(int axis) {
    TextFrame frame = Frame();
    // The preferred width must not depend on the width the rectangle has now.
    if (axis == 0) frame.wrap = false;
    return MeasureText(Shaped(), frame)[axis];
}

const TextLayout& Text::Layout() {
    const TextFrame frame = Frame();
    // The clamp needs fontSize_ to be at least 1, which SetFontSize ensures.
    const int minSize = bestFit ? std::clamp(minFontSize, 1, fontSize_) : fontSize_;
    if (!set_ || set_->frame != frame || set_->minFontSize != minSize) {
        TextFrame fitted = frame;
        if (minSize < fontSize_) fitted.fontSize = static_cast<float>(BestFitSize(Shaped(), frame, minSize));
        // Stored with the requested frame, not the fitted one, or the comparison would fail on
        // every call after a shrink.
        set_ = {frame, minSize, LayOutText(Shaped(), fitted)};
    }
    return set_->layout;
}

Rect Text::DrawnRect() {
    const Rect box = Box().LocalRect();
    const Vec2 size = Layout().size;
    const Vec2 corner = box.min + (box.Size() - size) * AnchorPoint(alignment);
    return {corner, corner + size};
}

void Text::Draw(Painter& painter) {
    const Vec2 origin = Box().LocalRect().min;
    // The shadow goes first so that the text covers it.
    if (shadowColor.a > 0) painter.AddText(Layout(), origin + shadowOffset, shadowColor);
    painter.AddText(Layout(), origin);
}

StyledText Text::Styled() const {
    return richText_ ? StyledText::Parse(text_) : StyledText::Literal(text_);
}

const ShapedText& Text::Shaped() {
    if (!shaped_) shaped_ = ShapeText(Styled(), font_, bold_);
    return *shaped_;
}

TextFrame Text::Frame() const {
    return {Box().Size(), static_cast<float>(fontSize_), lineSpacing_, alignment, wrap, truncate};
}

void Text::Reshape() {
    shaped_.reset();
    // The frame does not include text, font or boldness, so Layout could not notice this change by
    // itself.
    set_.reset();
    ReportChange();
}

void Text::ReportChange() {
    if (IsLive()) Global<LayoutSystem>().Invalidate();
    onGeometryChanged.Emit();
}

}  // namespace hm
