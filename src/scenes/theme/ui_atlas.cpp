/*
 * Packs the painted shapes and the icon files into one texture of equal cells and looks up their
 * sprites by name. The constructor lists the art, fixes the grid's size and registers the sprites,
 * while the pixels come from a deferred call to PaintAtlas. An entry's place in the list decides
 * its cell, and both steps go through CellOrigin, so sprite regions and painted pixels agree as
 * long as they use the same list.
 */
#include "scenes/theme/ui_atlas.h"

#include <fstream>
#include <sstream>

#include "engine/core/application.h"
#include "engine/render/texture.h"
#include "scenes/theme/theme.h"

namespace hm {
namespace {

constexpr int columns = 8;
constexpr int cellPixels = 192;
constexpr int artPixels = 160;  // The rest of a cell keeps neighbours from bleeding in when the texture is scaled down.
constexpr int gutterPixels = (cellPixels - artPixels) / 2;
constexpr float halfArt = artPixels / 2.0f;

struct Art {
    std::string name;
    bool sliced;
    std::function<Picture()> paint;
};

/// How far a point, measured from the centre, lies inside a rounded square that fills the cell.
float Depth(Vec2 point, float radius) {
    // With a radius of 64, `corner` is the distance past 16: the middle of an edge gives depth 0,
    // the centre 80, and the square's own corner about -26.5, which is outside. With a radius of
    // 80 the result is a plain circle.
    const Vec2 corner = glm::abs(point) - (halfArt - radius);
    return radius - glm::length(glm::max(corner, 0.0f)) - std::min(std::max(corner.x, corner.y), 0.0f);
}

Art Shape(std::string name, float radius, Color (*shade)(float depth)) {
    return {std::move(name), radius < halfArt, [=] {
                Picture picture(artPixels, artPixels);
                for (int y = 0; y < artPixels; ++y) {
                    for (int x = 0; x < artPixels; ++x)
                        picture.At(x, y) = shade(Depth(Vec2(x, y) + 0.5f - halfArt, radius));
                }
                return picture;
            }};
}

// Depth is in pixels, so clamping it gives an edge that fades over one pixel: a depth of 0.5 is
// half opaque.
Color White(float alpha) {
    return Colors::white.WithAlpha(Clamp01(alpha));
}

std::vector<Art> Shapes() {
    constexpr float radius = UiAtlas::shapeRadius;
    // Taking the lesser of `depth` and `15 - depth` keeps a band 15 pixels wide. The squares make
    // light fall off quickly: halfway in, a glow has an alpha of 0.25.
    return {
        Shape("disc", halfArt, [](float depth) { return White(depth); }),
        Shape("ring", halfArt, [](float depth) { return White(std::min(depth, 15 - depth)); }),
        Shape("glow", halfArt, [](float depth) { return White(std::pow(Clamp01(depth / halfArt), 2.0f)); }),
        Shape("rounded", radius, [](float depth) { return White(depth); }),
        Shape("outline", radius, [](float depth) { return White(std::min(depth, 8 - depth)); }),
        Shape("halo", radius, [](float depth) { return White(std::pow(Clamp01(depth / radius), 2.0f)); }),
        Shape("card", radius,
              [](float depth) { return Lerp(Theme::line, Theme::panel, depth - 5).WithAlpha(Clamp01(depth)); }),
    };
}

Picture PaintIcon(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    Picture picture = Picture::DecodeSvg(text.str(), artPixels, artPixels).value();
    for (Color32& pixel : picture.pixels) pixel.r = pixel.g = pixel.b = 255;  // No dark fringe when filtered.
    return picture;
}

std::vector<Art> AllArt() {
    std::vector<Art> art = Shapes();
    // The set sorts the paths, as directory_iterator promises no order.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(App().Env().installFolder / "assets/icons")) {
        files.insert(entry.path());
    }
    // A file left.svg is named "left"; a name equal to an earlier one takes over its entry in the
    // map.
    for (const auto& file : files) art.push_back({file.stem(), false, [file] { return PaintIcon(file); }});
    return art;
}

glm::ivec2 CellOrigin(int index) {
    // Index 10 lies in column 2 of row 1, at (384, 192).
    return glm::ivec2(index % columns, index / columns) * cellPixels;
}

Picture PaintAtlas(const std::vector<Art>& art, glm::ivec2 size) {
    Picture atlas(size.x, size.y);
    for (int i = 0; i < std::ssize(art); ++i) {
        const Picture picture = art[i].paint();
        const glm::ivec2 origin = CellOrigin(i);
        // The gutter is transparent, in the colour of the art's edge.
        Color32 gutter = picture.At(0, 0);
        gutter.a = 0;
        for (int y = 0; y < cellPixels; ++y) std::fill_n(&atlas.At(origin.x, origin.y + y), cellPixels, gutter);
        for (int y = 0; y < artPixels; ++y) {
            std::copy_n(&picture.pixels[y * artPixels], artPixels,
                        &atlas.At(origin.x + gutterPixels, origin.y + gutterPixels + y));
        }
    }
    return atlas;
}

}  // namespace

UiAtlas::UiAtlas() {
    const std::vector<Art> art = AllArt();
    // Rounds up to whole rows: 37 pieces make 5 rows, so 1536 x 960 pixels.
    const glm::ivec2 size = glm::ivec2(columns, (art.size() + columns - 1) / columns) * cellPixels;
    // Captures copies, because the painting may run after this constructor has returned.
    const TexturePtr texture = Texture::Deferred(size.x, size.y, [=] { return PaintAtlas(art, size); });

    for (int i = 0; i < std::ssize(art); ++i) {
        const Vec2 corner(CellOrigin(i) + gutterPixels);
        // Matches the painted corners, which leaves 160 - 2 * 64 = 32 pixels in the middle to
        // stretch.
        const float border = art[i].sliced ? shapeRadius : 0;
        sprites_[art[i].name] = std::make_shared<Sprite>(Sprite{.name = art[i].name,
                                                                .texture = texture,
                                                                .region = {corner, corner + Vec2(artPixels)},
                                                                .border = {border, border, border, border}});
    }
}

const SpritePtr& UiAtlas::Get(std::string_view name) const {
    const auto found = sprites_.find(name);
    if (found == sprites_.end()) throw std::invalid_argument(fmt::format("there is no icon named '{}'", name));
    // Refers to the map's own entry, so it must not outlive the atlas.
    return found->second;
}

}  // namespace hm
