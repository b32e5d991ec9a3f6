/*
 * Turns a click on a row into `clickAction` with the row's type, and shows the objects that belong
 * to the state it is given.
 */
#include "screens/home/settings/ui_setting_item.h"

#include <array>
#include <string_view>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace hm {
namespace {

std::string_view NameOf(SettingItemType type) {
    // Indexed by the enum's number, so both must change together. The empty entry fills number 8,
    // which the enum skips.
    static constexpr std::array<std::string_view, 20> names{
        "Sound",       "Music",         "Rateus",          "Languages", "Vibrate",
        "Tutorial",    "Share",         "AboutUs",         "",          "Privacy",
        "Update",      "TermOfService", "Version",         "GPLogin",   "SwitchCamera",
        "SoundEffect", "HittingSound",  "AdjustmentMusic", "Quality",   "None"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : "";
}

}  // namespace

void UISettingItem::Start() {
    // A row without a button is allowed and simply raises no clicks.
    if (const auto button = Object().Get<Button>()) button->onClick.Connect(this, &UISettingItem::OnClickSelected);
}

void UISettingItem::SetState(int state) {
    // A state outside the list, such as -1, hides every entry.
    for (int i = 0; i < std::ssize(showObjectList); ++i) showObjectList[i].SetActive(i == state);
}

void UISettingItem::SetStringText(std::string text) {
    if (stringText) stringText->SetText(std::move(text));
}

void UISettingItem::OnClickSelected() {
    Log::Info("On Click Selected {}", NameOf(settingType));
    clickAction.Emit(settingType);
}

}  // namespace hm
