#include "content/localisation/localization_text.h"

#include "content/localisation/label_lines.h"
#include "data/table/loaded_texts.h"
#include "engine/format/strings.h"
#include "engine/render/renderer.h"
#include "engine/text/unicode.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/text_mesh.h"
#include "support/ui_fixture.h"

namespace hm {
namespace {

constexpr char table[] =
    "captions\n"
    "Key\tEnglish\tJapanese\tThai\tArabic\n"
    "play\tPlay\t再生\tเล่น\tالعب\n"
    "home\tBack to the home screen\t戻る\tกลับ\tعودة\n"
    "offer\tWatch a short video to unlock this song and earn 50 diamonds\t"
    "短い動画を見てこの曲をアンロックし、ダイヤを50個手に入れよう\t"
    "ดูวิดีโอสั้นๆ เพื่อปลดล็อกเพลงนี้ และรับเพชร 50 เม็ด ได้ทันที\t"
    "شاهد فيديو قصيرًا لفتح هذه الأغنية واحصل على 50 ماسة الآن\n";

class Labels : public UiFixture {
protected:
    Labels() {
        LoadedTexts::Instance().Set("Translator/Languages.txt", table);
        LanguageManager::UseLanguage("English");
    }

    Ref<LocalizationText> Label(std::string key, Vec2 size, std::string group = {}) {
        const auto object = Box(key, {}, size);
        const auto text = object->Add<Text>();
        text->SetFont(Font("Play"));
        text->SetBold(true);
        text->SetFontSize(80);
        const auto label = object->Add<LocalizationText>();
        label->key = std::move(key);
        label->tag = std::move(group);
        return label;
    }

