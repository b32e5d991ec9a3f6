#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

class Button;

/// Owns the super-setting panel, which holds the command panel and the button that clears all data.
class test final : public Component, public SceneInstance<test> {
public:
    Ref<SceneObject> superSetting;
    Ref<Button> celaralladata;
    std::string key;  ///< For `testLanguageKey`.

    void showSuperSettingPanel();
    /// Looks the key up, for the sake of a breakpoint or a profile.
    void testLanguageKey() const;

    void Awake() override { BecomeInstance(); }
    void Start() override;
};

}  // namespace hm
