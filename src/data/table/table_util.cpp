/*
 * Lists are split at "|" and converted entry by entry, so numbers keep their positions: "3|x|5"
 * gives 3, 0, 5.
 */
#include "data/table/table_util.h"

#include "engine/format/number_text.h"
#include "engine/format/strings.h"

namespace hm::TableUtil {

std::vector<int> IntArray(std::string_view val) {
    std::vector<int> numbers;
    for (const std::string& entry : StringArray(val)) numbers.push_back(ParseInt(entry).value_or(0));
    return numbers;
}

std::vector<std::string> StringArray(std::string_view val) {
    return Split(val, '|');
}

}  // namespace hm::TableUtil
