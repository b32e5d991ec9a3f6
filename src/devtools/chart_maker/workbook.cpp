/*
 * Edits .xlsx files, which are zip archives of XML parts that refer to each other through
 * relationship files. The constructor follows those references from the package root to the
 * workbook part and on to the worksheets, and records the path of each worksheet with its tab
 * name. AppendRow and DeleteLastRow parse one worksheet into a SheetXml, change it and store its
 * text again, so parts_ holds the current state between calls and Encode only has to pack it.
 */
#include "devtools/chart_maker/workbook.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "devtools/chart_maker/zip_files.h"
#include "engine/text/unicode.h"

namespace hm {
namespace {

using Node = pugi::xml_node;

constexpr int maxRows = 1'048'576;
constexpr int maxColumns = 16'384;

/// Writers are free to give the spreadsheet namespace a prefix.
std::string_view LocalName(std::string_view name) {
    // Without a colon, find returns npos and adding 1 wraps to 0, so the whole name is kept.
    // "x:row" gives "row".
    return name.substr(name.find(':') + 1);
}

/// The name for a new element in the namespace of `relative`.
std::string NameLike(Node relative, std::string_view localName) {
    const std::string name = relative.name();
    return name.substr(0, name.find(':') + 1).append(localName);
}

std::vector<Node> Children(Node parent, std::string_view localName) {
    std::vector<Node> children;
    for (const Node child : parent) {
        if (LocalName(child.name()) == localName) children.push_back(child);
    }
    return children;
}

Node Child(Node parent, std::string_view localName) {
    return parent.find_child([&](Node child) { return LocalName(child.name()) == localName; });
}

pugi::xml_attribute Attribute(Node node, const char* name) {
    return node.attribute(name) ? node.attribute(name) : node.append_attribute(name);
}

pugi::xml_document ParseXml(const std::string& text) {
    pugi::xml_document document;
    // By default pugixml drops comments and text made only of white space. Both are kept so that
    // untouched content survives being written back.
    const auto result = document.load_buffer(text.data(), text.size(),
                                             pugi::parse_default | pugi::parse_comments | pugi::parse_ws_pcdata);
    if (!result) throw WorkbookError(fmt::format("The workbook is damaged: {}", result.description()));
    return document;
}

std::string XmlText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw, pugi::encoding_utf8);
    return text.str();
}

/// Replaces what XML cannot hold, which would make the whole workbook unreadable.
std::string Storable(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    std::ranges::replace_if(
        characters, [](char32_t c) { return (c < U' ' && c != U'\n' && c != U'\t') || c == 0xFFFE || c == 0xFFFF; },
        U'\uFFFD');
    return Unicode::Encode(characters);
}

/// Column 28 of row 3 is "AB3".
std::string CellName(int column, int row) {
    std::string letters;
    // Letters are produced from the last to the first. There is no zero digit, hence the minus 1:
    // 28 gives B and leaves 1, which gives A; 26 gives Z and leaves 0.
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters + std::to_string(row);
}

/// The number of a row or the column of a cell. One that does not give it follows the one before.
int Position(Node node, int previous) {
    if (LocalName(node.name()) == "row") return std::clamp(node.attribute("r").as_int(previous + 1), 1, maxRows);
    int column = 0;
    // Three characters hold the longest column name, and the limit keeps a malformed reference
    // from overflowing. For "AB3", A makes 1, B makes 1 * 26 + 2 = 28, and the digit is skipped.
    for (const char letter : std::string_view(node.attribute("r").value()).substr(0, 3)) {
        if (letter >= 'A' && letter <= 'Z') column = column * 26 + letter - 'A' + 1;
    }
    return column > 0 ? column : previous + 1;
}

std::map<int, Node> ByPosition(Node parent, std::string_view localName) {
    std::map<int, Node> nodes;
    int position = 0;
    // A node without a position of its own counts on from its predecessor: after C3, such a cell
    // is column 4. If two nodes claim one position, the later one wins.
    for (const Node node : Children(parent, localName)) nodes[position = Position(node, position)] = node;
    return nodes;
}

/// The row or cell at a position, which is added in its place if need be. An existing one keeps its style.
Node Obtain(Node parent, std::string_view localName, int position, const std::string& reference) {
    const auto nodes = ByPosition(parent, localName);
    const auto next = nodes.lower_bound(position);
    if (next != nodes.end() && next->first == position) return next->second;

    // Inserting before the next higher position keeps rows and cells in ascending order, which
    // spreadsheet programs expect. With cells in A and D, column 2 goes before D.
    const std::string name = NameLike(parent, localName);
    Node added = next == nodes.end() ? parent.append_child(name.c_str())
                                     : parent.insert_child_before(name.c_str(), next->second);
    added.append_attribute("r") = reference.c_str();
    return added;
}

