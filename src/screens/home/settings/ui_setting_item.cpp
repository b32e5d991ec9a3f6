#include "screens/home/settings/ui_setting_item.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace hm {

void UISettingItem::Start() {
    if (const auto button = Object().Get<Button>()) button->onClick.Connect(this, &UISettingItem::OnClickSelected);
}

void UISettingItem::SetState(int state) {
    for (int i = 0; i < std::ssize(showObjectList); ++i) showObjectList[i].SetActive(i == state);
}

void UISettingItem::SetStringText(std::string text) {
    if (stringText) stringText->SetText(std::move(text));
}

void UISettingItem::OnClickSelected() {
    Log::Info("On Click Selected {}", Object().Name());
    clickAction.Emit(settingType);
}

}  // namespace hm
