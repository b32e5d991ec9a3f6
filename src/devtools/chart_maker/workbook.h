#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An .xlsx workbook in memory. Only the rows that are appended or deleted change; all other cells, sheets and styles
/// are written back as they were read. Every operation throws `WorkbookError` when it fails.
class Workbook {
public:
    /// A workbook of one empty sheet.
    static Workbook Create(std::string_view sheetName);
    static Workbook Parse(std::string_view bytes);
    std::string Encode() const;

    /// The worksheets, in the order of their tabs.
    std::vector<std::string> SheetNames() const;
    /// Writes texts into the row below the last one that holds anything.
    void AppendRow(std::string_view sheetName, std::span<const std::string> cells);
    /// Removes the last row that holds anything.
    void DeleteLastRow(std::string_view sheetName);

private:
    struct Sheet {
        std::string name;
        std::string path;
    };

    explicit Workbook(std::map<std::string, std::string> parts);
    const std::string& Part(const std::string& path) const;
    std::string& SheetPart(std::string_view sheetName);
    /// The parts of one type that a part refers to, by the id of the reference.
    std::map<std::string, std::string> Related(const std::string& path, std::string_view type) const;

    /// The files of the archive, by path.
    std::map<std::string, std::string> parts_;
    std::vector<Sheet> sheets_;
};

}  // namespace hm
