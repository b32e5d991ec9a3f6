/*
 * Changes a song-table workbook on disk: the file is read, changed in memory and written back. The
 * public functions differ in how they open the workbook and in the change they hand to Edit, which
 * owns that order and the handling of errors. Because the file is written after the whole change,
 * a failure on a later worksheet also discards what was done to earlier ones.
 */
#include "devtools/chart_maker/sheet_row_writer.h"

#include <functional>

#include "devtools/chart_maker/workbook.h"
#include "engine/core/log.h"
#include "engine/format/strings.h"
#include "engine/storage/files.h"

namespace hm::SheetRowWriter {
namespace {

/// The caption and the field name of each cell of the chart maker's rows.
constexpr std::pair<const char*, const char*> songColumns[] = {
    {"Song id", "SongId"},
    {"Description", "Decription"},
    {"Sort order", "SortId"},
    {"Title", "Name"},
    {"Artist", "Author"},
    {"Cover", "Cover"},
    {"Corner tag", "RightUpTag"},
    {"Card style", "CardType"},
    {"Reward", "Reward"},
    {"Unlock type", "UnlockType"},
    {"Unlock cost", "UnlockNum"},
    {"Chart", "Note"},
    {"Scene", "Scene"},
    {"Lanes", "Width"},
    {"Road pieces", "Track"},
    {"Length (ms)", "SongTime"},
    {"Jump times (ms)", "JumpTime"},
    {"Jump durations (ms)", "JumpDuring"},
    {"Preview start", "TryStart"},
    {"Preview end", "TryEnd"},
    {"Audio file", "File"},
    {"Speed", "RunSpeed"},
    {"Difficulty", "Hard"},
    {"Cup times (ms)", "CupTime"},
    {"Notes per minute", "NotesPerMinute"},
    {"Free-song offer", "FreeSong"},
};

// The captions go to row 1 and the field names to row 2, so the first song lands in row 3. The
// columns are in the order of the cells that TempSongData::Row writes.
Workbook NewSongTable() {
    constexpr std::string_view sheetName = "Songs";
    std::vector<std::string> captions;
    std::vector<std::string> fields;
    for (const auto& [caption, field] : songColumns) {
        captions.emplace_back(caption);
        fields.emplace_back(field);
    }
    Workbook workbook = Workbook::Create(sheetName);
    workbook.AppendRow(sheetName, captions);
    workbook.AppendRow(sheetName, fields);
    return workbook;
}

Workbook Open(const std::filesystem::path& path) {
    const auto bytes = ReadFile(path);
    if (!bytes) throw WorkbookError("The file cannot be read");
    return Workbook::Parse(*bytes);
}

Workbook OpenOrCreate(const std::filesystem::path& path) {
    std::error_code error;
    // When the check itself fails, it is unknown whether there is a file. Open is then chosen and
    // throws if it cannot read it, so an existing table is not replaced by a new one.
    return std::filesystem::exists(path, error) || error ? Open(path) : NewSongTable();
}

void Edit(const std::filesystem::path& path, Workbook (*open)(const std::filesystem::path&),
          const std::function<void(Workbook&)>& change) {
    try {
        Workbook workbook = open(path);
        change(workbook);
        if (const auto error = WriteFileAtomically(path, workbook.Encode())) throw WorkbookError(error.message());
    } catch (const WorkbookError& error) {
        Log::Error("{}: {}", path.string(), error.what());
        throw;
    }
}

void Append(Workbook& workbook, std::span<const std::string> sheetNames, std::string_view row) {
    for (const std::string& name : sheetNames) {
        workbook.AppendRow(name, Split(row, '\t'));
        Log::Info("{}成功~", name);
    }
}

}  // namespace

void AddExcelData(const std::filesystem::path& path, std::string_view row) {
    // The list of names is a temporary that lives until Append has returned, so the span over it
    // stays valid.
    Edit(path, OpenOrCreate, [&](Workbook& workbook) { Append(workbook, workbook.SheetNames(), row); });
}

void AddExcelData(const std::filesystem::path& path, std::span<const std::string> sheetNames, std::string_view row) {
    Edit(path, OpenOrCreate, [&](Workbook& workbook) { Append(workbook, sheetNames, row); });
}

void DeleteLastExcelData(const std::filesystem::path& path, std::span<const std::string> sheetNames) {
    // Open rather than OpenOrCreate: a missing file has no row to take off, and raises an error
    // instead of being created. A name given twice loses two rows.
    Edit(path, Open, [&](Workbook& workbook) {
        for (const std::string& name : sheetNames) {
            workbook.DeleteLastRow(name);
            Log::Error("{}删除最后一行成功~", name);
        }
    });
}

}  // namespace hm::SheetRowWriter
