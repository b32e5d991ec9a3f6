/*
 * Turns a language name or code into a dictionary of texts and answers key lookups from it, with
 * an English dictionary behind it. Everything rests on one shared state, which the first call
 * through Initiated sets up. The table is parsed once, and each change of language builds a new
 * dictionary from its rows. UseLanguage is the one path that changes texts, name, direction and
 * stored choice together, and it then informs the listeners.
 */
#include "content/localisation/language_manager.h"

#include "content/localisation/language_data.h"
#include "content/localisation/localization_text.h"
#include "data/table/table_parser.h"
#include "engine/core/application.h"
#include "engine/host/device.h"
#include "engine/storage/key_value_store.h"
#include "engine/text/unicode.h"

namespace hm::LanguageManager {
namespace {

constexpr char tablePath[] = "Translator/Languages.txt";
constexpr char storedLanguageKey[] = "UsedLanguage_DataName";
constexpr char fallbackLanguage[] = "English";
constexpr std::array asianLanguages = {"ChineseTraditional", "ChineseSimplified", "Japanese"};

// Some of these names, such as Dutch, have no column in the table; UseLanguage then ends in
// English.
constexpr std::pair<std::string_view, std::string_view> IsoCodeToLanguageName[] = {
    {"EN", "English"},
    {"US", "English"},
    {"EN-GB", "English"},
    {"EN-AU", "English"},
    {"EN-CA", "English"},
    {"EN-IN", "English"},
    {"FR", "French"},
    {"FR-CA", "French"},
    {"ES", "Spanish"},
    {"ES-MX", "Spanish"},
    {"PT", "Portuguese"},
    {"PT-BR", "Portuguese"},
    {"IT", "Italian"},
    {"DE", "German"},
    {"ZH", "ChineseSimplified"},
    {"ZH-HANS", "ChineseSimplified"},
    {"ZH-HK", "ChineseSimplified"},
    {"ZH-HANT", "ChineseTraditional"},
    {"NL", "Dutch"},
    {"JA", "Japanese"},
    {"KO", "Korean"},
    {"VI", "Vietnamese"},
    {"RU", "Russian"},
    {"SV", "Swedish"},
    {"DA", "Danish"},
    {"FI", "Finnish"},
    {"NB", "Norwegian"},
    {"TR", "Turkish"},
    {"EL", "Greek"},
    {"ID", "Indonesian"},
    {"MS", "Malay"},
    {"TH", "Thai"},
    {"HI", "Hindi"},
    {"HU", "Hungarian"},
    {"PL", "Polish"},
    {"CS", "Czech"},
    {"SK", "Slovak"},
    {"UK", "Ukrainian"},
    {"HR", "Croatian"},
    {"CA", "Catalan"},
    {"RO", "Romanian"},
    {"HE", "Hebrew"},
    {"SA", "Arabic"},
};

struct State {
    bool initiated = false;
    // Stays unset until the table's text is found, so loading can be tried again. Text that cannot
    // be parsed leaves an empty list and is not parsed a second time.
    std::optional<std::vector<LanguageData>> allLanguageText;
    std::optional<Dictionary> dict;
    std::optional<Dictionary> defaultDict;
    std::string usedLanguage = fallbackLanguage;
    bool rightToLeft = false;
    bool isAsianLanguageSelected = false;
    Signal<const std::string&> languageWillChange;
    Signal<const std::string&> languageChanged;
};

State& Initiated() {
    Init();
    return Global<State>();
}

int IndexOf(std::span<const char* const> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Codes are compared whole and without regard to case: "pt-br" gives Portuguese. Anything unlisted
// comes back unchanged, which is how a plain language name passes through.
std::string LanguageName(std::string_view nameOrCode) {
    for (const auto& [code, name] : IsoCodeToLanguageName) {
        if (EqualsIgnoringCase(code, nameOrCode)) return std::string(name);
    }
    return std::string(nameOrCode);
}

// A missing dictionary, an unknown key and a blank cell all give an empty string, which GetString
// takes as its sign to fall back.
std::string Lookup(const std::optional<Dictionary>& dictionary, std::string_view key) {
    if (!dictionary) return {};
    const auto found = dictionary->find(std::string(key));
    return found == dictionary->end() ? "" : found->second;
}

}  // namespace

std::vector<std::string> SupportLanguages() {
    return {languageNames.begin(), languageNames.end()};
}

int GetLangIndex(std::string_view langName) {
    return IndexOf(languageNames, langName);
}

int GetNativeLangIndex(std::string_view nativeName) {
    return IndexOf(languageNativeNames, nativeName);
}

std::string GetNatvieLangName(std::string_view langName) {
    const int index = GetLangIndex(langName);
    return index < 0 ? "" : languageNativeNames[index];
}

void Init() {
    State& state = Global<State>();
    // The flag is raised before any work, because UseLanguage below comes back here through
    // Initiated and would otherwise recurse without end.
    if (std::exchange(state.initiated, true)) return;
    // This must come before UseLanguage, which falls back on the English dictionary.
    state.defaultDict = LoadDictionary(fallbackLanguage);

    // UseLanguage stores the device's language once its texts are found, so from then on the
    // stored choice wins, even if the device changes its language.
    const bool stored = PlainStore().HasKey(storedLanguageKey);
    const std::string language = stored ? PlainStore().GetString(storedLanguageKey) : Global<Device>().SystemLanguage();
    UseLanguage(language);
    Log::Info("Use {} language: {}", stored ? "prefs" : "system", language);
}

std::optional<Dictionary> LoadDictionary(std::string_view name) {
    auto& rows = Global<State>().allLanguageText;
    if (!rows) {
        const std::string* text = LoadedTexts::Instance().Find(tablePath);
        if (!text) return std::nullopt;
        rows = TableParser::ParseValue<LanguageData>(*text).value_or(std::vector<LanguageData>{});
    }
    Dictionary dictionary;
    for (const LanguageData& row : *rows) {
        auto value = row.GetValue(name);
        if (value) dictionary.try_emplace(row.Key, std::move(*value));  // Of two rows with one key, the first counts.
    }
    // A name that is no column adds nothing and so counts as not found. Blank cells are entered,
    // so a column of blanks does count as found.
    if (dictionary.empty()) return std::nullopt;
    return dictionary;
}

void UseLanguage(std::string_view language) {
    const std::string name = LanguageName(language);
    // If this is the first use of all, Init runs here and applies the stored or device language
    // completely, signals included, before the requested one.
    State& state = Initiated();
    // "Chinese" has no column of its own and borrows the simplified texts, while the name in use
    // and in the store stays "Chinese".
    auto dictionary = LoadDictionary(name == "Chinese" ? "ChineseSimplified" : name);
    const bool found = dictionary.has_value();
    const std::string used = found ? name : fallbackLanguage;

    state.dict = found ? std::move(dictionary) : state.defaultDict;
    state.usedLanguage = used;
    state.rightToLeft = used == "Arabic" || used == "Hebrew";
    state.isAsianLanguageSelected = IndexOf(asianLanguages, used) >= 0;
    // A missing or damaged table must not cost the player their choice.
    if (found) PlainStore().SetString(storedLanguageKey, used);

    // The whole state is already new when either signal fires, so a listener to the first one
    // cannot read the old language here any more. The text groups are resized only after the
    // listeners have run.
    state.languageWillChange.Emit(used);
    state.languageChanged.Emit(used);
    LocalizationText::RefreshSizeForAllGroups();
}

void UseDictionary(Dictionary dictionary) {
    // This does not trigger the setup, so a dictionary handed over before the first use is
    // replaced when Init runs.
    Global<State>().dict = std::move(dictionary);
}

// The pointer leads into the shared state, so fetch it again after a change of language instead of
// keeping it.
const Dictionary* CurrentDictionary() {
    const auto& dict = Initiated().dict;
    return dict ? &*dict : nullptr;
}

// Asking for a signal does not trigger the setup, so a listener connected before the first use
// also hears the change that Init makes.
Signal<const std::string&>& LanguageWillChange() {
    return Global<State>().languageWillChange;
}

Signal<const std::string&>& LanguageChanged() {
    return Global<State>().languageChanged;
}

std::string usedLanguage() {
    return Initiated().usedLanguage;
}

void SetUsedLanguage(std::string language) {
    Global<State>().usedLanguage = std::move(language);
}

std::optional<std::string> usedLanguageSL() {
    const std::string language = usedLanguage();
    const bool known = GetLangIndex(language) >= 0 || language == "Chinese";
    return known ? std::optional(language) : std::nullopt;
}

bool rightToLeft() {
    return Global<State>().rightToLeft;
}

bool isAsianLanguageSelected() {
    return Global<State>().isAsianLanguageSelected;
}

std::string GetString(std::string_view key, TextFormatting textFormatting) {
    const State& state = Initiated();
    std::string text = Lookup(state.dict, key);
    if (text.empty()) text = Lookup(state.defaultDict, key);

    if (textFormatting == TextFormatting::ForceTileCase) return Unicode::ToTitleCase(text);
    // A key that stands in for a missing text is returned as written, without the lower or upper
    // case.
    if (text.empty()) return std::string(key);
    if (textFormatting == TextFormatting::ForceLowerCase) return Unicode::ToLower(text);
    if (textFormatting == TextFormatting::ForceUpperCase) return Unicode::ToUpper(text);
    return text;
}

std::string GetString(std::string_view key, bool forceUppercase) {
    return GetString(key, forceUppercase ? TextFormatting::ForceUpperCase : TextFormatting::None);
}

std::string GetString(std::string_view key, std::string_view newVal, TextFormatting textFormatting) {
    return InsertString(GetString(key, textFormatting), newVal);
}

std::string GetString(std::string_view key, const std::vector<std::string>& newVals, TextFormatting textFormatting) {
    return GetString(key, {}, newVals, textFormatting);
}

std::string GetString(std::string_view key, const std::vector<std::string>& oldVals,
                      const std::vector<std::string>& newVals, TextFormatting textFormatting) {
    std::string text = GetString(key, textFormatting);
    for (std::size_t i = 0; i < newVals.size(); ++i) {
        // Replacement works on the text after its case was changed, so old values must be written
        // as they look then. With old value "{0}" and new values "5" and "coins", "Collect {0}"
        // becomes "Collect 5" and then "Collect 5 coins".
        text = i < oldVals.size() ? Replace(text, oldVals[i], newVals[i]) : InsertString(text, newVals[i]);
    }
    return text;
}

std::string InsertString(std::string_view orginalString, std::string_view stringToInsert) {
    return fmt::format("{} {}", orginalString, stringToInsert);
}

std::string ValidateText(std::string_view text) {
    // The mark in front settles the direction by the used language, even when the text opens with
    // a word that runs the other way.
    const char32_t mark = rightToLeft() ? Unicode::rightToLeftMark : Unicode::leftToRightMark;
    return Unicode::ToVisualOrder(Unicode::Encode({&mark, 1}).append(text));
}

std::string GetValidatedString(std::string_view key) {
    // GetString runs first and performs the setup, so ValidateText reads the direction of the
    // language actually in use.
    return ValidateText(GetString(key));
}

std::string GetValidatedString(std::string_view key, std::string_view value, std::string_view separator) {
    if (value.empty()) return GetValidatedString(key);
    // The parts are joined in reading order and reordered once as a whole; the isolation keeps the
    // surrounding sentence from rearranging a value such as "3/10".
    return ValidateText(fmt::format("{}{}{}", GetString(key), separator, Unicode::Isolate(value)));
}

}  // namespace hm::LanguageManager
