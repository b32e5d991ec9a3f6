/*
 * Turns styled text into glyphs measured in ems. ShapeText cuts the text at line feeds,
 * SplitIntoRuns cuts each paragraph into runs of one face and script, and ShapeRun passes each run
 * through HarfBuzz and appends the glyphs to the paragraph. An index into the paragraph's
 * characters ties the steps together: run bounds, styles and glyph clusters all use it, so
 * characters may be replaced one for one but not added or removed.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <memory>
#include <span>

#include <hb.h>

#include "engine/text/font_face.h"
#include "engine/text/unicode.h"

namespace hm {
namespace {

// Half-open range of paragraph characters. The script stays common until a character with a script
// of its own joins.
struct Run {
    size_t begin;
    size_t end;
    const FontFace* face;
    hb_script_t script;
};

/// Digits, punctuation and marks have no script of their own and give "common".
hb_script_t ScriptOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    // Common is the one value that SplitIntoRuns lets join a run of any script.
    return script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN ? HB_SCRIPT_COMMON : script;
}

std::vector<Run> SplitIntoRuns(const std::u32string& characters, std::span<const CharacterStyle> styles,
                               const Font& font, bool bold) {
    std::vector<Run> runs;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        const bool invisible = Unicode::IsInvisible(character);
        // An invisible character stays in the run before it whatever its face, so that a joiner
        // does not part its neighbours. A mark stays only if that face can draw it; otherwise it
        // looks for a face like any other character.
        if (!runs.empty() && (invisible || (Unicode::IsCombining(character) && runs.back().face->Has(character)))) {
            ++runs.back().end;
            continue;
        }
        // An invisible character gets here only at the start of a paragraph. It draws nothing, so
        // the face for a space will do.
        const FontFace* face = &font.FaceFor(invisible ? U' ' : character, bold || styles[i].bold);
        const hb_script_t script = ScriptOf(character);
        const bool continues =
            !runs.empty() && runs.back().face == face &&
            (script == HB_SCRIPT_COMMON || runs.back().script == HB_SCRIPT_COMMON || runs.back().script == script);
        if (!continues) runs.push_back({i, i, face, script});
        // In "12 ab" the digits open a common run, and "a" then makes the whole run Latin. A
        // Cyrillic letter after that opens a new run even in the same face.
        if (script != HB_SCRIPT_COMMON) runs.back().script = script;
        ++runs.back().end;
    }
    return runs;
}

void ShapeRun(const Run& run, std::span<const CharacterStyle> styles, ShapedParagraph& paragraph) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owner.get();
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster is the index in the paragraph, not in the run, so that character and style can
    // be looked up after shaping.
    for (size_t i = run.begin; i < run.end; ++i)
        hb_buffer_add(buffer, paragraph.characters[i], static_cast<unsigned>(i));
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_set_script(buffer, run.script);
    // Right-to-left scripts too: their letters already stand in visual order, and the other
    // direction would turn them round again.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(run.face->Shaper(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const float ems = 1 / run.face->UnitsPerEm();
    for (unsigned i = 0; i < count; ++i) {
        // Characters that merge into one glyph share the cluster of the first, so a ligature takes
        // its first letter's colour.
        const uint32_t cluster = infos[i].cluster;
        const char32_t character = paragraph.characters[cluster];
        paragraph.glyphs.push_back({.face = run.face,
                                    .index = infos[i].codepoint,
                                    .cluster = cluster,
                                    .advance = positions[i].x_advance * ems,
                                    .offset = glm::vec2(positions[i].x_offset, positions[i].y_offset) * ems,
                                    .rgba = styles[cluster].rgba,
                                    .isBlank = character == U' ' || character == U'\u3000'});
    }
}

/// No font has glyphs for the control characters.
char32_t Printable(char32_t character) {
    if (character == U'\t') return U' ';
    // The zero-width space holds the place of the control character, which keeps the styles
    // aligned, and shaping then removes it as ignorable.
    return character < U' ' ? U'\u200B' : character;
}

}  // namespace

ShapedText ShapeText(const StyledText& text, const Font& font, bool bold) {
    // Starting from the face of the space gives an empty text a height as well.
    ShapedText shaped{.paragraphs = {}, .lineHeight = font.FaceFor(U' ', bold).LineHeight()};
    const size_t length = text.characters.size();
    // With `<=`, an empty text still gives one paragraph, and "a\n" gives two, the last one empty.
    for (size_t begin = 0; begin <= length;) {
        const size_t end = std::min(text.characters.find(U'\n', begin), length);
        ShapedParagraph& paragraph = shaped.paragraphs.emplace_back();
        for (size_t i = begin; i < end; ++i) paragraph.characters += Printable(text.characters[i]);
        const auto styles = std::span(text.styles).subspan(begin, end - begin);
        for (const Run& run : SplitIntoRuns(paragraph.characters, styles, font, bold)) {
            ShapeRun(run, styles, paragraph);
            shaped.lineHeight = std::max(shaped.lineHeight, run.face->LineHeight());
        }
        begin = end + 1;
    }
    return shaped;
}

}  // namespace hm
