/*
 * Shows cells as an endless ring that can be dragged, scrolled and slid to an item. page_ is the
 * position counted in cells and runs on past either end, while PlaceCells shows each cell at the
 * lap nearest to it. Input sets state_ and the target, and LateUpdate moves page_ accordingly
 * before placing the cells. Init belongs before ShowList, because a cell's lap is recorded even
 * when there is no callback to tell.
 */
#include "engine/ui/scrolling/carousel.h"

#include "engine/core/time.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"

namespace hm {
namespace {

// Rates, per second, of exponential approaches.
constexpr float frictionRate = 4;
constexpr float velocityTrackingRate = 25;
constexpr float snapUnits = 1;
constexpr Vec2 normalPivot{0, 1};
constexpr Vec2 centredPivot{0.5f, 0};

int Wrapped(int value, int period) {
    // The remainder of a negative value is negative in C++: -1 with period 5 gives -1, then 4.
    return (value % period + period) % period;
}

/// How many periods to add to `index` to bring it nearest to `page`.
int NearestLap(int index, int period, float page) {
    // For index 0, period 5 and page 4 this is floor(0.8 + 0.5) = 1, so cell 0 follows as page 5.
    return static_cast<int>(std::floor((page - static_cast<float>(index)) / static_cast<float>(period) + 0.5f));
}

}  // namespace

void Carousel::Init(CellCallback init, CellCallback click) {
    init_ = std::move(init);
    click_ = std::move(click);
}

void Carousel::ShowList(int count) {
    // Must come before count_ changes, which is used to find the enlarged cell.
    ResizeTarget(false);
    count_ = std::max(count, 0);
    while (static_cast<int>(cells_.size()) < count_) AddCell();
    targetIndex = targetPage_ = Wrapped(targetIndex, ItemCount());
    page_ = static_cast<float>(targetPage_);
    state_ = State::Sliding;

    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        // Surplus cells are hidden and kept for a longer list.
        cells_[i].object->SetActive(i < count_);
        // Without a lap, every shown cell gets its init call again, even where it stays in place.
        cells_[i].lap.reset();
    }
    PlaceCells();
}

void Carousel::SetIndex(int index) {
    if (count_ == 0) return;
    const int item = Wrapped(index, ItemCount());
    // Takes the shorter way round: from page 4 of 5 items, index 0 is page 5, one step ahead
    // instead of four back.
    SlideTo(item + NearestLap(item, ItemCount(), page_) * ItemCount());
}

void Carousel::OnBeginDrag(const PointerEventData&) {
    if (count_ == 0) return;
    ResizeTarget(false);
    state_ = State::Dragged;
    lastPage_ = page_;
    pagesPerSecond_ = 0;
}

void Carousel::OnDrag(const PointerEventData& event) {
    if (state_ != State::Dragged) return;
    // Both points are converted to local space, so the content follows the pointer at any canvas
    // scale; moving it right lowers the page.
    page_ -= (Box().ScreenToLocal(event.position).x - Box().ScreenToLocal(event.position - event.delta).x) / Pitch();
}

void Carousel::OnEndDrag(const PointerEventData&) {
    if (state_ == State::Dragged) state_ = State::Coasting;
}

void Carousel::OnScroll(const PointerEventData& event) {
    const int step = static_cast<int>(glm::sign(event.scrollDelta.x - event.scrollDelta.y));
    // Steps count from the target, not from page_, so quick scrolling adds up.
    if (count_ > 0 && step != 0 && state_ != State::Dragged) SlideTo(targetPage_ + step);
}

