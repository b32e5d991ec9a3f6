/*
 * Fills in level headings, shows a number of crowns and measures texts for the song lists.
 */
#include "screens/home/lists/list_widgets.h"

#include <algorithm>
#include <variant>

#include "data/songs/song_level_data.h"
#include "engine/ui/graphics/text.h"

namespace hm {

void UISongLevel::OnUpdate() {
    if (const auto* heading = std::get_if<SongLevel>(&m_data)) lvText->SetText(fmt::format("LV.{}", heading->level));
}

void UICrownList::Awake() {
    if (std::ranges::any_of(crownObjects, [](const auto& crown) { return !crown; }))
        Log::Error("Crown List Object == Null {}", Object().Name());
}

void UICrownList::SetNum(int num) const {
    // With `num` at 2, crowns 0 and 1 show and later ones hide; zero hides the whole row. Empty
    // slots, which `Awake` logs, are skipped.
    for (int i = 0; i < std::ssize(crownObjects); ++i) {
        if (crownObjects[i]) crownObjects[i]->SetActive(i < num);
    }
}

Vec2 TextGetSize::GetSize() const {
    const auto text = Object().Get<Text>();
    return text ? Vec2(text->PreferredWidth(), std::min(text->PreferredHeight(), text->Box().Size().y)) : Vec2(0);
}

}  // namespace hm
