/*
 * Formats rows as a tab-separated table and writes it to disk, keeping the progress in one global
 * WriterState. write raises the flag and stores the row count before it touches the file, and
 * lowers the flag only when the file has been written.
 */
#include "analysis/charts/diy_notes_writer.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/format/strings.h"
#include "engine/storage/files.h"

namespace hm::DIYNotesWriter {
namespace {

struct WriterState {
    bool isWriting = true;
    int noteNum = 0;
};

}  // namespace

bool& isWriting() {
    return Global<WriterState>().isWriting;
}

int noteNum() {
    return Global<WriterState>().noteNum;
}

std::string ChartText(std::span<const noteStruct> rows) {
    std::string text =
        "开始时间\t结束时间\t持续时间\t音轨（Y）\t音轨1\t音轨2\t音轨3\t音轨4\t音轨5\t音效\t颜色\n"
        "StartTime\tEndTime\tDuring\tLineY\tLine1\tLine2\tLine3\tLine4\tLine5\tSound\tColor\n";
    for (const noteStruct& row : rows) {
        // Follows the column headings, not the member order of noteStruct. fmt::join only refers
        // to the array from Lanes(), a temporary that lives until this full expression ends.
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", row.StartTime, row.EndTime, row.During, row.LineY,
                            fmt::join(row.Lanes(), "\t"), row.Sound, row.Color);
    }
    return text;
}

std::error_code write(std::string_view name, std::span<const noteStruct> rows, const std::filesystem::path& txtPath) {
    Global<WriterState>() = {.isWriting = true, .noteNum = static_cast<int>(rows.size())};
    if (const auto error = WriteFileAtomically(txtPath / Replace(name, "/", ""), ChartText(rows))) return error;
    isWriting() = false;
    Log::Error("write!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    return {};
}

}  // namespace hm::DIYNotesWriter
