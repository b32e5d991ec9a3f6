/*
 * Feeds arbitrary bytes to the ID3 tag parser and aborts if an accepted tag has a picture that is
 * not a run of the input's own bytes, or a text that changes when it is decoded and encoded again.
 */
#include <cstdlib>

#include "devtools/chart_maker/read_mp3_icon.h"
#include "engine/text/unicode.h"
#include "fuzz_target.h"

std::vector<std::string> hm::FuzzSeeds() {
    using namespace std::string_literals;
    // Without the s suffix the string would end at its first zero byte, right after TIT2.
    const auto frames =
        "TIT2\0\0\0\5\0\0\0Caf\xE9"
        "TPE1\0\0\0\7\0\0\1\xFF\xFE\x3C\xD8\xB5\xDF"
        "TALB\0\0\0\3\0\0\2\0Z"
        "COMM\0\0\0\4\0\0\3\xE6\xAD\x8C"
        "APIC\0\0\0\7\0\0\0x\0\x89PNG"s;
    const auto header = "ID3\3\0\0\0\0\0\x7F"s;
    const auto extendedHeader = "ID3\3\0\x40\0\0\0\x7F\0\0\0\6\0\0\0\0\0\0"s;
    return {header + frames, extendedHeader + frames};
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto tag = hm::ReadMP3Icon::ParseTag(bytes);
    if (!tag) return 0;

    // An empty picture is found at position 0, so a tag without one passes.
    if (bytes.find(tag->picture) == std::string_view::npos) std::abort();
    for (const std::string& text : tag->texts) {
        if (hm::Unicode::Encode(hm::Unicode::Decode(text)) != text) std::abort();
    }
    return 0;
}
