#pragma once

#include "engine/ui/canvas/ui_component.h"
#include "engine/ui/events/event_handlers.h"

namespace hm {

/// Base of the controls. It is hit through the graphics on and below its object, and shows a press on all of them
/// without touching their colours or transforms.
class Selectable : public UiComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition {
        None,   ///< For backdrops and whole-screen areas.
        Tint,   ///< Darkens while pressed, and pales while not interactable.
        Press,  ///< The same, and sinks in.
    };

    bool interactable = true;
    Transition transition = Transition::Press;

    /// Live, interactable and in no group that forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return held_ && inside_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnDisable() override;
    void AffectBranch(Branch& branch) override;

private:
    void SetPressState(bool held, bool inside);
    /// 1 while pressed, then falling to 0.
    float PressDepth() const;

    bool held_ = false;
    bool inside_ = false;
    double releasedAt_ = -1;
};

}  // namespace hm
