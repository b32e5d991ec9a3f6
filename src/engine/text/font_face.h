#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace hm {

/// The coverage picture of one glyph, rows from the top. `left` and `top` lead from the pen to its top left corner.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// One weight of one installed font family. Faces are loaded once and kept for the life of the process; only the main
/// thread may use them.
class FontFace {
public:
    /// Null when the family is not installed. A family without a bold weight is thickened.
    static const FontFace* Find(const std::string& family, bool bold);
    /// Any installed face that has the character, or null.
    static const FontFace* FindCovering(char32_t character, bool bold);

    FontFace(FT_FaceRec_* face, const std::string& file, int index, bool thicken);
    ~FontFace();

    bool Has(char32_t character) const;
    /// The distance between baselines, in ems.
    float LineHeight() const;
    float UnitsPerEm() const;
    hb_font_t* Shaper() const { return shaper_.get(); }
    /// Draws a glyph at `pixelSize` pixels to the em, moved right by `shift`, a fraction of a pixel.
    GlyphBitmap Rasterise(uint32_t glyph, float pixelSize, float shift) const;

private:
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> face_;
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> shaper_;
    bool thicken_;
};

}  // namespace hm
