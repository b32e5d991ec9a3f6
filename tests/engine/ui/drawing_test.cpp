/*
 * Renders small canvases and reads single pixels back, which covers the way from image settings
 * through the draw list to the renderer. At translates canvas points, counted from the centre,
 * into pixels of a picture half that size. A black backdrop makes the red channel tell where a
 * white image was drawn. The last test counts batches instead of looking at pixels.
 */
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/ui_fixture.h"

namespace hm {
namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color blue{0, 0, 1, 1};

class Drawing : public UiFixture {
protected:
    Drawing() { Box("backdrop", {}, {1080, 1920})->Add<Image>()->color = Colors::black; }

    /// The pixel at a point of the canvas.
    static Color32 At(const Picture& picture, int x, int y) { return picture.At(270 + x / 2, 480 - y / 2); }

    /// Blue, with a red band of 8 pixels along the top.
    static SpritePtr Banded() {
        Picture picture(32, 32, blue);
        std::fill_n(picture.pixels.begin(), 32 * 8, red);
        // The border of 12 holds the whole red band of 8, so slicing keeps the band out of the
        // stretched middle.
        return Sprite::Create(Texture::FromPicture(std::move(picture)), "banded", {12, 12, 12, 12});
    }
};

TEST_F(Drawing, ImagesAreSlicedFilledMaskedAndFaded) {
    const auto sliced = Box("sliced", {0, 600}, {400, 400})->Add<Image>();
    sliced->sprite = Banded();
    sliced->type = Image::Type::Sliced;
    sliced->borderScale = 2;
    const auto dial = Box("dial", {}, {400, 400})->Add<Image>();
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    // 0.3 of a turn is 108 degrees, clockwise from the top. The points checked lie at 45 and about
    // 102 degrees, inside, and at 135 and just before the top, outside.
    dial->fillAmount = 0.3f;
    const auto mask = Box("mask", {0, -600}, {200, 200});
    mask->Add<RectMask>();
    mask->Add<CanvasGroup>()->alpha = 0.5f;
    Box("wide", {}, {800, 100}, mask)->Add<Image>();

    const Picture picture = Global<Renderer>().Capture();
    EXPECT_EQ(At(picture, 0, 794), Color32(red));
    // Thirty units below the top edge at 800. Stretched as a whole, the red quarter would reach
    // down to 700; sliced, it stays within the border.
    EXPECT_EQ(At(picture, 0, 770), Color32(blue));
    EXPECT_EQ(At(picture, 190, 190).r, 255);
    EXPECT_EQ(At(picture, 190, -40).r, 255);
    EXPECT_EQ(At(picture, 100, -100).r, 0);
    EXPECT_EQ(At(picture, -20, 190).r, 0);
    // White at half alpha over black gives 128. The mask ends at x = 100, so nothing shows at 110
    // though the image is 800 wide.
    EXPECT_NEAR(At(picture, 90, -600).r, 128, 2);
    EXPECT_EQ(At(picture, 110, -600).r, 0);
}

TEST_F(Drawing, APressedButtonDarkensAndSinksUntilItIsReleased) {
    const auto button = Box("button", {}, {300, 100});
    button->Add<Image>();
    button->Add<Button>();
    Press(CentreOf(button));
    const Picture pressed = Global<Renderer>().Capture();
    EXPECT_LT(At(pressed, 0, 0).r, 220);
    // Four units inside the resting edge at 150: the pressed button has shrunk enough to uncover
    // the backdrop here.
    EXPECT_EQ(At(pressed, 146, 0).r, 0);

    Release();
    // The button returns over some frames, so it needs this time before its edge is back in place.
    app.RunSeconds(0.3);
    EXPECT_EQ(At(Global<Renderer>().Capture(), 146, 0).r, 255);
}

TEST_F(Drawing, RowsOfPicturesAndTextsShareDrawCalls) {
    const SpritePtr sprite = Banded();
    const auto list = Box("list", {}, {800, 1500});
    list->Add<RectMask>();
    for (int i = 0; i < 40; ++i) {
        // The list spans 750 to -750, so the rows at those two heights are cut in half, 14 between
        // them are whole, and the rest lie outside. That gives 1 + 3 * 2 = 7 batches.
        const auto row = Box("row", {0, 750 - i * 100}, {800, 90}, list);
        row->Add<Image>()->sprite = sprite;
        Box("label", {}, {600, 60}, row)->Add<Text>()->SetText(fmt::format("Row {} 歌 เพลง", i));
    }
    DrawList drawn;
    root->Get<Canvas>()->DrawOverlay(drawn);
    EXPECT_LE(drawn.Batches().size(), 7u);  // The backdrop; a picture and a text for the whole rows and each cut one.
}

}  // namespace
}  // namespace hm
