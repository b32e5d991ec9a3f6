#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "analysis/charts/note_struct.h"

/// Writes generated charts as note tables.
namespace hm::DIYNotesWriter {

/// False once a chart file is complete. Whoever waited for that file sets it again.
bool& isWriting();
/// The number of rows of the last chart.
int noteNum();

/// The two heading lines and one line for each row.
std::string ChartText(std::span<const noteStruct> rows);

/// Creates or replaces the file `name`, less any "/", in the folder `txtPath`. After an error `isWriting` stays set.
[[nodiscard]] std::error_code write(std::string_view name, std::span<const noteStruct> rows,
                                    const std::filesystem::path& txtPath);

}  // namespace hm::DIYNotesWriter
