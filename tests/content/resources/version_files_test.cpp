/*
 * Pins the text formats of the version index and the group tables: what is read, what is refused
 * and what is written back. An index line gives a group's digest and file count; a table line
 * gives a file's digest, size and state, to which the cache can add the listing of the copy to
 * fetch and two versions. ResInfo turns a stored line into an entry and back, so several tests
 * parse a line, ask for the expected copy and compare the text written again.
 */
#include "content/resources/versions/version_files.h"

#include <gmock/gmock.h>

#include "content/resources/res_info.h"
#include "engine/format/strings.h"
#include "engine/storage/digest.h"

namespace hm {
namespace {

TEST(VersionFiles, AnIndexReadsAlikeWithAnyLineEnds) {
    // Blank lines and surplus fields are passed over, bare carriage returns end a line, and the
    // Ver line need not come first.
    const VersionIndex expected{12, {{"config-147", "x", 3}}};
    for (const char* text :
         {"Ver:12\nconfig-147|x|3\n", "Ver:12\r\n\r\nconfig-147|x|3|more", "config-147|x|3\rVer:12"}) {
        EXPECT_EQ(ParseVersionIndex(text), expected) << text;
    }
    // Numbers must be whole and fit: "3b" has a trailing letter and 99999999999 exceeds a 32-bit
    // int. At signs, which a published table may use, are refused in an index.
    for (const char* text : {" Ver:12", "Ver:", "a|x", "a|x|3b", "a|x|99999999999", "a@x@3", "<html>"}) {
        EXPECT_THROW(ParseVersionIndex(text), MalformedVersionFile) << text;
    }
}

TEST(VersionFiles, TheCacheIndexTellsWhichGroupsWereComparedWithAServerAndWhichVersionListedThem) {
    // Fields are found by position, so group d, which has a version but was not compared, is
    // written with an empty fourth field: d|w|4||11. Group b has neither and ends after its count.
    const VersionIndex index{3,
                             {{"a", "x", 1, true}, {"b", "y", 2}, {"c", "z", 3, true, 12}, {"d", "w", 4, false, 11}}};
    const std::string text = FormatVersionIndex(index);
    EXPECT_EQ(text, "Ver:3\na|x|1|compared\nb|y|2\nc|z|3|compared|12\nd|w|4||11\n");
    EXPECT_EQ(ParseVersionIndex(text), index);
}

// The digest is that of the text with plain line feeds, so a copy whose line ends were changed has
// to be brought back to them before hashing. Losing the last three characters takes part of the
// content with it and must fail.
TEST(VersionFiles, ATableMatchesItsDigestWhateverItsLineEndsBecameButNotWhenCut) {
    const std::string table = "Ver:4|FileCount:2\na|x|3\nb|y|4\n";
    const std::string digest = Sha1Base64(table);
    for (const std::string& text : {table, Replace(table, "\n", "\r\n"), Replace(table, "\n", "\r")}) {
        EXPECT_TRUE(MatchesDigest(text, digest)) << text;
        EXPECT_FALSE(MatchesDigest(text.substr(0, text.size() - 3), digest)) << text;
    }
    // A table published with CRLF line ends is listed by the digest of those bytes.
    EXPECT_TRUE(MatchesDigest(Replace(table, "\n", "\r\n"), Sha1Base64(Replace(table, "\n", "\r\n"))));
}

TEST(VersionFiles, APublishedSizeBeyondAnyContentFileIsMalformed) {
    // The limit is inclusive: 268435456 bytes, or 256 MiB, passes and one byte more is refused.
    EXPECT_EQ(ParseGroupTable("a|x|268435456", TableSource::Published).files.at(0).size, maxListedSize);
    for (const char* text : {"a|x|268435457", "a|x|2147483647", "a|x|-1"}) {
        EXPECT_THROW(ParseGroupTable(text, TableSource::Published), MalformedVersionFile) << text;
    }
    // Nor does a cache line that an earlier build wrote with such a listing vouch for a download.
    const auto table = ParseGroupTable("a|x|5|19|y|2147483647", TableSource::Cache);
    const auto entry = ResInfo::FromStored("resources", table.files.at(0));
    EXPECT_EQ(entry->Expected(), std::nullopt);
    EXPECT_TRUE(entry->HasUnusableListing());
}

TEST(VersionFiles, OnlyPublishedTablesMayUseAtSignsOrLackTheState) {
    // Both spellings give equal tables, so a published line without a state reads like one with
    // the state 1. The cache always needs the state, as it cannot be guessed there.
    const GroupTable expected{GroupTable::Header{4, 1}, {{"a", "x", 3}}};
    for (const char* text : {"Ver:4|FileCount:1\na|x|3", "Ver:4|FileCount:1\na@x@3@1"}) {
        EXPECT_EQ(ParseGroupTable(text, TableSource::Published), expected) << text;
        EXPECT_THROW(ParseGroupTable(text, TableSource::Cache), MalformedVersionFile) << text;
    }
}

TEST(VersionFiles, TheStoredStateCarriesTheUpdateFlag) {
    // State and flag share one number, the flag adding 16: 19 is 3 + 16 and, once the state is
    // changed below, 17 is 1 + 16.
    const auto table = ParseGroupTable("Songs/1001.mp3|x|5|19", TableSource::Cache);
    const auto entry = ResInfo::FromStored("resources", table.files.at(0));
    EXPECT_EQ(entry->state, ResState::ResState_UseRemote);
    EXPECT_TRUE(entry->needupdate);
    // Builds that kept no listings wrote such lines, with the digest of whatever version the server had then.
    EXPECT_EQ(entry->Expected(), std::nullopt);

    entry->state = ResState::ResState_UseLocal;
    EXPECT_EQ(entry->ToString(), "Songs/1001.mp3|x|5|17");
}

TEST(VersionFiles, ACacheLineMayCarryTheListingOfTheCopyToFetch) {
    // The fifth and sixth fields are digest and size of the copy to fetch. Lines b and c leave
    // them empty, which reads as no listing, and the empty fields are not written back.
    const auto table = ParseGroupTable("a|x|5|17|y|7\nb|x|5|1|\nc|x|5|1||", TableSource::Cache);
    const auto entry = ResInfo::FromStored("resources", table.files.at(0));
    EXPECT_EQ(entry->Expected(), (ListedCopy{"y", 7}));
    EXPECT_EQ(entry->ToString(), "a|x|5|17|y|7");
    EXPECT_EQ(FormatTableLine(table.files.at(1)), "b|x|5|1");
    EXPECT_EQ(FormatTableLine(table.files.at(2)), "c|x|5|1");
    EXPECT_THROW(ParseGroupTable("a|x|5|17|y|many", TableSource::Cache), MalformedVersionFile);

    // A flagged copy without the listing cannot be checked; an unflagged one is its own listing.
    entry->remotehash.clear();
    EXPECT_EQ(entry->Expected(), std::nullopt);
    entry->needupdate = false;
    EXPECT_EQ(entry->Expected(), (ListedCopy{"x", 5}));
}

TEST(VersionFiles, ACacheLineMayTellWhichVersionOfTheServerListedItsCachedCopy) {
    // Older builds take the listing alone, or none where its fields are empty.
    for (const char* line : {"a|x|5|18|y|7|11", "a|x|5|2|||11"}) {
        // The seventh field is the version that listed the cached copy. Its place is kept by empty
        // fields when there is no listing to fetch.
        const auto table = ParseGroupTable(line, TableSource::Cache);
        EXPECT_EQ(table.files.at(0).cachedVer, 11) << line;
        EXPECT_EQ(ResInfo::FromStored("resources", table.files.at(0))->ToString(), line);
    }
    EXPECT_EQ(ParseGroupTable("a|x|5|18|y|7", TableSource::Cache).files.at(0).cachedVer, std::nullopt);
    EXPECT_THROW(ParseGroupTable("a|x|5|2|||eleven", TableSource::Cache), MalformedVersionFile);

    // The version of the table that listed the next copy lasts until that copy is fetched, in whatever run.
    for (const auto& [line, cached, listed] :
         {std::tuple{"a|x|5|18|y|7|11|12", 11, 12}, {"a|x|5|18|y|7||12", -1, 12}}) {
        // The eighth field is the version that listed the next copy; -1 stands here for an absent
        // seventh.
        const auto file = ParseGroupTable(line, TableSource::Cache).files.at(0);
        EXPECT_EQ(file.cachedVer.value_or(-1), cached) << line;
        EXPECT_EQ(file.listedVer, listed) << line;
        const auto entry = ResInfo::FromStored("resources", file);
        EXPECT_EQ(entry->ToString(), line);
        // Taking the copy moves the listing into the entry's own fields: y and 7 replace x and 5,
        // 18 loses its flag and becomes 2, and version 12 moves from the eighth field to the
        // seventh.
        entry->TakeListedCopy(*entry->Expected());
        EXPECT_EQ(entry->ToString(), "a|y|7|2|||12") << "the copy fetched is of the version that listed it";
    }
}

TEST(VersionFiles, NamesThatLeaveTheirFolderAreLeftOut) {
    for (const std::string name : {"../a", "a/../../b", "a\\..\\..\\b", "..", "/etc/a", "\\a", "C:/a", ""}) {
        // The second line has dots in its name but stays inside its folder, so a count of 1 shows
        // both that the bad name is dropped and that reading goes on after it.
        const std::string text = name + "|x|1|1\na..b/...|x|1|1";
        EXPECT_EQ(ParseGroupTable(text, TableSource::Cache).files.size(), 1u) << name;
        EXPECT_EQ(ParseVersionIndex(text).groups.size(), 1u) << name;
    }
}

}  // namespace
}  // namespace hm