/// The cells of one worksheet.
class SheetXml {
public:
    explicit SheetXml(const std::string& text)
        : document_(ParseXml(text)), rows_(Child(document_.document_element(), "sheetData")) {
        if (!rows_) throw WorkbookError("The workbook is damaged: a worksheet has no cell table");
    }

    void AppendRow(std::span<const std::string> cells) {
        // An empty worksheet yields 0, so its first row is 1. Obtain may find a row at this number
        // already, one whose cells have only a style.
        const int number = LastUsedRow().first + 1;
        if (number > maxRows || cells.size() > maxColumns) throw WorkbookError("The row does not fit on the worksheet");
        Node row = Obtain(rows_, "row", number, std::to_string(number));
        // This optional hint about the columns in use could be too narrow for the new cells.
        row.remove_attribute("spans");
        for (int column = 1; column <= std::ssize(cells); ++column) {
            // Empty texts make no cell. A row of nothing but empty texts thus does not count as
            // used, and the next append writes to the same row.
            if (!cells[column - 1].empty())
                SetText(Obtain(row, "c", column, CellName(column, number)), cells[column - 1]);
        }
    }

    // On a worksheet without content the node is null, and removing it changes nothing. Rows
    // further down that are only styled stay.
    void DeleteLastRow() { rows_.remove_child(LastUsedRow().second); }

    std::string Text() {
        UpdateDimension();
        return XmlText(document_);
    }

private:
    /// Cells that have nothing but a style do not count.
    std::pair<int, Node> LastUsedRow() const {
        const auto hasContent = [](Node cell) { return Child(cell, "v") || Child(cell, "is") || Child(cell, "f"); };
        std::pair<int, Node> last;
        // The map is in ascending order, so the last match has the highest number, whatever the
        // order in the file.
        for (const auto& row : ByPosition(rows_, "row")) {
            if (row.second.find_child(hasContent)) last = row;
        }
        return last;
    }

    /// An inline text needs no change to the table of shared texts, and is never taken for a formula.
    static void SetText(Node cell, std::string_view value) {
        // The row lies below the last used one, so a cell found there has no value, text or
        // formula that could clash with the new text.
        Attribute(cell, "t") = "inlineStr";
        Node text = cell.prepend_child(NameLike(cell, "is").c_str()).append_child(NameLike(cell, "t").c_str());
        // Without this, readers may drop blanks at either end of the text.
        text.append_attribute("xml:space") = "preserve";
        text.text() = Storable(value).c_str();
    }

    /// Streaming readers believe this range instead of looking at the rows.
    void UpdateDimension() {
        const Node dimension = Child(document_.document_element(), "dimension");
        if (!dimension) return;
        // Starting from 1 gives an empty worksheet "A1:A1". Cells with only a style count here,
        // unlike in LastUsedRow. Rows come in ascending order, so only the column needs a maximum.
        int lastRow = 1;
        int lastColumn = 1;
        for (const auto& [number, row] : ByPosition(rows_, "row")) {
            for (const auto& [column, cell] : ByPosition(row, "c")) {
                lastRow = number;
                lastColumn = std::max(lastColumn, column);
            }
        }
        Attribute(dimension, "ref") = ("A1:" + CellName(lastColumn, lastRow)).c_str();
    }

    // Has to be declared before rows_, which is initialised from it and points into it.
    pugi::xml_document document_;
    Node rows_;
};

}  // namespace

Workbook::Workbook(std::map<std::string, std::string> parts) : parts_(std::move(parts)) {
    // The empty path stands for the package itself, whose references are in "_rels/.rels".
    const auto documents = Related("", "officeDocument");
    if (documents.empty()) throw WorkbookError("The file is not a workbook");
    const std::string& path = documents.begin()->second;
    const auto worksheets = Related(path, "worksheet");

    const auto index = ParseXml(Part(path));
    for (const Node sheet : Children(Child(index.document_element(), "sheets"), "sheet")) {
        // The prefix of this attribute can vary too. "sheetId" has a different local name and is
        // not mistaken for it.
        const auto id = sheet.find_attribute([](const auto& attribute) { return LocalName(attribute.name()) == "id"; });
        // Tabs that hold only a diagram are no worksheets.
        if (worksheets.contains(id.value()))
            sheets_.push_back({sheet.attribute("name").value(), worksheets.at(id.value())});
    }
    if (sheets_.empty()) throw WorkbookError("The workbook has no worksheet");
}

