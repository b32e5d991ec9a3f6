/*
 * Checks the helpers for logging, files, colours, digit sprites, device types, curves, angles and
 * vibration, each with inputs at the edges of its range. The file tests work below the app's
 * writable path, and the fixture's app has to exist before they ask for it.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/host/device.h"
#include "engine/host/vibrator.h"
#include "engine/scene/scene_object.h"
#include "framework/log/game_log.h"
#include "framework/utility/device_type_checker.h"
#include "framework/utility/game_utility.h"
#include "framework/utility/math_parabola.h"
#include "framework/utility/transform_extensions.h"
#include "framework/utility/vibration.h"
#include "support/test_app.h"

namespace hm {
namespace {

using namespace FileUtility;
using testing::ElementsAre;

class Utility : public testing::Test {
protected:
    static std::string Write(const std::string& name, std::string_view bytes) {
        EXPECT_TRUE(SafeWriteAllBytes(GetWritablePath(name), bytes));
        return GetWritablePath(name);
    }

    TestApp app;
};

TEST_F(Utility, TheLogPrefixesWhatItsLevelLetsThrough) {
    // A message without arguments is not treated as a format, so its double braces come out
    // unchanged.
    GameLog::Debug("{{as it is}}");
    GameLog::SetDebugLevel(EDebugLevel::Warn);
    GameLog::Info("hidden");
    GameLog::Warn("{1} of {0}", 3, "two");
    EXPECT_TRUE(app.Logged("[DEBUG]--{{as it is}}"));
    EXPECT_FALSE(app.Logged("hidden"));
    EXPECT_TRUE(app.Logged("[WARN]--two of 3"));
}

TEST_F(Utility, ATargetSurvivesUntilItsReplacementIsInPlace) {
    const std::string target = Write("a/target", "old");
    // A missing source counts as success for a rename but as failure for a copy. In both cases the
    // target is left as it was.
    EXPECT_TRUE(SafeRenameFile(GetWritablePath("missing"), target));
    EXPECT_FALSE(GameUtility::SafeCopyFile(GetWritablePath("missing"), target));
    EXPECT_TRUE(GameUtility::SafeCopyFile(target, target));
    GameUtility::SafeCopyPath(GetWritablePath("missing"), GetWritablePath("a"));
    // Copying a folder onto itself must not empty it first, or the target would be lost.
    GameUtility::SafeCopyPath(GetWritablePath("a"), GetWritablePath("a"));
    EXPECT_EQ(LoadFile("a/target", false), "old");

    const std::string source = Write("source", "new");
    // The target is a file, so nothing can be placed below it. The source has to survive this
    // failure, because the next rename still needs it.
    EXPECT_FALSE(SafeRenameFile(source, target + "/below-a-file"));
    EXPECT_TRUE(app.Logged("SafeRenameFile failed! path = " + source));
    EXPECT_TRUE(SafeRenameFile(source, target));
    EXPECT_EQ(LoadFile(target, true), "new");
}

TEST_F(Utility, ATreeIsListedByExtensionAndCopiedFlat) {
    const std::string text = Write("tree/deep/x.TXT", "x");
    const std::string other = Write("tree/y", "y");
    // The extension is compared without regard to case, and the last argument turns the choice
    // round to the files that do not match.
    EXPECT_THAT(GetSpecifyFilesInFolder(GetWritablePath("tree"), {".txt"}, false), ElementsAre(text));
    EXPECT_THAT(GetSpecifyFilesInFolder(GetWritablePath("tree"), {".txt"}, true), ElementsAre(other));

    Write("flat/stale", "");
    // The copy empties the destination first, so "stale" goes, and it drops subfolders:
    // "deep/x.TXT" arrives as "x.TXT".
    GameUtility::SafeCopyPath(GetWritablePath("tree"), GetWritablePath("flat"));
    EXPECT_THAT(GetAllFilesInFolder(GetWritablePath("flat")),
                ElementsAre(GetWritablePath("flat/x.TXT"), GetWritablePath("flat/y")));
}

TEST_F(Utility, HexColoursHaveShortAndLongForms) {
    // In the short form each digit is doubled, so the 8 in "#f008" becomes 0x88 = 136. Seven
    // digits are read as a short form from their first three, while five digits, or a digit that
    // is not hexadecimal, give the clear colour.
    const std::pair<const char*, Color> cases[] = {
        {"#FF5353", Color::FromBytes(255, 83, 83)},
        {"f00", Color::FromBytes(255, 0, 0)},
        {"#f008", Color::FromBytes(255, 0, 0, 136)},
        {"01020304", Color::FromBytes(1, 2, 3, 4)},
        {"1234567", Color::FromHex(0x112233)},
        {"12345", Colors::clear},
        {"#GG0000", Colors::clear},
        {"#", Colors::clear},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(GameUtility::HexToColor(text), color) << text;
}

TEST_F(Utility, DigitSpritesComeMostSignificantFirst) {
    EXPECT_EQ(GlobalFunc::ConvertNumber(0), "<sprite=0>");
    EXPECT_EQ(GlobalFunc::ConvertNumber(150), "<color=#ffffff><sprite=1><sprite=5><sprite=0></color>");
    // A negative number has no digits to show, which leaves the colour tags empty.
    EXPECT_EQ(GlobalFunc::ConvertNumber(-1), "<color=#ffffff></color>");
}

TEST_F(Utility, ATabletIsLargeAndNotNarrow) {
    using enum ENUM_Device_Type;
    // The first screen measures about 26 inches across but is more than twice as high as wide, so
    // it is a phone. The second has 2560 / 264 = 9.7 inches at 4:3 and is a tablet. The third has
    // only about 4.6 inches.
    for (const auto& [width, height, dpi, type] :
         {std::tuple(1080, 2340, 100.f, Phone), {1536, 2048, 264.f, Pad}, {1080, 1920, 480.f, Phone}}) {
        Screen::Resize(width, height);
        Global<Device>().dpi = dpi;
        EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), type) << height;
    }
}

TEST_F(Utility, AParabolaKeepsFallingPastItsEnd) {
    EXPECT_EQ(MathParabola::Parabola(Vec3(0), Vec3(10, 0, 0), 3, 0.5f), Vec3(5, 3, 0));
    // Past the end the horizontal part stops at 10, while the height goes on as 4 * 3 * t * (1 -
    // t), which is -9 at t = 1.5.
    EXPECT_EQ(MathParabola::Parabola(Vec2(0), Vec2(10, 0), 3, 1.5f), Vec2(10, -9));
}

TEST_F(Utility, AFlatAngleIsSigned) {
    const auto object = SceneObject::Create("dial");
    TransformExtensions::SetRotation2D(*object, 270, RelativeTo::Self);
    // Angles beyond 180 come back as negative ones: 270 is read as -90.
    EXPECT_NEAR(TransformExtensions::GetRotation2D(*object, RelativeTo::World), -90, 0.01);
}

TEST_F(Utility, ADelayedVibrationComesOnceAtTheEndOfItsFrame) {
    struct Motor : Vibrator {
        void Vibrate(std::int64_t milliseconds) override { runs.push_back(milliseconds); }
        std::vector<std::int64_t> runs;
    };
    const auto motor = std::make_shared<Motor>();
    // The test keeps its own pointer to the motor so that it can read the recorded runs.
    App().Provide<Vibrator>(motor);

    Vibration::VibrateDelay(3);
    app.RunFrames(2);
    Vibration::Vibrate(45);
    app.RunFrames();
    // The 45 comes first, so the delayed request had not run after two frames; its 15 follows in
    // the third.
    EXPECT_THAT(motor->runs, ElementsAre(45, 15));
    app.RunFrames(5);
    EXPECT_EQ(motor->runs.size(), 2U);
}

}  // namespace
}  // namespace hm
