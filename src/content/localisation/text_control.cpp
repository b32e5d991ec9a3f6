#include "content/localisation/text_control.h"

#include "content/localisation/language_manager.h"
#include "engine/core/application.h"
#include "engine/ui/layout/layout_controller.h"

namespace hm {

void TextControl::Validate() {
    LanguageManager::ValidateText(*uiText_);
}

void TextControl::SettleBox() {
    Global<LayoutSystem>().Rebuild();
}

Vec2 TextControl::BoxSize() const {
    // A rectangle that was fitted to its text must not seem too small through rounding.
    constexpr float slackUnits = 0.02f;
    return uiText_->Box().Size() + slackUnits;
}

bool TextMeshControl::IsTextOutOfBounds() const {
    const Rect rect = textMesh_->LocalRect();
    return rect.max.x > bounds_.max.x || rect.min.x < bounds_.min.x;
}

void TextMeshControl::Validate() {
    LanguageManager::ValidateText(*textMesh_);
}

}  // namespace hm
