/*
 * Finds installed fonts through fontconfig, loads them with FreeType and draws their glyphs as
 * coverage bitmaps. A lookup by family or by character goes to one process-wide registry, which
 * remembers its answers, misses included, and owns the loaded faces, so the pointers handed out
 * stay valid while it lives. Each face also carries a HarfBuzz font made from the same file and
 * index. Drawing sets the size, then thickens, shifts and renders the outline in the face's single
 * glyph slot.
 */
#include "engine/text/font_face.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace hm {
namespace {

// Fonts disagree widely about their line height; labels of one size should not.
constexpr float minLineHeightEms = 1.2f;
constexpr float maxLineHeightEms = 1.36f;
constexpr float thickeningEms = 0.03f;
// FreeType measures sizes and outlines in 64ths of a pixel.
constexpr float unitsPerPixel = 64;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* AsFc(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Gives the first value of the property, or an empty string when the pattern has none.
std::string StringOf(const Pattern& pattern, const char* property) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern.get(), property, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value)
                                                                                   : "";
}

int IntegerOf(const Pattern& pattern, const char* property) {
    int value = 0;
    FcPatternGetInteger(pattern.get(), property, 0, &value);
    return value;
}

/// The installed fonts, and the faces and answers found among them so far.
class InstalledFonts {
public:
    static InstalledFonts& Get() {
        static InstalledFonts fonts;
        return fonts;
    }

    InstalledFonts() {
        FT_Library library = nullptr;
        // The member initialisers have run by now, so a failed fontconfig start shows as a null
        // `config_`.
        if (!config_ || FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot read the installed fonts");
        library_.reset(library);
    }

    const FontFace* OfFamily(const std::string& family, bool bold) {
        // A new entry starts as null and stays so when nothing suitable is found, so a missing
        // family is searched for only once.
        const auto [entry, isNew] = byFamily_.try_emplace({family, bold});
        if (isNew) {
            const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
            FcPatternAddString(wanted.get(), FC_FAMILY, AsFc(family));
            const Pattern match = Match(wanted, bold);
            // Fontconfig answers with the nearest font when the family is missing, so the name
            // must be compared.
            if (match && StringOf(match, FC_FAMILY) == family) entry->second = Load(match, bold);
        }
        return entry->second;
    }

    const FontFace* Covering(char32_t character, bool bold) {
        const auto [entry, isNew] = byCharacter_.try_emplace({character, bold});
        if (isNew) {
            const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> set(FcCharSetCreate(), FcCharSetDestroy);
            FcCharSetAddChar(set.get(), character);
            const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
            FcPatternAddCharSet(wanted.get(), FC_CHARSET, set.get());
            const Pattern match = Match(wanted, bold);
            const FontFace* face = match ? Load(match, bold) : nullptr;
            // The nearest match may still lack the character, so the face itself is asked.
            if (face && face->Has(character)) entry->second = face;
        }
        return entry->second;
    }

private:
    /// The user's substitution rules are left out, so that the game looks the same everywhere.
    Pattern Match(const Pattern& wanted, bool bold) const {
        // This adds to the caller's pattern, so each search needs a pattern of its own.
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultNoMatch;
        return {FcFontMatch(config_.get(), wanted.get(), &result), FcPatternDestroy};
    }

    const FontFace* Load(const Pattern& match, bool bold) {
        const std::string file = StringOf(match, FC_FILE);
        const int index = IntegerOf(match, FC_INDEX);
        // Both lookups meet here, so a file found by family and again by character is loaded once.
        // Weight is part of the key because the same file may serve as regular and, thickened, as
        // bold.
        auto& loaded = faces_[{file, index, bold}];
        FT_Face face = nullptr;
        if (!loaded && FT_New_Face(library_.get(), file.c_str(), index, &face) == 0)
            loaded = std::make_unique<FontFace>(face, file, index, bold && !(face->style_flags & FT_STYLE_FLAG_BOLD));
        return loaded.get();
    }

    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config_{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    // Declared after `library_` and so destroyed before it: FreeType faces must be released while
    // their library still exists.
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<FontFace>> faces_;
    std::map<std::pair<std::string, bool>, const FontFace*> byFamily_;
    std::map<std::pair<char32_t, bool>, const FontFace*> byCharacter_;
};

hb_font_t* CreateShaper(const std::string& file, int index) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    hb_font_t* font = hb_font_create(face);
    // HarfBuzz counts references: the font holds the face and the face holds the blob, so dropping
    // ours leaves the font as their owner.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

}  // namespace

const FontFace* FontFace::Find(const std::string& family, bool bold) {
    return InstalledFonts::Get().OfFamily(family, bold);
}

const FontFace* FontFace::FindCovering(char32_t character, bool bold) {
    return InstalledFonts::Get().Covering(character, bold);
}

FontFace::FontFace(FT_FaceRec_* face, const std::string& file, int index, bool thicken)
    : face_(face, FT_Done_Face), shaper_(CreateShaper(file, index), hb_font_destroy), thicken_(thicken) {}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(face_.get(), character) != 0;
}

float FontFace::LineHeight() const {
    // A font with 2048 units to the em and a height of 2300 has 1.12 ems, which is raised to 1.2;
    // one of 3000 has 1.46, which is lowered to 1.36.
    return std::clamp(face_->height / UnitsPerEm(), minLineHeightEms, maxLineHeightEms);
}

float FontFace::UnitsPerEm() const {
    // FreeType gives a meaningful em size only for scalable fonts; the minimum of 1 keeps callers
    // from dividing by zero.
    return std::max<float>(face_->units_per_EM, 1);
}

GlyphBitmap FontFace::Rasterise(uint32_t glyph, float pixelSize, float shift) const {
    constexpr int pointsPerInch = 72;
    FT_GlyphSlot slot = face_->glyph;
    // At 72 points to the inch a point is a pixel, so 12.5 pixels are passed as 800. The width of
    // 0 means the same as the height. Hinting is off so that outlines keep their shape at
    // fractional positions.
    if (FT_Set_Char_Size(face_.get(), 0, std::lround(pixelSize * unitsPerPixel), pointsPerInch, pointsPerInch) != 0 ||
        FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // At 20 pixels this is 0.03 * 20 * 64 = 38.4, rounded to 38 units, or about 0.6 of a pixel.
    if (thicken_) FT_Outline_Embolden(&slot->outline, std::lround(pixelSize * thickeningEms * unitsPerPixel));
    // The outline must be moved before it is rendered; a shift of one third becomes 21 units.
    FT_Outline_Translate(&slot->outline, std::lround(shift * unitsPerPixel), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = slot->bitmap;
    GlyphBitmap bitmap{
        static_cast<int>(source.width), static_cast<int>(source.rows), slot->bitmap_left, slot->bitmap_top, {}};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than the width; the copy is packed
        // without the gaps.
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace hm
