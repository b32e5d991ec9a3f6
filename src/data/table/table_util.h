#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Cells that hold a list, with "|" between its entries.
namespace hm::TableUtil {

/// An entry that is no integer gives 0.
std::vector<int> IntArray(std::string_view val);
std::vector<std::string> StringArray(std::string_view val);

}  // namespace hm::TableUtil
