#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

/// What every interface event carries.
struct BaseEventData {
    Ref<SceneObject> selectedObject;
};

/// An arrow key, pressed while an object is selected.
struct AxisEventData : BaseEventData {
    Vec2 moveVector{0};
};

/// The pointer at the time of an event, in screen pixels from the bottom left.
struct PointerEventData : BaseEventData {
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the previous frame.
    Vec2 pressPosition{0};
    Vec2 scrollDelta{0};   ///< Notches of the wheel; y is positive away from the player.
    Ref<SceneObject> hit;  ///< The frontmost graphic under the pointer.
};

// A component takes an event by implementing its interface. Unless noted, a pointer event goes to the nearest object,
// from the graphic that was hit upwards, that has a live component for it.

/// Entering and leaving are told to the object that is hit and to all its ancestors.
struct IPointerEnterHandler {
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
    virtual ~IPointerEnterHandler() = default;
};

struct IPointerExitHandler {
    virtual void OnPointerExit(const PointerEventData& event) = 0;
    virtual ~IPointerExitHandler() = default;
};

struct IPointerDownHandler {
    virtual void OnPointerDown(const PointerEventData& event) = 0;
    virtual ~IPointerDownHandler() = default;
};

/// Told to the object that took the press: at the release, or when another object begins a drag.
struct IPointerUpHandler {
    virtual void OnPointerUp(const PointerEventData& event) = 0;
    virtual ~IPointerUpHandler() = default;
};

/// A press and a release on one object, unless another object began a drag between them.
struct IPointerClickHandler {
    virtual void OnPointerClick(const PointerEventData& event) = 0;
    virtual ~IPointerClickHandler() = default;
};

struct IDragHandler {
    /// At the press.
    virtual void OnInitializePotentialDrag(const PointerEventData& /*event*/) {}
    /// When the pointer has moved farther than the drag threshold.
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
    virtual ~IDragHandler() = default;
};

struct IScrollHandler {
    virtual void OnScroll(const PointerEventData& event) = 0;
    virtual ~IScrollHandler() = default;
};

/// A press selects such an object; while selected it hears the keyboard.
struct ISelectHandler {
    virtual void OnSelect(const BaseEventData& /*event*/) {}
    virtual void OnDeselect(const BaseEventData& /*event*/) {}
    /// In every frame.
    virtual void OnUpdateSelected(const BaseEventData& /*event*/) {}
    virtual void OnMove(const AxisEventData& /*event*/) {}
    /// The return key.
    virtual void OnSubmit(const BaseEventData& /*event*/) {}
    /// The escape key.
    virtual void OnCancel(const BaseEventData& /*event*/) {}
    virtual ~ISelectHandler() = default;
};

}  // namespace hm
