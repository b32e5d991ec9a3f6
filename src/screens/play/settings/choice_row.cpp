/*
 * Passes a clicked button's index to the handler without moving the mark, so the handler must call
 * Mark to show the choice, with the other labels at half opacity.
 */
#include "screens/play/settings/choice_row.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace hm {

void ChoiceRow::Mark(int index) const {
    for (int i = 0; i < std::ssize(choices); ++i) {
        choices[i].mark->SetActive(i == index);
        choices[i].label->color.a = i == index ? 1 : 0.5f;
    }
}

void ChoiceRow::Connect(const Ref<const Tracked>& owner, const std::function<void(int)>& onChosen) const {
    for (int i = 0; i < std::ssize(choices); ++i)
        choices[i].button->onClick.Connect(owner, [onChosen, i] { onChosen(i); });
}

}  // namespace hm
