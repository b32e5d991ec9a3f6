/*
 * Ties each column name to its member through one table of member pointers, which both describes
 * the columns for parsing and finds a cell by name. A further language needs a member and an entry
 * in this table.
 */
#include "content/localisation/language_data.h"

namespace hm {
namespace {

constexpr std::pair<std::string_view, std::string LanguageData::*> fields[] = {
    {"Key", &LanguageData::Key},
    {"Arabic", &LanguageData::Arabic},
    {"ChineseSimplified", &LanguageData::ChineseSimplified},
    {"ChineseTraditional", &LanguageData::ChineseTraditional},
    {"English", &LanguageData::English},
    {"French", &LanguageData::French},
    {"German", &LanguageData::German},
    {"Indonesian", &LanguageData::Indonesian},
    {"Italian", &LanguageData::Italian},
    {"Japanese", &LanguageData::Japanese},
    {"Korean", &LanguageData::Korean},
    {"Portuguese", &LanguageData::Portuguese},
    {"Russian", &LanguageData::Russian},
    {"Spanish", &LanguageData::Spanish},
    {"Thai", &LanguageData::Thai},
    {"Vietnamese", &LanguageData::Vietnamese},
    {"Turkish", &LanguageData::Turkish},
    {"Hindi", &LanguageData::Hindi},
};

}  // namespace

Columns<LanguageData> LanguageData::TableColumns() {
    Columns<LanguageData> columns;
    for (const auto& [name, field] : fields) columns.emplace_back(name, field);
    return columns;
}

// Names must match exactly, including case. "Key" is a column like the others and returns the
// row's key, and a blank cell comes back as an empty string, not as nullopt.
std::optional<std::string> LanguageData::GetValue(std::string_view name) const {
    for (const auto& [fieldName, field] : fields) {
        if (fieldName == name) return this->*field;
    }
    return std::nullopt;
}

}  // namespace hm
