/*
 * Checks that CutToFit leaves a short name alone and shortens a long one to a beginning of the
 * name plus an ellipsis. Both tests use a wrapping, best-fit text of fixed height and differ in
 * its width and in the script of the name.
 */
#include "screens/common/cut_to_fit.h"

#include "engine/ui/graphics/text.h"
#include "support/ui_fixture.h"

namespace hm {
namespace {

class CutToFitTest : public UiFixture {
protected:
    Ref<Text> TwoLinesOf(float width) {
        const auto text = Box("name", {}, {width, 104})->Add<Text>();
        text->SetFontSize(64);
        text->minFontSize = 38;
        text->wrap = text->bestFit = true;
        return text;
    }
};

TEST_F(CutToFitTest, AShortNameStaysWholeAndALongOneEndsInAnEllipsisOnTwoLines) {
    const auto text = TwoLinesOf(960);
    CutToFit(*text, "Velvet Underpass");
    // Neither the text nor the set size of 64 may change when the name fits.
    EXPECT_EQ(text->GetText(), "Velvet Underpass");
    EXPECT_EQ(text->FontSize(), 64);

    const std::string name =
        "The Extraordinarily Long Title of My Own Recording From the Summer Concert in the Park (Live Remastered "
        "Extended Version)";
    CutToFit(*text, name);
    const std::string shown = text->GetText();
    ASSERT_TRUE(shown.ends_with("\u2026"));
    // The ellipsis takes three bytes in UTF-8, so what stands before it must be a beginning of the
    // name. The assertion above also keeps the subtraction from going below zero.
    EXPECT_TRUE(name.starts_with(shown.substr(0, shown.size() - 3)));
    // A cut down to a few letters would satisfy the check above, hence a lower bound.
    EXPECT_GT(shown.size(), name.size() / 2);
    EXPECT_EQ(text->FontSize(), 64);
    app.RunFrames(1);
    EXPECT_EQ(text->Layout().lineCount, 2);
}

TEST_F(CutToFitTest, ACutNeverSplitsACharacter) {
    const auto text = TwoLinesOf(300);
    const std::string name = "夏の終わりの長い長い歌のタイトルはまだまだ続いていきます";
    CutToFit(*text, name);
    const std::string shown = text->GetText();
    ASSERT_TRUE(shown.ends_with("\u2026"));
    EXPECT_TRUE(name.starts_with(shown.substr(0, shown.size() - 3)));
    // starts_with compares bytes and would accept half a character; a remainder of 1 or 2 would
    // give that away.
    EXPECT_EQ((shown.size() - 3) % 3, 0);  // Each of these characters takes three bytes.
}

}  // namespace
}  // namespace hm
