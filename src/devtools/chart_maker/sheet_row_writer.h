#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

/// Adds rows to the song-table workbook and takes them off again.
///
/// A missing workbook is created, with the song table's two heading rows. The file is replaced as a whole or not at
/// all: a failure is logged and thrown as a `WorkbookError`, and leaves it as it was.
namespace hm::SheetRowWriter {

/// Appends a row of tab-separated texts to every worksheet.
void AddExcelData(const std::filesystem::path& path, std::string_view row);
/// The same for the named worksheets.
void AddExcelData(const std::filesystem::path& path, std::span<const std::string> sheetNames, std::string_view row);
void DeleteLastExcelData(const std::filesystem::path& path, std::span<const std::string> sheetNames);

}  // namespace hm::SheetRowWriter
