/*
 * Checks the reader of ID3 tags on files built byte by byte. Frame and Header assemble the tags,
 * and the tests look at the six texts returned, the picture saved and the point where reading
 * stops.
 */
#include "devtools/chart_maker/read_mp3_icon.h"

#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/test_app.h"

namespace hm {
namespace {

using namespace testing;
using namespace std::string_literals;

// Writes the size with its high byte first and the upper two bytes zero, so a body must stay below
// 65536 bytes.
std::string Frame(const std::string& id, const std::string& body) {
    return id + "\0\0"s + static_cast<char>(body.size() >> 8) + static_cast<char>(body.size()) + "\0\0"s + body;
}

// A tag's size has seven bits to a byte: 9000 becomes 70 and 40, since 70 * 128 + 40 = 9000.
std::string Header(size_t size, char flags = 0) {
    return "ID3\3\0"s + flags + "\0\0"s + static_cast<char>(size >> 7) + static_cast<char>(size & 0x7F);
}

TEST(TagReader, ReadsTextsInEveryEncodingAndSavesThePicture) {
    const TestApp app;
    const std::string picture = "\xFF\xD8" + std::string(300, 'p') + "\x89P";
    // The ten x bytes take the place of the extended header that flag 0x40 announces. The first
    // byte of a text body names its encoding, and the unknown 4 gives an empty text.
    const std::string frames = std::string(10, 'x') + Frame("TIT2", "\0Caf\xE9\0"s) +
                               Frame("APIC", "\0image/jpeg\0\3\0"s + picture) +
                               Frame("TPE1", "\1\xFF\xFEZ\0\x3C\xD8\xB5\xDF"s) + Frame("TALB", "\2\x6B\x4C") +
                               Frame("TIME", "\3é") + Frame("COMM", "\4unknown");
    const auto file = app.DataFolder() / "song.mp3";
    ASSERT_FALSE(WriteFileAtomically(file, Header(frames.size(), 0x40) + frames + "audio"));

    EXPECT_THAT(ReadMP3Icon::ReadMp3(file, "../icon", app.DataFolder() / "covers"),
                ElementsAre("TIT2Café", "Z🎵", "歌", "TYERé", "", ""));
    EXPECT_EQ(ReadFile(app.DataFolder() / "covers/..icon.jpeg"), picture);
}

TEST(TagReader, ReportsAMissingPictureOnlyForATaggedFile) {
    const TestApp app;
    // The passes share one app and its log, so the case that logs the message comes last.
    for (const auto& [bytes, tagged] : {std::pair{"no tag at all"s, false}, {"ID3"s, false}, {Header(0), true}}) {
        ASSERT_FALSE(WriteFileAtomically(app.DataFolder() / "song.mp3", bytes));
        EXPECT_THAT(ReadMP3Icon::ReadMp3(app.DataFolder() / "song.mp3", "icon", app.DataFolder()), Each(""));
        EXPECT_EQ(app.Logged("无图：icon"), tagged);
    }
}

// The album frame is out of reach in four ways: it crosses the end of the tag by one byte, it
// crosses the end of the file, its size is the largest that four bytes hold, or an empty frame
// stands before it. The artist read earlier is kept each time.
TEST(TagReader, StopsAtAFrameThatLeavesTheTagOrTheFile) {
    const std::string good = Frame("TPE1", "\3Ann");
    const std::string album = Frame("TALB", "\3Album");
    const std::string cases[] = {
        Header(good.size() + album.size() - 1) + good + album,
        Header(9000) + good + album.substr(0, album.size() - 1),
        Header(9000) + good + "TALB\xFF\xFF\xFF\xFF\0\0\3Album"s,
        Header(9000) + good + Frame("TXXX", "") + album,
    };
    for (const std::string& bytes : cases) {
        EXPECT_THAT(ReadMP3Icon::ParseTag(bytes).value().texts, ElementsAre("", "Ann", "", "", "", ""));
    }
}

}  // namespace
}  // namespace hm
