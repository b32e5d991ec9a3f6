/*
 * Wraps the controls of the theme kit in one shared text size and lays them out. Rows moves a
 * cursor down its parent, and Part gives the place of one share within a row.
 */
#include "scenes/tools/tool_kit.h"

namespace hm::ToolKit {
namespace {

constexpr float gap = 14;
constexpr float captionWidth = 290;

}  // namespace

Ref<Button> Push(Node parent, std::string name, const At& at, std::string caption, ButtonLook look) {
    const auto button = Kit::Pill(parent, std::move(name), at, look, "");
    // The pill is made without a caption, and its own "Text" child is then filled, resized and
    // given narrow margins.
    const auto text = button->Object().Find("Text")->Get<Text>();
    text->SetText(std::move(caption));
    text->SetFontSize(words.size);
    Kit::Place(text, At::Fill(14, 4, 14, 4));
    return button;
}

Ref<Toggle> Switch(Node parent, std::string name, const At& at, std::string caption, bool on) {
    const Node face = Kit::Panel(parent, std::move(name), at);
    const auto toggle = face->Add<Toggle>();
    toggle->checkmark = Kit::Outline(face, "checkmark", At::Fill(), Theme::cyan)->Object();
    // The ring is assigned before the state is set, so the toggle already has it, and building a
    // switch notifies nobody.
    toggle->SetIsOnWithoutNotify(on);
    Kit::Value(face, "Text", At::Fill(14, 4, 14, 4), std::move(caption), words);
    return toggle;
}

Ref<InputField> Field(Node parent, std::string name, const At& at, std::string hint) {
    const auto field = Kit::TextField(parent, std::move(name), at, "");
    field->textComponent->SetFontSize(words.size);
    field->placeholder =
        Kit::Value(field, "placeholder", At::Fill(40, 6, 40, 6), std::move(hint), Texts::caption.Left())->Object();
    return field;
}

// The cursor moves past the row and its gap: after a row of 76 at 0 the next starts at 90.
// Bottom() therefore includes the gap below the last row.
Node Rows::Next(std::string name, float height) {
    const Node row = Kit::Box(parent_, std::move(name), At::TopBand(top_, height, Theme::margin));
    top_ += height + gap;
    return row;
}

Node Rows::Captioned(std::string name, std::string caption) {
    const Node row = Next(name + "Row");
    Kit::Value(row, "caption", At::Left(0, {captionWidth - gap, 60}), std::move(caption), Texts::caption.Left());
    return Kit::Box(row, std::move(name), At::Fill(captionWidth, 0, 0, 0));
}

// Part(1, 4) spans the anchors 0.25 to 0.5 and is 14 narrower than that share, which keeps
// neighbours apart. The count must not be zero.
At Part(int index, int count) {
    const float share = 1.0f / static_cast<float>(count);
    const float from = static_cast<float>(index) * share;
    return {.anchorMin = {from, 0}, .anchorMax = {from + share, 1}, .sizeDelta = {-gap, 0}};
}

}  // namespace hm::ToolKit
