#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/canvas/ui_component.h"

namespace hm {

/// The root of a tree of graphics that is drawn over the picture, parents first and siblings in order. A canvas with
/// none above it covers the screen, and its world units are screen pixels from the bottom left.
class Canvas final : public UiComponent, public Overlay {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;  ///< Within the layer; higher is in front.
    /// For a canvas inside another: its branch takes its own sorting order and escapes the masks above it.
    bool overrideSorting = false;

    bool IsRoot() const;
    /// Whether its branch is drawn by itself, in its own sorting order.
    bool SortsItself() const { return overrideSorting || IsRoot(); }
    Ref<Canvas> Root();
    /// Of a root: screen pixels to one unit.
    float ScaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;
    Sorting OverlaySorting() const override;
    void DrawOverlay(DrawList& list) override;
};

/// Beside a root canvas: scales it with the screen.
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    /// 0 keeps the reference width and 1 the reference height.
    float matchWidthOrHeight = 0;
    /// Scales down further where the reference would not fit whole, as in a window wider than the reference.
    bool expand = false;

    float ScaleFor(Vec2 screenSize) const;
};

}  // namespace hm
