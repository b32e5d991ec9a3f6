/*
 * Decides, each time a control is validated, whether it shows its own font or the default one, and
 * then puts its text into display order. The shared state remembers how a control looked when it
 * was first seen, so a font it lost to one language can return with the next. A font must pass two
 * tests: the whole dictionary, whose answer is kept, and the control's present text, which is
 * tested anew each time.
 */
#include "content/localisation/language_manager.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/text/unicode.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/text_mesh.h"

// The half of LanguageManager that picks a control's font.

namespace hm::LanguageManager {
namespace {

/// A font may lack these and still count as covering a language: the apostrophe and two kinds of space.
constexpr std::u32string_view dispensable = U"\u2019\u200B\u00A0";

/// What a control had when it was first validated.
struct OwnLook {
    Ref<SceneObject> object;
    Font font;
    float lineSpacing = 1;
};

struct FontState {
    std::map<Font, float> scales;
    std::map<int, OwnLook> ownLooks;  ///< By object id.
    std::map<std::pair<Font, std::string>, bool> coversLanguage;
    std::optional<Font> forceFont;
};

// The first call for an object stores its look. Later calls get that stored look back whatever
// they pass in, because try_emplace leaves an existing entry alone.
OwnLook Remember(const Component& control, const Font& font, float lineSpacing) {
    auto& looks = Global<FontState>().ownLooks;
    SceneObject& object = control.Object();
    // Entries whose object is gone are swept out only when a new object arrives, which keeps the
    // map from filling with dead controls.
    if (!looks.contains(object.Id())) std::erase_if(looks, [](const auto& look) { return !look.second.object; });
    return looks.try_emplace(object.Id(), OwnLook{object, font, lineSpacing}).first->second;
}

bool Covers(const Font& font, std::string_view text, std::u32string_view except = {}) {
    return std::ranges::all_of(Unicode::Decode(text), [&](char32_t character) {
        return except.find(character) != except.npos || font.HasCharacter(character);
    });
}

bool CanShow(const Font& font, std::string_view text) {
    return ValidateFont(font, usedLanguage(), CurrentDictionary()) && Covers(font, text);
}

}  // namespace

bool ValidateFont(const Font& font, const std::string& language, const Dictionary* dictionary) {
    // Without a dictionary there is nothing to test, and the answer is not kept, so a later call
    // with texts still does the real work.
    if (!dictionary) return true;
    const auto [answer, isNew] = Global<FontState>().coversLanguage.try_emplace({font, language});
    if (isNew) {
        answer->second = std::ranges::all_of(
            *dictionary, [&](const auto& entry) { return Covers(font, entry.second, dispensable); });
    }
    return answer->second;
}

void ValidateText(Text& text, float defaultFontScale, const Font& defaultFont) {
    const OwnLook own = Remember(text, text.GetFont(), text.LineSpacing());
    // A forced font takes the place of the remembered one, but the line spacing below still comes
    // from the remembered look.
    const Font ownFont = ForceFont().value_or(own.font);
    const float scale = GetFontSpecificScale(ownFont);
    const bool keepsOwn = CanShow(ownFont, text.GetText());

    // The size changes only together with the font, so validating twice does not scale twice. With
    // a font scale of 1.5 and a default scale of 1, size 30 becomes 20 in the default font and 30
    // again on return.
    if (const Font& font = keepsOwn ? ownFont : defaultFont; font != text.GetFont()) {
        const auto size = static_cast<float>(text.FontSize());
        text.SetFont(font);
        text.SetFontSize(
            static_cast<int>(keepsOwn ? scale * size / defaultFontScale : size * defaultFontScale / scale));
        text.SetLineSpacing(keepsOwn ? own.lineSpacing : 1);
    }
    text.SetText(ValidateText(text.GetText()));
}

void ValidateText(TextMesh& textMesh, float defaultFontScale, const Font& defaultFont) {
    TextMesh::Look& look = textMesh.look;
    const OwnLook own = Remember(textMesh, look.font, look.lineSpacing);
    const float scale = GetFontSpecificScale(own.font);
    const bool keepsOwn = CanShow(own.font, look.text);

    if (const Font& font = keepsOwn ? own.font : defaultFont; font != look.font) {
        look.font = font;
        look.characterSize *= keepsOwn ? scale / defaultFontScale : defaultFontScale / scale;
        look.lineSpacing = keepsOwn ? own.lineSpacing : 1;
    }
    look.text = ValidateText(look.text);
}

float GetFontSpecificScale(const Font& font) {
    return Global<FontState>().scales.try_emplace(font, 1.0f).first->second;
}

void SetFontSpecificScale(const Font& font, float scale) {
    // Controls that already show the font keep their size; the new scale counts from their next
    // change of font.
    Global<FontState>().scales[font] = scale;
}

std::optional<Font>& ForceFont() {
    return Global<FontState>().forceFont;
}

}  // namespace hm::LanguageManager