    static Text& TextOf(const Ref<LocalizationText>& label) { return *label->Object().Get<Text>(); }
};

TEST(LabelLines, WrapAtBlanksOrBetweenCharacters) {
    const auto tooWide = [](const std::string& line) { return line.size() > 7; };
    EXPECT_EQ(WrapLabel("aa  bb cc unbreakable d", false, tooWide), "aa bb\ncc\nunbreakable\nd");
    EXPECT_EQ(WrapLabel("音楽です。", true, tooWide), "音楽\nです\n。");
    EXPECT_EQ(WrapLabel("音楽50", true, tooWide), "音楽\n50");
    EXPECT_EQ(WrapLabel("", false, tooWide), "");
}

TEST(LabelLines, RightToLeftBreaksInReadingOrderAndReordersEachLine) {
    const auto tooWide = [](const std::string& text) {
        return std::ranges::any_of(Split(text, '\n'), [](const std::string& line) {
            return Unicode::Decode(line).size() > 10;  // The first line also holds the direction mark.
        });
    };
    const struct {
        const char* text;
        const char* lines;
    } cases[] = {
        {"אבג דהו", "והד גבא"},
        {"אבג דהו זחט", "והד גבא\nטחז"},
        {"קנה 50 יהלום", "50 הנק\nםולהי"},
        {"שחק Coast Signal עכשיו", "Coast קחש\nSignal\nוישכע"},
        {"אב  גד הו\nזחט יכל מנס", "וה דג בא\nלכי טחז\nסנמ"},
    };
    for (const auto& [text, lines] : cases) {
        std::u32string shown = Unicode::Decode(WrapRightToLeft(text, false, tooWide));
        std::erase(shown, Unicode::rightToLeftMark);
        EXPECT_EQ(Unicode::Encode(shown), lines) << text;
    }
}

TEST_F(Labels, AnInactiveLabelCatchesUpWithTheLanguage) {
    const auto label = Label("play", {600, 120});
    label->SetKey("play", "3");
    app.RunFrames();
    label->Object().SetActive(false);
    LanguageManager::UseLanguage("Japanese");
    EXPECT_EQ(TextOf(label).VisibleText(), "Play 3");
    label->Object().SetActive(true);
    EXPECT_EQ(TextOf(label).VisibleText(), "再生 3");
}

TEST_F(Labels, AGroupTakesItsSmallestSizeAndGrowsBack) {
    const auto play = Label("play", {400, 120}, "tabs");
    const auto home = Label("home", {400, 120}, "tabs");
    const auto alone = Label("play", {400, 120});
    app.RunFrames();
    const int shrunk = TextOf(home).FontSize();
    EXPECT_LT(shrunk, 50);
    EXPECT_EQ(TextOf(play).FontSize(), shrunk);
    EXPECT_EQ(TextOf(alone).FontSize(), 80);

    LanguageManager::UseLanguage("Japanese");
    EXPECT_EQ(TextOf(play).FontSize(), 80);
    LanguageManager::UseLanguage("English");
    EXPECT_EQ(TextOf(play).FontSize(), shrunk);
    home->SetKey("play");
    EXPECT_EQ(TextOf(play).FontSize(), 80);
}

TEST_F(Labels, ACopyOfAShrunkLabelLivesItsOwnLife) {
    const auto original = Label("home", {400, 120});
    app.RunFrames();
    const auto copy = Instantiate(original->Object(), root)->Get<LocalizationText>();
    app.RunFrames();
    copy->SetKey("play");
    EXPECT_EQ(TextOf(copy).FontSize(), 80);
    EXPECT_EQ(TextOf(original).VisibleText(), "Back to the home screen");
}

TEST_F(Labels, FaultsAreLoggedAndChangeNothing) {
    const auto keyless = Label("", {400, 120});
    TextOf(keyless).SetText("kept");
    const auto squeezed = Label("home", {1, 1});
    SceneObject::Create("bare")->Add<LocalizationText>();
    const auto unlabelled = SceneObject::Create("plain");
    GlobalFunc::SetLanguageKeyByGo("play", unlabelled);
    GlobalFunc::SetLanguageKeyByGo("play", {});
    app.RunFrames();
    EXPECT_EQ(TextOf(keyless).GetText(), "kept");
    EXPECT_EQ(TextOf(squeezed).FontSize(), 1);
    EXPECT_TRUE(app.Logged("Missing translation key"));
    EXPECT_TRUE(app.Logged("1bare"));
    EXPECT_TRUE(app.Logged("plaingameobject LocalzationText is null"));
    EXPECT_TRUE(app.Logged("gameobject is null"));
}

TEST_F(Labels, ATextMeshShrinksIntoItsBoxLessTheMargin) {
    const auto object = SceneObject::Create("sign");
    const auto mesh = object->Add<TextMesh>();
    const auto label = object->Add<LocalizationText>();
    label->key = "home";
    label->width = label->height = 10;
    label->margin = 0.1f;
    app.RunFrames();
    EXPECT_NEAR(mesh->LocalRect().Width(), 8, 0.001);
}

TEST_F(Labels, AWrappedRightToLeftLabelOpensWithItsFirstWordsOnAFullTopLine) {
    LanguageManager::UseLanguage("Arabic");
    const auto label = Label("offer", {900, 400});
    label->wrapMode = LocalizationText::WrapMode::WrapAllowed;
    app.RunFrames();
    std::u32string shown = Unicode::Decode(TextOf(label).GetText());
    std::erase(shown, Unicode::rightToLeftMark);
    const std::vector<std::string> lines = Split(Unicode::Encode(shown), '\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.front().ends_with(Unicode::ToVisualOrder("شاهد"))) << lines.front();
    EXPECT_GT(lines.front().size(), lines.back().size());
}

TEST_F(Labels, AWrappedShrunkLabelIsDrawnInsideItsBoxInEveryScript) {
    Box("backdrop", {}, {1080, 1920})->Add<Image>()->color = Colors::black;
    const auto label = Label("offer", {700, 260});
    label->wrapMode = LocalizationText::WrapMode::WrapAllowed;
    const Rect box = RectTransform::Of(label->Object()).ScreenRect();

    for (const char* language : {"English", "Japanese", "Thai", "Arabic"}) {
        LanguageManager::UseLanguage(language);
        app.RunFrames();
        EXPECT_LT(TextOf(label).FontSize(), 80) << language;
        EXPECT_GE(TextOf(label).Layout().lineCount, 2) << language;

        const Picture picture = Global<Renderer>().Capture();
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x)
                (box.Contains(Vec2(x, y)) ? inside : outside) += picture.At(x, y).r > 128;
        }
        EXPECT_GT(inside, 1000) << language;
        EXPECT_EQ(outside, 0) << language;
    }
}

}  // namespace
}  // namespace hm
