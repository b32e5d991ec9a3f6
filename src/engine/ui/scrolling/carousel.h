#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/canvas/ui_component.h"
#include "engine/ui/events/event_handlers.h"

namespace hm {

/// An endless horizontal ring of cells that follows the drag and the wheel and comes to rest with one cell, enlarged,
/// at its centre. Give its object a `Graphic` so that the gaps can be dragged.
class Carousel final : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    /// Takes a cell and its position in the list, counted from 1.
    using CellCallback = std::function<void(const Ref<SceneObject>& cell, int position)>;

    static constexpr float centredScale = 1.28f;

    /// A child of this object and the parent of the cells, whose tops are at its origin. Its x does not matter.
    Ref<SceneObject> content;
    /// Kept inactive, outside the content; its rectangle gives the cells' size. Each copy gets a `Button`.
    Ref<SceneObject> cellTemplate;
    float spacing = 60;
    float slideSpeed = 12;     ///< The rate, per second, at which the way to the target shrinks.
    float minimumSpeed = 500;  ///< Units a second; below it the ring stops coasting and picks its target.
    int copies = 2;            ///< How many times the items stand in the list.

    /// While this gives false the ring does not centre itself; it always does when unset.
    std::function<bool()> mayCentre;
    /// The ring has come to rest on this cell; the position is `targetIndex` + 1.
    CellCallback autoCenteredFunc;
    /// The ring has reached its target, which is enlarged next.
    Signal<> onSlidIn;
    /// This cell has been enlarged or set back to its normal size.
    Signal<const Ref<SceneObject>&> onCellResized;

    /// The item that is at the centre or on its way there, counted from 0 and below the number of items.
    int targetIndex = 0;

    /// `init` fills a cell when it is laid out and whenever it comes round again.
    void Init(CellCallback init, CellCallback click);
    /// Lays out that many cells, keeping the ones it has.
    void ShowList(int count);
    /// Makes that item, modulo the number of items, the target, and slides to its nearest copy.
    void SetIndex(int index);

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    enum class State { Dragged, Coasting, Sliding, Resting };

    struct Cell {
        Ref<SceneObject> object;
        std::optional<int> lap;  ///< How often it had come round when it was last filled.
    };

    int ItemCount() const { return std::max(1, count_ / std::max(1, copies)); }
    Vec2 CellSize() const { return RectTransform::Of(cellTemplate).Size(); }
    float Pitch() const { return CellSize().x + spacing; }
    void AddCell();
    void SlideTo(int page);
    void Slide(float seconds);
    void ResizeTarget(bool enlarged);
    void PlaceCells();

    CellCallback init_;
    CellCallback click_;
    std::vector<Cell> cells_;
    int count_ = 0;
    State state_ = State::Sliding;
    // A page is a place on the unrolled ring: page p shows cell p modulo the count.
    float page_ = 0;
    float lastPage_ = 0;
    float pagesPerSecond_ = 0;
    int targetPage_ = 0;
};

}  // namespace hm
