/*
 * Edits one line of text held as decoded characters, so the caret and the limit count characters
 * and not bytes. While the field is focused, `OnUpdateSelected` applies typing and keys to a copy
 * and hands it to `Edit`, which stores it, redraws through `ShowText` and then reports a change.
 * `ShowText` picks the stretch of text that fits and holds the caret. Focus comes and goes with
 * the event system's selection.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/unicode.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"

namespace hm {
namespace {

constexpr float caretWidth = 3;
// One full blink: shown for the first half, hidden for the second.
constexpr double blinkSeconds = 1;

std::u32string OneLine(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    // Drops line breaks and tabs along with the other control characters.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    return characters;
}

}  // namespace

std::string InputField::GetText() const {
    return Unicode::Encode(characters_);
}

void InputField::SetText(std::string_view text) {
    // `Edit` clamps this caret to the end of the text.
    Edit(OneLine(text).substr(0, characterLimit), std::u32string::npos);
}

void InputField::ActivateInputField() {
    // A field that is not live keeps the wish, and `OnEnable` carries it out.
    wantsFocus_ = !IsLive();
    if (IsLive()) Global<EventSystem>().SetSelected(Object());
}

void InputField::DeactivateInputField() {
    wantsFocus_ = false;
    EventSystem& events = Global<EventSystem>();
    // Leaves the selection alone when it belongs to another object.
    if (events.Selected().Get() == &Object()) events.SetSelected(nullptr);
}

void InputField::OnEnable() {
    if (wantsFocus_) ActivateInputField();
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Cleared before the selection is given up, so that an `OnDeselect` from there on returns
    // early without `onEndEdit`.
    focused_ = false;
    DeactivateInputField();
}

void InputField::OnSelect(const BaseEventData&) {
    focused_ = IsInteractable();
    // The text stays the same, so no change is reported; the caret goes to the end and its blink
    // restarts.
    Edit(characters_, characters_.size());
}

void InputField::OnDeselect(const BaseEventData&) {
    if (!std::exchange(focused_, false)) return;
    ShowText();
    onEndEdit.Emit(GetText());
}

void InputField::OnUpdateSelected(const BaseEventData&) {
    if (!focused_) return;
    const Input& input = Global<Input>();
    std::u32string characters = characters_;
    // The `min` keeps the unsigned subtraction from wrapping: 7 characters under a limit of 5
    // leave room 0.
    const size_t room = characterLimit - std::min(characterLimit, characters.size());
    const std::u32string typed = OneLine(input.TypedText()).substr(0, room);
    characters.insert(caret_, typed);
    size_t caret = caret_ + typed.size();

    if (input.KeyWentDown(Key::Backspace) && caret > 0) characters.erase(--caret, 1);
    // With the caret at the end this erases nothing.
    if (input.KeyWentDown(Key::Delete)) characters.erase(caret, 1);
    if (input.KeyWentDown(Key::Left) && caret > 0) --caret;
    if (input.KeyWentDown(Key::Right) && caret < characters.size()) ++caret;
    if (input.KeyWentDown(Key::Home)) caret = 0;
    if (input.KeyWentDown(Key::End)) caret = characters.size();

    // Skipped when nothing differs, as `Edit` would restart the blink and hide no caret while the
    // field is idle.
    if (caret != caret_ || characters != characters_) Edit(std::move(characters), caret);
    if (caretObject_)
        caretObject_->Get<Image>()->SetEnabled(std::fmod(Time::Real() - editedAt_, blinkSeconds) < blinkSeconds / 2);
}

void InputField::Edit(std::u32string characters, size_t caret) {
    const bool changed = characters != characters_;
    characters_ = std::move(characters);
    caret_ = std::min(caret, characters_.size());
    editedAt_ = Time::Real();
    ShowText();
    if (changed) onValueChanged.Emit(GetText());
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetActive(characters_.empty());
    if (!textComponent) return;

    const float room = textComponent->Box().Size().x - caretWidth;
    size_t end = characters_.size();
    // The window first moves back to the caret, then left while everything up to the end fits,
    // then right until the caret fits; last, the end is cut, though not before the caret. With
    // room for 5 equal characters out of 8, a caret at 8 shows 3 to 8, and Home then shows 0 to 5.
    firstShown_ = std::min(firstShown_, caret_);
    while (firstShown_ > 0 && WidthOf(firstShown_ - 1, end) <= room) --firstShown_;
    while (firstShown_ < caret_ && WidthOf(firstShown_, caret_) > room) ++firstShown_;
    while (end > caret_ && WidthOf(firstShown_, end) > room) --end;

    textComponent->alignment = TextAnchor::MiddleLeft;
    textComponent->wrap = textComponent->bestFit = false;
    textComponent->SetRichText(false);
    textComponent->SetText(Shown(firstShown_, end));
    ShowCaret(WidthOf(firstShown_, caret_));
}

void InputField::ShowCaret(float x) {
    if (!caretObject_) {
        // The caret object is made only once the field has had focus.
        if (!focused_) return;
        caretObject_ = textComponent->Object().CreateChild("caret");
        const Ref<Image> image = caretObject_->Add<Image>();
        image->color = textComponent->color;
        image->raycastTarget = false;
    }
    RectTransform::Of(caretObject_).Place({0, 0.5f}, {x, 0}, Vec2(caretWidth, textComponent->FontSize()));
    caretObject_->Get<Image>()->SetEnabled(focused_);
}

std::string InputField::Shown(size_t begin, size_t end) const {
    // Encodes only the visible stretch, with tags kept literal so that typed markup shows as text.
    return Unicode::ToVisualOrder(Unicode::Encode(characters_.substr(begin, end - begin)), Unicode::Tags::Literal);
}

float InputField::WidthOf(size_t begin, size_t end) const {
    // Measures the same string that `ShowText` displays, so the caret lines up with it.
    const ShapedText shaped =
        ShapeText(StyledText::Literal(Shown(begin, end)), textComponent->GetFont(), textComponent->Bold());
    return MeasureText(shaped, {.fontSize = static_cast<float>(textComponent->FontSize())}).x;
}

}  // namespace hm
