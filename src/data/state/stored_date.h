#pragma once

#include <string_view>

#include "engine/format/date_time.h"

namespace hm {

/// A date in the plain store, to the second. One that is missing or cannot be read gives the fallback.
DateTime GetStoredDate(std::string_view key, DateTime fallback);
void SetStoredDate(std::string_view key, DateTime value);

}  // namespace hm
