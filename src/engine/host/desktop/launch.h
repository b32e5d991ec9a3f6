#pragma once

#include <string>
#include <vector>

namespace hm {

/// Starts a program of the desktop, found on the search path, and leaves it to itself. No shell sees the arguments.
/// Logs a warning when the program is not installed.
void Launch(std::vector<std::string> command);

}  // namespace hm
