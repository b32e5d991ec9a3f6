/*
 * Takes the texts and the cover picture out of the ID3 tag at the start of an MP3 file. `ParseTag`
 * walks the frames, and `ReadFrame` puts those it knows into fixed slots of the `Tag`, with text
 * converted to UTF-8 by `FrameText`. `ReadMp3` wraps this with the file access: it saves the
 * picture and returns the texts.
 */
#include "devtools/chart_maker/read_mp3_icon.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/format/strings.h"
#include "engine/storage/files.h"
#include "engine/text/unicode.h"

namespace hm::ReadMP3Icon {
namespace {

/// The tag's header, its extended header and each frame's header all have this size.
constexpr size_t headerSize = 10;
constexpr unsigned char extendedHeaderFlag = 0x40;

// The first byte of a text frame is cast to this, so the order must stay as it is.
enum class Encoding : char { Latin1, Utf16, Utf16BigEndian, Utf8 };

// The tag's size uses only seven bits of each byte: 00 00 02 01 is 2 * 128 + 1 = 257. With eight
// bits the same bytes would give 513.
size_t BigEndian(std::string_view bytes, int bitsPerByte) {
    size_t value = 0;
    for (const unsigned char byte : bytes) value = value << bitsPerByte | (byte & ((1u << bitsPerByte) - 1));
    return value;
}

std::u32string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u32string text;
    // An odd byte at the end is ignored.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The flag serves as an index: in little-endian order the high byte is the second, so 41
        // 00 gives 0x0041.
        const char32_t unit =
            static_cast<unsigned char>(bytes[i + !bigEndian]) << 8 | static_cast<unsigned char>(bytes[i + bigEndian]);
        if (unit == 0xFFFE) {  // A byte-order mark, read the wrong way round.
            bigEndian = !bigEndian;
        } else if ((unit & 0xFC00) == 0xDC00 && !text.empty() && (text.back() & ~0x3FFu) == 0xD800) {
            // Joins a surrogate pair: 0xD83D is already stored, and 0xDE00 turns it into 0x10000 +
            // 0xF600 = 0x1F600.
            text.back() = 0x10000 + ((text.back() & 0x3FF) << 10 | (unit & 0x3FF));
        } else if (unit != 0xFEFF) {
            text += unit;
        }
    }
    // Surrogates that found no partner are not valid characters, so they are replaced before
    // encoding.
    std::ranges::replace_if(
        text, [](char32_t unit) { return (unit & ~0x7FFu) == 0xD800; }, U'\uFFFD');
    return text;
}

// The body must not be empty; `ParseTag` ensures this by stopping at a size of 0. An unknown
// encoding byte gives an empty text.
std::string FrameText(std::string_view body) {
    const std::string_view bytes = body.substr(1);
    std::u32string text;
    switch (static_cast<Encoding>(body.front())) {
        case Encoding::Latin1:
            for (const unsigned char byte : bytes) text += byte;
            break;
        case Encoding::Utf16: text = DecodeUtf16(bytes, false); break;
        case Encoding::Utf16BigEndian: text = DecodeUtf16(bytes, true); break;
        case Encoding::Utf8: text = Unicode::Decode(bytes); break;
    }
    while (text.ends_with(U'\0')) text.pop_back();
    return Unicode::Encode(text);
}

void ReadFrame(std::string_view id, std::string_view body, Tag& tag) {
    if (id == "TIT2") tag.texts[0] = "TIT2" + FrameText(body);
    if (id == "TPE1") tag.texts[1] = FrameText(body);
    if (id == "TALB") tag.texts[2] = FrameText(body);
    if (id == "TIME") tag.texts[3] = "TYER" + FrameText(body);
    if (id == "COMM") tag.texts[4] = FrameText(body);
    if (id == "APIC") {
        // The picture is found by its PNG or JPEG signature, which skips the fields before it.
        // `npos` is the largest value, so when one signature is missing, the other wins.
        const size_t start = std::min(body.find("\x89P"), body.find("\xFF\xD8"));
        if (start != std::string_view::npos) tag.picture = body.substr(start);
    }
}

}  // namespace

std::optional<Tag> ParseTag(std::string_view bytes) {
    if (bytes.size() < headerSize || !EqualsIgnoringCase(bytes.substr(0, 3), "ID3")) return std::nullopt;

    // `substr` cuts a size that runs past the end of the file down to what is there.
    std::string_view frames = bytes.substr(headerSize, BigEndian(bytes.substr(6, 4), 7));
    if (bytes[5] & extendedHeaderFlag) frames.remove_prefix(std::min(headerSize, frames.size()));

    Tag tag;
    while (frames.size() > headerSize) {
        const size_t size = BigEndian(frames.substr(4, 4), 8);
        // A size of 0 marks the padding after the last frame. For this or a size beyond the tag,
        // the walk ends and keeps what it has read. The loop condition keeps the subtraction from
        // wrapping round.
        if (size == 0 || size > frames.size() - headerSize) break;
        ReadFrame(frames.substr(0, 4), frames.substr(headerSize, size), tag);
        frames.remove_prefix(headerSize + size);
    }
    return tag;
}

Texts ReadMp3(const std::filesystem::path& path, std::string_view iconName, const std::filesystem::path& coverFolder) {
    const auto bytes = ReadFile(path);
    if (!bytes) {
        Log::Error("Cannot read {}", path.string());
        return {};
    }
    const auto tag = ParseTag(*bytes);
    if (!tag) return {};

    // Slashes are removed so that the name cannot point into a subfolder: "a/b" becomes "ab.jpeg".
    const auto cover = coverFolder / (Replace(iconName, "/", "") + ".jpeg");
    if (tag->picture.empty()) {
        Log::Error("无图：{}", iconName);
    } else if (const auto error = WriteFileAtomically(cover, tag->picture)) {
        Log::Error("Cannot write {}: {}", cover.string(), error.message());
    }
    // The texts are returned even when the cover is missing or cannot be written.
    return tag->texts;
}

}  // namespace hm::ReadMP3Icon
