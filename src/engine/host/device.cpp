/*
 * Derives the language name and the country code from the locale tag through ICU.
 */
#include "engine/host/device.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace hm {

std::string Device::SystemLanguage() const {
    icu::Locale parsed(locale.c_str());
    const std::string code = parsed.getLanguage();
    if (code == "zh") {
        // A bare "zh" tells neither script nor country, so it must be caught before likely subtags
        // fill them in.
        if (*parsed.getScript() == '\0' && *parsed.getCountry() == '\0') return "Chinese";
        UErrorCode status = U_ZERO_ERROR;
        // Adds the script that a country implies: "zh-TW" becomes Hant, "zh-CN" Hans.
        parsed.addLikelySubtags(status);
        return std::string_view(parsed.getScript()) == "Hant" ? "ChineseTraditional" : "ChineseSimplified";
    }

    icu::UnicodeString displayName;
    std::string name;
    parsed.getDisplayLanguage(icu::Locale::getEnglish(), displayName).toUTF8String(name);
    // A language without a name comes back as its code.
    return code.empty() || name == code ? "Unknown" : name;
}

std::string Device::Country() const {
    return icu::Locale(locale.c_str()).getCountry();
}

}  // namespace hm
