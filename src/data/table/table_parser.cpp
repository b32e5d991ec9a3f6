/*
 * Splits table text into lines and logs failures for the record templates in the header, which
 * call these helpers. `ParseTable` builds no records and returns raw cells, the two header lines
 * included.
 */
#include "data/table/table_parser.h"

#include "data/constants/const.h"
#include "engine/core/log.h"

namespace hm::TableParser {

std::vector<std::string> detail::TableLines(std::string_view text, std::string_view tableLabel) {
    std::vector<std::string> lines = SplitNonEmpty(text, "\r\n");
    // Captions and names alone are not enough: at least a third line is needed.
    if (lines.size() > headerLines) return lines;
    Log::Error("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：{}", tableLabel);
    return {};
}

void detail::FailCell(size_t line, size_t column, std::string_view name, std::string_view typeName,
                      std::string_view cell) {
    const std::string failure = fmt::format("\"{}\" is not a valid {}", cell, typeName);
    Log::Error("{}", failure);
    // Indices start at 0, hence the added 1. Empty lines were dropped before, so the row can be
    // lower than in the file.
    Log::Error("ParseError: Row={} Column={} Name={} Want={} Get={}", line + 1, column + 1, name, typeName, cell);
    // `ParseText` catches this to log the table, then throws it on.
    throw TableError(failure);
}

void detail::LogFailedTable(std::string_view tableLabel) {
    Log::Error("表格文件行数错误：{}", tableLabel);
}

void detail::LogNoText() {
    Log::Error("数据为空");
}

std::optional<std::vector<std::vector<std::string>>> ParseTable(std::string_view name) {
    const std::string* text = LoadedTexts::Instance().Find(Const::GetTablePath(name));
    if (!text) {
        Log::Error("无法加载表格文件：{}", name);
        return std::nullopt;
    }

    std::vector<std::vector<std::string>> grid;
    for (const std::string& line : SplitNonEmpty(*text, "\r\n")) {
        // Empty cells are dropped, so later ones move left: a cell's position here need not be its
        // column.
        grid.push_back(SplitNonEmpty(Replace(line, "\"\"", "\""), "\t"));
    }
    return grid;
}

}  // namespace hm::TableParser
