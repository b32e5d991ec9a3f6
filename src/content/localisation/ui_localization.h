#pragma once

#include <string>
#include <string_view>

namespace hm::UILocalization {

/// The countdown label's lookup of its texts. It knows none: every name gives an empty text.
inline std::string Name(std::string_view /*in_name*/) {
    return {};
}

}  // namespace hm::UILocalization
