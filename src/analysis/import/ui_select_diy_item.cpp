/*
 * Holds one row of the song picker: it shows a file's name, reports clicks with itself as the
 * argument, and answers searches, asking the disk anew for each name that matches.
 */
#include "analysis/import/ui_select_diy_item.h"

#include <filesystem>

#include "engine/format/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/text/unicode.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace hm {

void UISelectDIYItem::Init(std::string name, std::string path, std::function<void(UISelectDIYItem&)> onClick) {
    soundName = std::move(name);
    soundPath = std::move(path);
    title->SetText(Unicode::ToVisualOrder(soundName, Unicode::Tags::Literal));
    // A row that is initialised again would otherwise also run its earlier handler on a click.
    itemBtn->onClick.DisconnectAll();
    itemBtn->onClick.Connect(this, [this, onClick = std::move(onClick)] { onClick(*this); });
}

void UISelectDIYItem::SelectItem(bool selected) {
    isSelcted = selected;
    selectedFalg->Object().SetActive(selected);
}

bool UISelectDIYItem::IsVaild() const {
    // With an error code the check returns false for an unreadable path instead of throwing.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(soundPath, unreadable);
}

bool UISelectDIYItem::CheckRef(std::string_view text) const {
    // Upper case, because a letter's lower case can depend on its place in the word.
    return Contains(Unicode::ToUpper(soundName), Unicode::ToUpper(text)) && IsVaild();
}

}  // namespace hm