// Builds the five parts of a minimal package and passes them to the same constructor that Parse
// uses, so their references are resolved in the same way.
Workbook Workbook::Create(std::string_view sheetName) {
    constexpr std::string_view schemas = "http://schemas.openxmlformats.org";
    const auto relationship = [&](std::string_view type, std::string_view target) {
        return fmt::format(R"(<Relationships xmlns="{0}/package/2006/relationships"><Relationship Id="rId1" )"
                           R"(Type="{0}/officeDocument/2006/relationships/{1}" Target="{2}"/></Relationships>)",
                           schemas, type, target);
    };
    const auto index = ParseXml(
        fmt::format(R"(<workbook xmlns="{0}/spreadsheetml/2006/main" xmlns:r="{0}/officeDocument/2006/relationships">)"
                    R"(<sheets><sheet sheetId="1" r:id="rId1"/></sheets></workbook>)",
                    schemas));
    // Set through pugixml instead of the format string, so that characters such as & are escaped.
    Attribute(index.first_element_by_path("workbook/sheets/sheet"), "name") = Storable(sheetName).c_str();

    return Workbook({
        {"[Content_Types].xml",
         fmt::format(R"(<Types xmlns="{0}/package/2006/content-types">)"
                     R"(<Default Extension="rels" ContentType="{1}-package.relationships+xml"/>)"
                     R"(<Default Extension="xml" ContentType="application/xml"/>)"
                     R"(<Override PartName="/xl/workbook.xml" ContentType="{1}-{2}.sheet.main+xml"/>)"
                     R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="{1}-{2}.worksheet+xml"/></Types>)",
                     schemas, "application/vnd.openxmlformats", "officedocument.spreadsheetml")},
        {"_rels/.rels", relationship("officeDocument", "xl/workbook.xml")},
        {"xl/workbook.xml", XmlText(index)},
        {"xl/_rels/workbook.xml.rels", relationship("worksheet", "worksheets/sheet1.xml")},
        {"xl/worksheets/sheet1.xml",
         fmt::format(R"(<worksheet xmlns="{}/spreadsheetml/2006/main"><dimension ref="A1"/><sheetData/></worksheet>)",
                     schemas)},
    });
}

Workbook Workbook::Parse(std::string_view bytes) {
    auto parts = Unzip(bytes);
    if (!parts) throw WorkbookError("The file is not a workbook");
    return Workbook(std::move(*parts));
}

std::string Workbook::Encode() const {
    auto bytes = Zip(parts_);
    if (!bytes) throw WorkbookError("The workbook cannot be packed");
    return std::move(*bytes);
}

std::vector<std::string> Workbook::SheetNames() const {
    std::vector<std::string> names;
    for (const Sheet& sheet : sheets_) names.push_back(sheet.name);
    return names;
}

void Workbook::AppendRow(std::string_view sheetName, std::span<const std::string> cells) {
    // A reference into parts_. It is assigned only after the change has succeeded, so a failure
    // leaves the old worksheet in place.
    std::string& part = SheetPart(sheetName);
    SheetXml sheet(part);
    sheet.AppendRow(cells);
    part = sheet.Text();
}

void Workbook::DeleteLastRow(std::string_view sheetName) {
    std::string& part = SheetPart(sheetName);
    SheetXml sheet(part);
    sheet.DeleteLastRow();
    part = sheet.Text();
}

const std::string& Workbook::Part(const std::string& path) const {
    if (!parts_.contains(path)) throw WorkbookError("The workbook lacks " + path);
    return parts_.at(path);
}

std::string& Workbook::SheetPart(std::string_view sheetName) {
    const auto sheet = std::ranges::find(sheets_, sheetName, &Sheet::name);
    if (sheet == sheets_.end() || !parts_.contains(sheet->path)) {
        throw WorkbookError(fmt::format("The workbook has no worksheet {}", sheetName));
    }
    return parts_.at(sheet->path);
}

std::map<std::string, std::string> Workbook::Related(const std::string& path, std::string_view type) const {
    const std::filesystem::path source(path);
    // "xl/workbook.xml" has its references in "xl/_rels/workbook.xml.rels".
    const auto list = ParseXml(Part(source.parent_path() / "_rels" / (source.filename().string() + ".rels")));
    std::map<std::string, std::string> related;
    for (const Node relationship : Children(list.document_element(), "Relationship")) {
        // Only the last segment of the type is compared, since what precedes it differs between
        // the transitional and strict variants of the format. The slash keeps a longer word with
        // the same ending from matching.
        if (!std::string_view(relationship.attribute("Type").value()).ends_with(fmt::format("/{}", type))) continue;
        // Targets are relative to the folder of the source: "worksheets/sheet1.xml" becomes
        // "xl/worksheets/sheet1.xml". One that starts with a slash replaces that folder and then
        // loses the slash, to match the keys of parts_.
        const auto target = source.parent_path() / relationship.attribute("Target").value();
        related[relationship.attribute("Id").value()] = target.lexically_normal().relative_path();
    }
    return related;
}

}  // namespace hm
