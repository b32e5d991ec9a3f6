#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/event_handlers.h"

namespace hm {

class Text;

/// A button that can be dragged out of the way, and that steps through the languages.
class DebugLanguage final : public Component, public IDragHandler {
public:
    Ref<SceneObject> switchObject;
    Ref<Text> showText;

    /// Activates the button, if a loaded scene has one, whatever the argument.
    static void Show(bool show);

    void OnClickSwitch();
    void FreshData();

    void Awake() override;
    void OnEnable() override;
    void OnDrag(const PointerEventData& event) override;

private:
    std::size_t useIndex_ = 0;
};

}  // namespace hm
