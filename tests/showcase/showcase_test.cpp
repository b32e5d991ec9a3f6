/*
 * Plays the showcase scene through driver scripts without a display, then checks the result in a
 * screenshot or in the log. Each Run makes a new Driver over the same Player, so the scene keeps
 * its state from one script to the next.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/render/camera.h"
#include "engine/render/effects/bloom.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/files.h"
#include "showcase/showcase_scene.h"
#include "support/temp_folder.h"

namespace hm {
namespace {

int CountPixels(const Picture& picture, int firstRow, int endRow, const std::function<bool(Color32)>& matches) {
    // Pixels lie row after row from the top: in a picture 540 wide, row 480 starts at index
    // 259200. endRow itself is left out.
    const auto pixels = picture.pixels.begin();
    return static_cast<int>(std::count_if(pixels + firstRow * picture.width, pixels + endRow * picture.width, matches));
}

class ShowcaseTest : public testing::Test {
protected:
    void Run(const std::string& script) {
        std::istringstream lines(script);
        Driver(player, std::cout).Run(lines, "script");
    }

    // Comes before player, which takes this path while it is being constructed.
    TempFolder folder;
    Player player{{.environment = {.dataFolder = folder.Path()},
                   .firstScene = "Showcase",
                   .prepareHost = [] { Global<SceneManager>().Register("Showcase", BuildShowcaseScene); }},
                  {}};
};

TEST_F(ShowcaseTest, DrawsEveryPartWithoutADisplay) {
    const auto file = folder.Path() / "showcase.png";
    Run("wait 2\nshot " + file.string());
    const Picture picture = Picture::Decode(ReadFile(file).value()).value();
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);

    const Vec3 traveller = FindObject("traveller")->Position();
    EXPECT_GT(traveller.x, 0);
    const auto inSky = [](const Picture& of, auto matches) { return CountPixels(of, 0, 480, matches); };
    EXPECT_GT(inSky(picture, [](Color32 c) { return c.r > 80 && c.g < c.r / 2; }), 1000) << "the red mesh";
    EXPECT_GT(inSky(picture, [](Color32 c) { return c.r < 60 && c.g > 200 && c.b > 200; }), 1000) << "the cyan trail";
    EXPECT_GT(inSky(picture, [](Color32 c) { return c.r > 150 && c.g > 150 && c.b < 80; }), 200) << "the yellow sparks";
    for (int row = 0; row < 4; ++row) {
        // The picture is half the canvas size, so a row of 160 units takes 80 pixels. Four rows
        // show each of the texts once.
        const int top = 480 + 80 * row;
        EXPECT_GT(CountPixels(picture, top, top + 80, [](Color32 c) { return c.r > 200; }), 200) << "row " << row;
    }

    const auto isLit = [](Color32 c) { return c.r + c.g + c.b > 12; };
    // The saved picture still has the bloom, so the lit pixels that a new capture lacks are the
    // glow.
    FindComponent<Bloom>()->SetEnabled(false);
    EXPECT_GT(inSky(picture, isLit), inSky(Global<Renderer>().Capture(), isLit) + 1000) << "the glow";
}

TEST_F(ShowcaseTest, AScriptReachesOnlyTheRowsInView) {
    Run("expect texts 你好，世界\nexpect tappable row1\ntap content/row1");
    EXPECT_THROW(Run("tap row11"), LineError);
    // Dragging up 500 pixels asks for 1000 units, more than the scroll range of 1920 - 960 = 960,
    // so the last row comes into view.
    Run("drag 270 940 270 440 0.3\nwait 2\ntap row11\nmonkey 40");
    const std::string log = ReadFile(folder.Path() / "harrowmede.log").value();
    // The line end keeps the text for row 1 from matching row 11.
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("clicked row 1\n"), testing::HasSubstr("clicked row 11\n")));
}

}  // namespace
}  // namespace hm
