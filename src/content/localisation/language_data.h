#pragma once

#include <optional>

#include "data/table/column.h"

namespace hm {

/// One row of the language table: a key and its text in every language.
struct LanguageData {
    std::string Key;
    std::string Arabic, ChineseSimplified, ChineseTraditional, English, French, German, Indonesian, Italian, Japanese,
        Korean, Portuguese, Russian, Spanish, Thai, Vietnamese, Turkish, Hindi;

    static Columns<LanguageData> TableColumns();

    const std::string& GetKey() const { return Key; }
    /// The cell of the column with that name; none when there is no such column.
    std::optional<std::string> GetValue(std::string_view name) const;
    bool HasLanguage(std::string_view language) const { return GetValue(language).has_value(); }
};

}  // namespace hm
