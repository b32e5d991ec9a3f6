/*
 * Pairs the board's buttons with the language table by position and marks the language in use. A
 * click travels from `UILanguageItem` through `OnClickAction` to `ButtonsChangeLanguage`, which
 * switches the language. The marks are redrawn by the language signal and whenever the board is
 * shown.
 */
#include "screens/home/settings/language_wnd.h"

#include "content/audio/sound_manager.h"
#include "content/localisation/language_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/flow/game_manager.h"
#include "screens/home/settings/aboutus_wnd.h"

namespace hm {

void UILanguageItem::Start() {
    Object().Get<Button>()->onClick.Connect(this, [this] { OnClickAction.Emit(data_); });
}

void UILanguageItem::SetData(std::string nativeName) {
    data_ = std::move(nativeName);
    // An empty name is stored, but the button keeps its old caption.
    if (!data_.empty()) languageText->SetText(LanguageManager::ValidateText(data_));
}

void UILanguageItem::SetSelected(bool selected) {
    if (!selectedTag) return Log::Error("[LanguageItem] SelectedTag  Null");
    selectedTag->SetActive(selected);
}

bool LanguageWnd::OnInit() {
    LanguageManager::LanguageChanged().Connect(this, [this](const std::string& language) {
        Log::Info("Current Language Is {}", language);
        UpdateBoard();
    });
    for (const auto& button : buttonsParent->Children()) {
        // The number of items so far is also the next table index. Once the table is used up, the
        // remaining buttons are hidden.
        if (languageItems_.size() == LanguageManager::languageNativeNames.size()) {
            button->SetActive(false);
            continue;
        }
        const auto item = button->Get<UILanguageItem>();
        item->SetData(LanguageManager::languageNativeNames[languageItems_.size()]);
        item->OnClickAction.Connect(this, &LanguageWnd::ButtonsChangeLanguage);
        languageItems_.push_back(item);
    }
    return true;
}

void LanguageWnd::UpdateBoard() {
    const int current = LanguageManager::GetLangIndex(LanguageManager::usedLanguage());
    // If the current index matches no button, all the marks go out.
    for (int i = 0; i < std::ssize(languageItems_); ++i) languageItems_[i]->SetSelected(i == current);
}

void LanguageWnd::ButtonsChangeLanguage(const std::string& nativeName) {
    // An index outside the table throws here, before the language has changed.
    const char* language = LanguageManager::languageNames.at(LanguageManager::GetNativeLangIndex(nativeName));
    SoundManager::Instance()->Play(SoundManager::Sound::buttonDown);
    LanguageManager::UseLanguage(language);
    Log::Info("Translator.UseLanguage {}", language);
    // Must follow `UseLanguage`, because the version text is looked up in the language then in
    // use.
    AboutusWnd::Instance()->RefreshVersion();
    GameManager::Instance()->OnClickOpenSetting();
}

}  // namespace hm
