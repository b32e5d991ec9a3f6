/*
 * Checks how tab-separated text becomes typed rows and how three kinds of manager keep them.
 * OneRow feeds the parser directly, which suits the rules for single cells. LoadRows places a
 * table where Keyed and Grouped find it by their TableName, while Listed is given the name in each
 * call to Load.
 */
#include <gmock/gmock.h>

#include "data/table/table_collection_manager.h"
#include "data/table/table_list_manager.h"
#include "data/table/table_manager.h"
#include "support/test_app.h"

namespace hm {
namespace {

enum class Shape { Round, Square };

struct Row {
    static Columns<Row> TableColumns() {
        return {{"A", &Row::a},       {"B", &Row::b},
                {"Text", &Row::text}, {"Byte", &Row::byte},
                {"Real", &Row::real}, {"Shape", &Row::shape, {{"Round", Shape::Round}, {"Square", Shape::Square}}}};
    }
    int Key() const { return a; }

    // Starts at -1 so that a cell that was never read differs from one that holds 0.
    int a = -1;
    int b = -1;
    std::string text;
    std::uint8_t byte = 0;
    double real = 0;
    Shape shape = Shape::Round;
};

struct Keyed : TableManager<Row, Keyed> {
    static std::string TableName() { return "Tables/Rows"; }
};
struct Grouped : TableCollectionManager<Row, Grouped> {
    static std::string TableName() { return "Tables/Rows"; }
};
struct Listed : TableListManager<Row, Listed> {};

Row OneRow(const std::string& names, const std::string& cells) {
    return TableParser::ParseValue<Row>("captions\n" + names + "\n" + cells).value().at(0);
}

class Tables : public testing::Test {
protected:
    static void LoadRows(const std::string& rows) {
        LoadedTexts::Instance().Set("Tables/Rows.txt", "c\nA\tB\n" + rows);
    }

    TestApp app;
};

// The first case skips a blank line, carriage returns, an unknown column and a cell beyond the
// last name, and still finds a=2 and b=1. A column behind an empty name stays unbound, and so does
// one whose row is too short. Of two columns with one name the later wins, unless its cell is
// empty. Names match by case and spaces, while numbers may have spaces around them, an exponent or
// a zero fraction.
TEST_F(Tables, CellsBindToColumnsByPosition) {
    const struct {
        const char *names, *cells;
        int a, b;
    } cases[] = {
        {"B\tUnknown\tA\r", "\r\n1\tx\t2\t3\r\n", 2, 1},
        {"A\t\tB", "1\t\t2", 1, -1},
        {"A\tB", "1", 1, -1},
        {"A\tA\tB\tB", "1\t2\t3\t", 2, 3},
        {"a\t B", "1\t2", -1, -1},
        {"A\tB", " 7 \t1e3", 7, 1000},
        {"A\tB", "7.0\t-2147483648", 7, INT32_MIN},
    };
    for (const auto& [names, cells, a, b] : cases) {
        const Row row = OneRow(names, cells);
        EXPECT_EQ(std::pair(row.a, row.b), std::pair(a, b)) << names << " / " << cells;
    }
    const Row row = OneRow("Byte\tReal\tShape", "255\t0.1\tSquare");
    EXPECT_EQ(std::tuple(row.byte, row.real, row.shape), std::tuple(255, 0.1, Shape::Square));
    EXPECT_EQ(OneRow("Shape", "1").shape, Shape::Square);
}

// Outer quotes go and doubled ones become one. A cell of just two quotes therefore gives one
// quote, not an empty text.
TEST_F(Tables, QuotedTextsLoseTheirQuotes) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("a""b")", R"(a"b)"}, {R"("x")", "x"}, {R"("")", "\""}, {"\"", "\""}, {"ab\"", "ab\""}};
    for (const auto& [cell, text] : cases) EXPECT_EQ(OneRow("Text", cell).text, text);
}

TEST_F(Tables, ABadCellFailsTheTableAndIsNamedInTheLog) {
    const std::pair<const char*, const char*> cases[] = {{"A", "3e9"},   {"A", "x"},      {"Byte", "256"},
                                                         {"Byte", "-1"}, {"Real", "nan"}, {"Shape", "square"}};
    for (const auto& [name, cell] : cases) EXPECT_THROW(OneRow(name, cell), TableError) << cell;

    // 7.5 fails where 7.0 is accepted, because an int cell needs a whole value. Columns are
    // counted from one in the log.
    LoadRows("\n1\t7.5");
    EXPECT_THROW(Keyed::Instance(), TableError);
    EXPECT_TRUE(app.Logged("ParseError: Row=3 Column=2 Name=B Want=int Get=7.5"));
    EXPECT_TRUE(app.Logged("表格文件行数错误：Tables/Rows"));
}

TEST_F(Tables, ATableWithoutRecordsLeavesAnEmptyManager) {
    LoadRows("");
    EXPECT_FALSE(Keyed::Instance().GetFirstItem());
    EXPECT_TRUE(app.Logged("Table paser err: Tables/Rows is null."));
    EXPECT_FALSE(TableParser::ParseValue<Row>(""));
}

TEST_F(Tables, TheLastOfAKeyWinsAndZeroIsNoKey) {
    LoadRows("5\t1\n0\t2\n5\t3");
    Keyed& table = Keyed::Instance();
    // The count covers the rows as read, including the replaced one and the one with key 0, which
    // GetItem does not find.
    EXPECT_EQ(table.GetAllCount(), 3);
    EXPECT_EQ(table.GetItem(5)->b, 3);
    EXPECT_FALSE(table.GetItem(0));

    LoadRows("6\t4");
    table.Reload();
    EXPECT_FALSE(table.ContainsItem(5));
}

// Only neighbouring rows are grouped, so key 1 makes two groups here, of two rows and of one.
// Looking the key up gives the later group, whose single row has b=5.
TEST_F(Tables, EachRunOfAKeyIsAGroup) {
    LoadRows("1\t0\n1\t1\n2\t2\n2\t3\n2\t4\n1\t5");
    using testing::SizeIs;
    EXPECT_THAT(Grouped::Instance().GetAllCollection(), testing::ElementsAre(SizeIs(2), SizeIs(3), SizeIs(1)));
    EXPECT_EQ(Grouped::Instance().GetCollection(1)->front()->b, 5);
}

// A failed load is not remembered, so the table can arrive later. A successful one is kept, and
// the replaced text is not read.
TEST_F(Tables, AListTableIsTriedAgainUntilItIsThereAndThenKept) {
    EXPECT_FALSE(Listed::Instance().Load("Tables/Rows"));
    LoadRows("1");
    const auto* rows = Listed::Instance().Load("Tables/Rows");
    ASSERT_TRUE(rows);
    LoadRows("2");
    EXPECT_EQ(Listed::Instance().Load("Tables/Rows")->front().a, 1);
}

}  // namespace
}  // namespace hm
