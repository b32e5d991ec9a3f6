#pragma once

#include <string_view>

namespace hm {

/// Shows the translation of a key as a toast that fades over `seconds` of game time. It is forced, so that it shows
/// even as the first notice of a launch, which an unforced toast would be swallowed as. Without a toast board nothing
/// shows.
void ShowFailureToast(std::string_view key, float seconds);

}  // namespace hm
