/*
 * Defines a settings row and the types that tell rows apart; the owning board listens to
 * `clickAction` and sets the row's state and text.
 */
#pragma once

#include "engine/core/signal.h"
#include "framework/widgets/ui_object_list.h"

namespace hm {

class Text;

enum class SettingItemType {
    Sound = 0,
    Music,
    Rateus,
    Languages,
    Vibrate,
    Tutorial,
    Share,
    AboutUs,
    // Numbered by hand to leave 8 unused; the name table in the source file relies on this gap.
    Privacy = 9,
    Update,
    TermOfService,
    Version,
    GPLogin,
    SwitchCamera,
    SoundEffect,
    HittingSound,
    AdjustmentMusic,
    Quality,
    None,
};

/// One row of the settings board.
class UISettingItem final : public Component {
public:
    // A row left at `None` still raises its click, but the settings board does nothing with it.
    SettingItemType settingType = SettingItemType::None;
    std::vector<UIObjectList> showObjectList;  ///< What each state shows.
    Ref<Text> stringText;                      ///< Optional.
    Signal<SettingItemType> clickAction;

    void SetState(int state);
    void SetActivate(bool active) { Object().SetActive(active); }
    void SetStringText(std::string text);
    void OnClickSelected();

    void Start() override;
};

}  // namespace hm
