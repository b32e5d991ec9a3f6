/*
 * Fills the cells of the car and colour carousels: each subclass picks its item by index, works
 * out the lock and the frame, and hands them to Show. Both take the index modulo the number of
 * items, so neither list may be empty.
 */
#include "screens/play/switcher/switcher_cells.h"

#include "content/sprites/sprite_manager.h"
#include "engine/ui/graphics/image.h"
#include "screens/home/garage/car_rules.h"
#include "screens/home/garage/color_data.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/play/switcher/car_switcher.h"

namespace hm {

void SwitcherCell::Show(int index, std::string_view sprite, bool locked, bool inUse) {
    tempIndex_ = index;
    Object().SetName(fmt::format("cell_{}", sprite));
    picture->sprite = SpriteManager::GetSprite(sprite);
    LockGo->SetActive(locked);
    SelectFrameGo->SetActive(inUse);
}

void UICarInGameWait::RefreshSelf(int index) {
    const auto showroom = DisplayCarManager::Instance();
    const CarData& car = *showroom->carDatas.at(index % showroom->carDatas.size());
    // The index is kept unwrapped: with 5 cars, index 7 shows car 2 while tempIndex() stays 7.
    Show(index, car.Model, !IsAvailable(car), car.CarId == showroom->currentSelectCarId());
}

void UIColorInGameWait::RefreshSelf(int index) {
    const ColorData& colors = PreviewedColors();
    const int i = index % colors.Count();
    // The wrapped index is stored, because RefreshSelectFrame passes tempIndex() to IdAt without a
    // modulo.
    Show(i, colors.Color[i], !colors.IsUnlocked(i), colors.IdAt(i) == colors.ChosenId());
}

void UIColorInGameWait::RefreshSelectFrame() {
    const ColorData& colors = PreviewedColors();
    SelectFrameGo->SetActive(colors.IdAt(tempIndex()) == colors.ChosenId());
}

}  // namespace hm
