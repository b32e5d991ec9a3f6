/*
 * Writes rows into real .xlsx files and lets Python's openpyxl judge the result, so an error
 * shared by the program's own reading and writing cannot pass unseen. Scripts run in the test's
 * own temporary folder, either to build a workbook that the writer did not make or to assert on
 * the cells it left. Refused writes are checked here instead, by comparing the file's bytes before
 * and after.
 */
#include "devtools/chart_maker/sheet_row_writer.h"

#include <gmock/gmock.h>

#include "devtools/chart_maker/workbook.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace hm {
namespace {

using Names = std::vector<std::string>;

/// Checks the workbooks with an independent reader and writer.
class SheetRows : public testing::Test {
protected:
    /// Runs a script beside the workbook; a failed `assert` fails the test.
    void Python(std::string_view script) {
        const auto file = folder.Path() / "script.py";
        ASSERT_FALSE(WriteFileAtomically(
            file, fmt::format("import openpyxl, os\nos.chdir(os.path.dirname(__file__))\n{}", script)));
        // Debian's modules are visible only to Debian's own interpreter.
        ASSERT_EQ(std::system(fmt::format("/usr/bin/python3 '{}'", file.string()).c_str()), 0);
    }

    TempFolder folder;
    // Takes its value from folder, so it must stay declared below it.
    std::filesystem::path path = folder.Path() / "songs.xlsx";
};

TEST_F(SheetRows, ANewWorkbookHasTheHeadingsAndKeepsAnyTextAsText) {
    // An empty field gives an empty cell, spaces and markup characters survive, and the control
    // character and the invalid byte each become U+FFFD.
    SheetRowWriter::AddExcelData(path, "11000\t\t <R&B> \t=1+1\t歌\x01\xFF\t");
    // Twenty-seven tabs put the text at index 27, column AB, past the single-letter columns.
    SheetRowWriter::AddExcelData(path, std::string(27, '\t').append("far"));
    Python(R"(
for streaming in (False, True):
    rows = list(openpyxl.load_workbook('songs.xlsx', read_only=streaming).active.values)
    assert len(rows) == 4, rows
    assert (rows[1][0], rows[1][11], rows[1][20], rows[1][22], rows[1][26]) == ('SongId', 'Note', 'File', 'Hard', None)
    assert rows[2][:6] == ('11000', None, ' <R&B> ', '=1+1', '歌\ufffd\ufffd', None), rows[2]
    assert rows[3][27] == 'far'
assert openpyxl.load_workbook('songs.xlsx').active['D3'].data_type == 's'
)");
}

TEST_F(SheetRows, AnExistingWorkbookKeepsItsCellsSheetsAndStyles) {
    Python(R"(
book = openpyxl.Workbook()
songs = book.active
songs.title = 'Songs'
songs.append(['id', ' ', 7, '=C1*2'])
songs.column_dimensions['A'].width = 33
for cell in ('A1', 'B2', 'A9'): songs[cell].font = openpyxl.styles.Font(bold=True)
book.create_sheet('Indented')['B3'] = 'below empty rows'
book.create_sheet('Empty')
book.save('songs.xlsx')
)");
    // Without sheet names the row goes to every sheet, below its last value: row 2 of Songs
    // although A9 is styled, row 4 of Indented, row 1 of Empty.
    SheetRowWriter::AddExcelData(path, "a\tb\tc\t");
    SheetRowWriter::AddExcelData(path, Names{"Empty", "Songs"}, "named");
    SheetRowWriter::DeleteLastExcelData(path, Names{"Empty"});
    Python(R"(
songs, indented, empty = openpyxl.load_workbook('songs.xlsx')
assert list(songs.values)[:3] == [('id', ' ', 7, '=C1*2'), ('a', 'b', 'c', None), ('named', None, None, None)]
assert all(songs[cell].font.bold for cell in ('A1', 'B2', 'A9')) and songs.column_dimensions['A'].width == 33
assert (indented['B3'].value, indented['B4'].value, indented.max_row) == ('below empty rows', 'b', 4)
assert list(empty.values) == [('a', 'b', 'c')]
)");
}

TEST_F(SheetRows, AFailureLeavesTheFileAsItWas) {
    EXPECT_THROW(SheetRowWriter::DeleteLastExcelData(path, Names{"Songs"}), WorkbookError);
    EXPECT_FALSE(std::filesystem::exists(path));

    SheetRowWriter::AddExcelData(path, "first");
    const std::string intact = ReadFile(path).value();
    // One unknown name refuses the whole call, so Songs must not get the row either.
    EXPECT_THROW(SheetRowWriter::AddExcelData(path, Names{"Songs", "Missing"}, "second"), WorkbookError);
    EXPECT_EQ(ReadFile(path), intact);
    EXPECT_THROW(SheetRowWriter::AddExcelData(path / "below a file.xlsx", "second"), WorkbookError);

    // A zip archive keeps its directory at the end, so half a workbook has lost it.
    for (const std::string& damaged : {std::string(), std::string("text"), intact.substr(0, intact.size() / 2)}) {
        ASSERT_FALSE(WriteFileAtomically(path, damaged));
        EXPECT_THROW(SheetRowWriter::AddExcelData(path, "second"), WorkbookError);
        EXPECT_EQ(ReadFile(path), damaged);
    }
}

}  // namespace
}  // namespace hm
