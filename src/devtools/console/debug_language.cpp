/*
 * Drives a button that steps through the supported languages, shows the one in use and can be
 * dragged around the screen. OnEnable lines the index up with the current language, and each click
 * moves on from there.
 */
#include "devtools/console/debug_language.h"

#include "content/localisation/language_manager.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphics/text.h"
#include "framework/animation/gui_rect_anim.h"
#include "framework/messages/event_trigger_listener.h"

namespace hm {

void DebugLanguage::Show(bool /*show*/) {
    for (const auto& scene : Global<SceneManager>().Loaded()) {
        // Inactive objects are searched too, since the button may be switched off. Only the first
        // one found is activated.
        if (const auto button = scene->Top().GetInChildren<DebugLanguage>(Inactive::Include)) {
            return button->Object().SetActive(true);
        }
    }
}

void DebugLanguage::Awake() {
    EventTriggerListener::Get(switchObject)->onPointerClick = [self = Ref<DebugLanguage>(this)](auto&) {
        self->OnClickSwitch();
    };
}

void DebugLanguage::OnEnable() {
    FreshData();
    const auto languages = LanguageManager::SupportLanguages();
    for (std::size_t index = 0; index < languages.size(); ++index) {
        // If the language in use is not in the list, the index keeps its value.
        if (languages[index] == LanguageManager::usedLanguage()) useIndex_ = index;
    }
}

void DebugLanguage::OnClickSwitch() {
    const auto languages = LanguageManager::SupportLanguages();
    if (languages.empty()) return;
    // The index goes up before use and the remainder wraps it: with three languages, 2 becomes 3
    // and selects entry 0.
    const std::string& language = languages[++useIndex_ % languages.size()];
    Log::Info("Debug Use Language Is {}", language);
    LanguageManager::UseLanguage(language);
    FreshData();
}

void DebugLanguage::FreshData() {
    showText->SetText(LanguageManager::usedLanguage());
}

void DebugLanguage::OnDrag(const PointerEventData& event) {
    // The world units of a canvas are screen pixels, so this holds at any scale of the interface.
    Object().SetPosition(Vec3(event.position, 0));
    // Has to follow SetPosition, because it reads the local position that results from it.
    if (const auto slide = Object().Get<GuiRectAnim>()) slide->SetShowPosition(Object().LocalPosition());
    Log::Info("({}, {})", event.position.x, event.position.y);
}

}  // namespace hm