void Carousel::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // A frame without time would divide by zero in the drag speed.
    if (count_ == 0 || seconds <= 0) return;
    const bool centring = !mayCentre || mayCentre();
    if (state_ == State::Dragged) {
        const float measured = (page_ - std::exchange(lastPage_, page_)) / seconds;
        // The exponential makes smoothing independent of the frame rate: at 0.02 seconds it goes 1
        // - exp(-0.5), or 39 percent, of the way.
        pagesPerSecond_ = Lerp(pagesPerSecond_, measured, 1 - std::exp(-velocityTrackingRate * seconds));
    } else if (state_ == State::Coasting) {
        page_ += pagesPerSecond_ * seconds;
        pagesPerSecond_ *= std::exp(-frictionRate * seconds);
        // The speed is compared in units per second; until centring is allowed, the ring just goes
        // on slowing down.
        if (centring && std::abs(pagesPerSecond_) * Pitch() < minimumSpeed)
            SlideTo(static_cast<int>(std::lround(page_)));
    } else if (state_ == State::Sliding && centring) {
        Slide(seconds);
    }
    PlaceCells();
}

void Carousel::OnDisable() {
    // After an interrupted drag the ring slides to its last target.
    if (state_ == State::Dragged || state_ == State::Coasting) state_ = State::Sliding;
}

void Carousel::AddCell() {
    const Ref<SceneObject> cell = Instantiate(cellTemplate, content);
    RectTransform::Of(cell).Place(normalPivot, Vec2(0), CellSize());
    cell->GetOrAdd<CanvasGroup>();
    const int position = static_cast<int>(cells_.size()) + 1;
    cell->GetOrAdd<Button>()->onClick.Connect(this, [this, cell, position] {
        if (click_) click_(cell, position);
    });
    cells_.push_back({cell, {}});
}

void Carousel::SlideTo(int page) {
    // The old target has to shrink before targetPage_ moves on, as the cell is found through it.
    ResizeTarget(false);
    targetPage_ = page;
    targetIndex = Wrapped(page, ItemCount());
    state_ = State::Sliding;
}

void Carousel::Slide(float seconds) {
    const auto target = static_cast<float>(targetPage_);
    page_ = Lerp(page_, target, 1 - std::exp(-slideSpeed * seconds));
    // The approach slows down as it nears the target, so the last unit is jumped.
    if (std::abs(page_ - target) * Pitch() > snapUnits) return;
    page_ = target;
    state_ = State::Resting;
    onSlidIn.Emit();
    ResizeTarget(true);
    if (autoCenteredFunc) autoCenteredFunc(cells_[Wrapped(targetPage_, count_)].object, targetIndex + 1);
}

void Carousel::ResizeTarget(bool enlarged) {
    if (count_ == 0) return;
    const Ref<SceneObject> cell = cells_[Wrapped(targetPage_, count_)].object;
    // With its pivot at the bottom centre, the cell grows upwards and evenly to both sides.
    RectTransform::Of(cell).SetPivot(enlarged ? centredPivot : normalPivot);
    cell->SetLocalScale(Vec3(enlarged ? centredScale : 1));
    onCellResized.Emit(cell);
}

void Carousel::PlaceCells() {
    const Vec2 size = CellSize();
    const float centre = Box().LocalRect().Centre().x - content->LocalPosition().x;
    for (int i = 0; i < count_; ++i) {
        const Ref<SceneObject> cell = cells_[i].object;
        const int lap = NearestLap(i, count_, page_);
        // On a ring of 5 this lies within -2.5 to 2.5; the alpha below is 1 up to 2 pages away,
        // 0.5 at 2.25 and 0 at 2.5.
        const float pages = static_cast<float>(i + lap * count_) - page_;
        const Vec2 bottomLeft(centre + pages * Pitch() - size.x / 2, -size.y);
        // Adding the pivot keeps the unscaled cell in the same place whichever pivot it has.
        cell->SetLocalPosition(Vec3(bottomLeft + size * RectTransform::Of(cell).Pivot(), 0));
        // On a short ring the place where a cell changes sides is in view: it fades out and in there.
        cell->Get<CanvasGroup>()->alpha = Clamp01(static_cast<float>(count_) - 2 * std::abs(pages));
        // The init callback runs when a cell jumps to the other end of the ring, and counts cells
        // from 1.
        if (std::exchange(cells_[i].lap, lap) != lap && init_) init_(cell, i + 1);
    }
}

}  // namespace hm
