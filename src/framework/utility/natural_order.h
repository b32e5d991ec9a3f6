#pragma once

#include <string_view>

namespace hm {

/// Orders names as a person reads them: letters without regard to case, accented letters beside their plain ones, and
/// each run of digits by its value, so that "track 2" comes before "Track 10". Names that differ only in case or
/// leading zeros keep a fixed order, that of their bytes.
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace hm
