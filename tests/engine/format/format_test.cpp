/*
 * Checks the conversions between values and text: numbers, composite patterns, string pieces and
 * dates. Most tests walk a table of inputs with their expected texts, and the parsers are also
 * given near misses that they must refuse. The last test ties DateTime to the clock of the
 * TestApp.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/format/composite_format.h"
#include "engine/format/date_time.h"
#include "engine/format/number_text.h"
#include "engine/format/strings.h"
#include "support/test_app.h"

namespace hm {
namespace {

using testing::ElementsAre;

TEST(NumberText, WritesNumbersInTheAmericanForm) {
    // Among the edge cases, 0.125 is a tie that rounds away from zero, -0.001 loses its sign once
    // rounded to zero, INT_MIN has no positive counterpart in an int, and 999.999 gains a digit
    // and a separator by rounding.
    const std::pair<std::string, std::string> cases[] = {
        {ToText(0.3f), "0.3"},
        {ToText(12.0f), "12"},
        {ToText(0.1f + 0.2f), "0.3"},
        {ToText(93456.79f), "93456.79"},
        {ToText(1e-5f), "1E-05"},
        {ToText(-0.0f), "0"},
        {ToFixed(0.125, 2), "0.13"},
        {ToFixed(-0.001, 2), "0.00"},
        {ToGrouped(999), "999"},
        {ToGrouped(1000), "1,000"},
        {ToGrouped(-123456), "-123,456"},
        {ToGrouped(INT_MIN), "-2,147,483,648"},
        {ToGrouped(999.999, 2), "1,000.00"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(NumberText, ReadsWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +7\t"), 7);
    EXPECT_EQ(ParseFloat("-1,234.5"), -1234.5f);
    EXPECT_EQ(ParseFloat(".5e1"), 5.0f);
    // The last text is one more than the largest int.
    for (const char* text : {"", "+", "+-1", "7 7", "7.0", "0x10", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    // Grouping commas may neither lead nor follow the decimal point, and 1e39 exceeds the range of
    // a float.
    for (const char* text : {"", ",1", "1.2,3", "nan", "inf", "1e39", "1f"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(CompositeFormat, FillsPlaceholdersAndKeepsMalformedOnes) {
    // A positive width pads on the left, a negative one on the right, counting characters and not
    // bytes: 歌 gets two spaces to fill three places. Placeholders with an index beyond the three
    // arguments stay as written.
    const std::pair<const char*, const char*> cases[] = {
        {"{1}, {0} and {1}", "歌, 7 and 歌"},
        {"{{{0}}}", "{7}"},
        {"[{0,3}|{1,-3}]", "[  7|歌  ]"},
        {"{0:D3} {0:00} {2:F1} {2:N2} {2:0.00}", "007 07 1234.5 1,234.50 1234.50"},
        {"{3} {x} {-1} {0:Q} {0,9999999} {0", "{3} {x} {-1} {0:Q} {0,9999999} {0"},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(Format(pattern, 7, "歌", 1234.5f), expected);
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}{1}", "{1}", true), "{1}True");
}

TEST(Strings, SplitAndReplace) {
    EXPECT_THAT(Split("|a||b", '|'), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("", '|'), ElementsAre(""));
    EXPECT_THAT(SplitNonEmpty("\na\r\n \nb", "\r\n"), ElementsAre("a", " ", "b"));
    // The search goes on behind each replacement: the first two bars become one, and the third
    // stays.
    EXPECT_EQ(Replace("a|||b", "||", "|"), "a||b");
    EXPECT_EQ(Replace("ab", "", "x"), "ab");
}

TEST(Strings, TheStoredHashNeverChanges) {
    EXPECT_EQ(static_cast<std::uint32_t>(StableHash("foobar")), 0xBF9CF968U);
}

TEST(DateTime, TextsReadBackAsTheSameDate) {
    const std::pair<DateTime, const char*> cases[] = {
        {{2000, 1, 1}, "1/1/2000 12:00:00 AM"},
        {{2024, 2, 29, 12, 5, 9}, "2/29/2024 12:05:09 PM"},
        {{1969, 12, 31, 23, 59, 59}, "12/31/1969 11:59:59 PM"},
        {{}, "1/1/0001 12:00:00 AM"},
    };
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(date.ToString(), text);
        EXPECT_EQ(DateTime::Parse(text), date) << text;
        EXPECT_EQ(DateTime::Parse(date.ToIsoString() + "\n"), date) << text;
        // The short form carries no time, so it reads back as midnight.
        EXPECT_EQ(DateTime::Parse(date.ToShortDateString()), date.Date()) << text;
    }
    for (const char* text :
         {"", "soon", "2/29/2023", "257/1/2020", "1/0/2020", "1/1/2020 24:00", "1/1/2020 13:00 PM", "1/1"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, CountsDaysAcrossALeapYearsEnd) {
    const DateTime eve(2024, 12, 31, 23, 30);
    EXPECT_EQ(eve.DayOfYear(), 366);
    EXPECT_EQ(eve.DayOfWeek(), 2);
    EXPECT_EQ(eve.AddHours(1).DayOfYear(), 1);
    // 28 February is day 59 of the year and 366 - 59 = 307; the remaining 23.5 hours do not count
    // as a day.
    EXPECT_EQ((eve - DateTime(2024, 2, 28)).Days(), 307);
    // The default date is the earliest one, and going below it stays there.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
}

TEST(DateTime, NowIsTheApplicationsClock) {
    TestApp app;
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 6, 15, 12));
    EXPECT_EQ(DateTime::Now().ToInstant(), app.now);
}

}  // namespace
}  // namespace hm
