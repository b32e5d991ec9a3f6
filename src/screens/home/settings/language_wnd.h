#pragma once

#include "framework/boards/window.h"

namespace hm {

class Text;

/// The button of one language.
class UILanguageItem final : public Component {
public:
    Ref<Text> languageText;
    Ref<SceneObject> selectedTag;
    /// Raised with `Data`.
    Signal<const std::string&> OnClickAction;

    /// What the language calls itself.
    const std::string& Data() const { return data_; }
    void SetData(std::string nativeName);
    void SetSelected(bool selected);

    void Start() override;

private:
    std::string data_;
};

/// Lets the player pick the language.
class LanguageWnd final : public Window<LanguageWnd> {
public:
    /// Its children are the buttons, in the order of the language table.
    Ref<SceneObject> buttonsParent;

    WndName Name() const override { return WndName::languages; }

    void ButtonsChangeLanguage(const std::string& nativeName);

private:
    bool OnInit() override;
    void OnShow() override { UpdateBoard(); }
    void UpdateBoard();

    std::vector<Ref<UILanguageItem>> languageItems_;
};

}  // namespace hm
