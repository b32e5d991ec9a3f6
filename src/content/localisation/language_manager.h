#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/text/font.h"

namespace hm {
class Text;
class TextMesh;
}  // namespace hm

/// Translates keys into the chosen language and prepares texts for display. It sets itself up on first use, which
/// must come after ResourceManager::LoadAllConfig has read the language table.
namespace hm::LanguageManager {

enum class TextFormatting { None, ForceLowerCase, ForceUpperCase, ForceTileCase };

using Dictionary = std::unordered_map<std::string, std::string>;

/// The columns of the language table, and what each language calls itself.
inline constexpr std::array<const char*, 17> languageNames = {"Arabic",
                                                              "ChineseSimplified",
                                                              "ChineseTraditional",
                                                              "English",
                                                              "French",
                                                              "German",
                                                              "Indonesian",
                                                              "Italian",
                                                              "Japanese",
                                                              "Korean",
                                                              "Portuguese",
                                                              "Russian",
                                                              "Spanish",
                                                              "Thai",
                                                              "Vietnamese",
                                                              "Turkish",
                                                              "Hindi"};
inline constexpr std::array<const char*, languageNames.size()> languageNativeNames = {
    "العربية",          "简体中文", "繁體中文",       "English", "Français",  "Deutsch",
    "Bahasa Indonesia", "Italiano", "日本語",         "한국어",  "Português", "Русский",
    "Español",          "ภาษาไทย",  "Tiếng Việt Nam", "Türk",    "हिंदी"};

std::vector<std::string> SupportLanguages();
/// -1 for a name that is not listed.
int GetLangIndex(std::string_view langName);
int GetNativeLangIndex(std::string_view nativeName);
/// Empty for a name that is not listed.
std::string GetNatvieLangName(std::string_view langName);

// The language in use

/// Chooses the stored language, or else the device's. Only the first call does anything.
void Init();
/// Takes a language's name or its code, and stores the choice. A language without a column ends in English, which is
/// not stored: the stored choice changes only to a language whose texts were found.
void UseLanguage(std::string_view language);
/// Both fire, in this order, on every UseLanguage.
Signal<const std::string&>& LanguageWillChange();
Signal<const std::string&>& LanguageChanged();

std::string usedLanguage();
/// Changes the name and nothing else.
void SetUsedLanguage(std::string language);
/// The used language if it is one that a device can report.
std::optional<std::string> usedLanguageSL();
bool rightToLeft();
/// Lines of the used language may break between any two characters.
bool isAsianLanguageSelected();

/// The texts of one column by key; none for a name that is no column, or before the table is loaded.
std::optional<Dictionary> LoadDictionary(std::string_view name);
/// Changes the texts and nothing else.
void UseDictionary(Dictionary dictionary);

// Translating. A key without a text in the used language gives the English one, and failing that the key.

std::string GetString(std::string_view key, TextFormatting textFormatting = TextFormatting::None);
std::string GetString(std::string_view key, bool forceUppercase);
/// The values are appended, each after a blank.
std::string GetString(std::string_view key, std::string_view newVal, TextFormatting textFormatting);
std::string GetString(std::string_view key, const std::vector<std::string>& newVals, TextFormatting textFormatting);
/// Each old value is replaced by the new value at its position; new values left over are appended.
std::string GetString(std::string_view key, const std::vector<std::string>& oldVals,
                      const std::vector<std::string>& newVals, TextFormatting textFormatting);
std::string InsertString(std::string_view orginalString, std::string_view stringToInsert);

// Preparing for display

/// The text in the order in which it is drawn, behind the mark of the used language's direction.
std::string ValidateText(std::string_view text);
/// The translation of a key, ready to be shown.
std::string GetValidatedString(std::string_view key);
/// The translation of a key and a value put after it, such as a number, ready to be shown. The value keeps its own
/// order and ends the sentence, so that in a right-to-left language it stands on the left. An empty value leaves out
/// the separator too.
std::string GetValidatedString(std::string_view key, std::string_view value, std::string_view separator = " ");

/// Gives the control its own font if that covers the language and the control's text, or else the default font (the
/// built-in one unless given). Then validates the control's text.
void ValidateText(Text& text, float defaultFontScale = 1, const Font& defaultFont = {});
void ValidateText(TextMesh& textMesh, float defaultFontScale = 1, const Font& defaultFont = {});
/// Whether the font has every character of the dictionary's texts. Worked out once for each font and language.
bool ValidateFont(const Font& font, const std::string& language, const Dictionary* dictionary);

/// 1 unless set.
float GetFontSpecificScale(const Font& font);
void SetFontSpecificScale(const Font& font, float scale);
/// When set, every interface text takes this for its own font.
std::optional<Font>& ForceFont();

/// The texts in use; null when the table was missing.
const Dictionary* CurrentDictionary();

}  // namespace hm::LanguageManager
