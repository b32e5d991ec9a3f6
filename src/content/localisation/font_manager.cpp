/*
 * Answers from one shared table by a linear search for the exact language name; the default font
 * is returned whatever the style.
 */
#include "content/localisation/font_manager.h"

#include "engine/core/application.h"

namespace hm {

Font FontManager::GetFont(const std::string& language, int style) {
    return Global<FontManager>().GetLocalFont(language, style);
}

Font FontManager::GetLocalFont(const std::string& language, int style) const {
    const auto group = std::ranges::find(FontGroups, language, &FontGroup::Language);
    return group == FontGroups.end() ? defaultFont : group->GetFont(style);
}

}  // namespace hm
