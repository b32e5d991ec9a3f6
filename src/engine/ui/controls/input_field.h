#pragma once

#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/text.h"

namespace hm {

/// One line of text that the player edits. It needs a graphic to be tapped on.
class InputField final : public Selectable, public ISelectHandler {
public:
    InputField() { transition = Transition::None; }

    Ref<Text> textComponent;       ///< Shows as much of the text as fits around the caret, from the left.
    Ref<SceneObject> placeholder;  ///< Optional; active while the text is empty.
    size_t characterLimit = 200;
    Signal<const std::string&> onValueChanged;
    /// The field has lost the keyboard: by return, by escape or by a tap elsewhere.
    Signal<const std::string&> onEndEdit;

    std::string GetText() const;
    void SetText(std::string_view text);

    bool IsFocused() const { return focused_; }
    /// Gives the field the keyboard; if it is not live, as soon as it is.
    void ActivateInputField();
    void DeactivateInputField();

    void OnEnable() override;
    void OnDisable() override;
    void OnSelect(const BaseEventData& event) override;
    void OnDeselect(const BaseEventData& event) override;
    void OnUpdateSelected(const BaseEventData& event) override;
    void OnSubmit(const BaseEventData& /*event*/) override { DeactivateInputField(); }
    void OnCancel(const BaseEventData& /*event*/) override { DeactivateInputField(); }

private:
    void Edit(std::u32string characters, size_t caret);
    void ShowText();
    void ShowCaret(float x);
    std::string Shown(size_t begin, size_t end) const;
    float WidthOf(size_t begin, size_t end) const;

    std::u32string characters_;
    size_t caret_ = 0;
    size_t firstShown_ = 0;
    bool focused_ = false;
    bool wantsFocus_ = false;
    double editedAt_ = 0;
    Ref<SceneObject> caretObject_;
};

}  // namespace hm
