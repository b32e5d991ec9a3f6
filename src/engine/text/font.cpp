/*
 * Chooses the face that draws a character. A named family is asked first, then the fallback
 * families in their order, then any installed face that covers the character. The yes-or-no test
 * stops at a named family, while the lookup for drawing goes on to the fallbacks and throws only
 * when even a question mark finds no face.
 */
#include "engine/text/font.h"

#include <stdexcept>

#include "engine/text/font_face.h"
#include "engine/text/unicode.h"

namespace hm {
namespace {

constexpr const char* fallbackFamilies[] = {"Roboto", "Noto Sans Arabic UI", "Noto Sans Thai UI",
                                            "Noto Sans Devanagari UI", "WenQuanYi Micro Hei"};

const FontFace* FaceWith(char32_t character, const std::string& family, bool bold) {
    const FontFace* face = FontFace::Find(family, bold);
    return face && face->Has(character) ? face : nullptr;
}

const FontFace* FallbackWith(char32_t character, bool bold) {
    // Order decides here: the first family that has the character wins, even if a later one has it
    // too.
    for (const char* family : fallbackFamilies)
        if (const FontFace* face = FaceWith(character, family, bold)) return face;
    return FontFace::FindCovering(character, bold);
}

}  // namespace

bool Font::HasCharacter(char32_t character) const {
    if (Unicode::IsInvisible(character)) return true;
    return (family_.empty() ? FallbackWith(character, false) : FaceWith(character, family_, false)) != nullptr;
}

const FontFace& Font::FaceFor(char32_t character, bool bold) const {
    const FontFace* face = family_.empty() ? nullptr : FaceWith(character, family_, bold);
    if (!face) face = FallbackWith(character, bold);
    if (!face) face = FallbackWith(U'?', bold);  // Its box for a missing glyph is drawn.
    if (!face) throw std::runtime_error("no font is installed");
    return *face;
}

}  // namespace hm
