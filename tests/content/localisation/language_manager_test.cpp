#include "content/localisation/language_manager.h"

#include <gmock/gmock.h>

#include "data/table/loaded_texts.h"
#include "engine/host/device.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/key_value_store.h"
#include "engine/text/unicode.h"
#include "engine/ui/graphics/text.h"
#include "support/test_app.h"

namespace hm {
namespace {

using namespace LanguageManager;

class Languages : public testing::Test {
protected:
    Languages() { Start("en-US"); }

    void Start(const std::string& locale) {
        app.Restart();
        Global<Device>().locale = locale;
        LoadedTexts::Instance().Set("Translator/Languages",
                                    "captions\n"
                                    "Key\tEnglish\tArabic\tChineseSimplified\tChineseTraditional\tFrench\n"
                                    "play\tPlay\tالعب\t开始\t開始\tDémarrer\n"
                                    "gift\tget {n} fREE cars\n");
    }

    TestApp app;
};

TEST_F(Languages, TheDeviceChoosesUntilAChoiceIsStored) {
    Start("fr-FR");
    EXPECT_EQ(GetString("play"), "Démarrer");
    UseLanguage("Arabic");
    Start("fr-FR");
    EXPECT_EQ(usedLanguage(), "Arabic");
}

TEST_F(Languages, OnlyALanguageWhoseTextsWereFoundIsStored) {
    UseLanguage("French");
    UseLanguage("Hebrew");
    EXPECT_EQ(usedLanguage(), "English");
    EXPECT_EQ(PlainStore().GetString("UsedLanguage_DataName"), "French");

    // A start whose language table is empty shows English and forgets nothing.
    app.Restart();
    LoadedTexts::Instance().Set("Translator/Languages", "");
    EXPECT_EQ(GetString("play"), "play");
    EXPECT_EQ(PlainStore().GetString("UsedLanguage_DataName"), "French");
    Start("en-US");
    EXPECT_EQ(GetString("play"), "Démarrer");
}

TEST_F(Languages, NamesAndCodesEndInAColumnOrInEnglish) {
    const struct {
        const char *asked, *used, *play;
        bool rtl, asian;
    } cases[] = {
        {"SA", "Arabic", "العب", true, false},         {"Hebrew", "English", "Play", false, false},
        {"Chinese", "Chinese", "开始", false, false},  {"zh-hant", "ChineseTraditional", "開始", false, true},
        {"Japanese", "Japanese", "Play", false, true},
    };
    for (const auto& [asked, used, play, rtl, asian] : cases) {
        UseLanguage(asked);
        EXPECT_EQ(std::tuple(usedLanguage(), GetString("play"), rightToLeft(), isAsianLanguageSelected()),
                  std::tuple(std::string(used), std::string(play), rtl, asian));
    }
}

TEST_F(Languages, BothEventsFireInOrderEvenWithoutAChange) {
    Init();
    std::string heard;
    LanguageChanged().ConnectForever([&](const std::string& name) { heard += "changed " + name; });
    LanguageWillChange().ConnectForever([&](const std::string& name) { heard += "will change " + name + ", "; });
    UseLanguage("EN");
    EXPECT_EQ(heard, "will change English, changed English");
}

TEST_F(Languages, TextsAreFormattedAndFilledIn) {
    UseLanguage("French");
    EXPECT_EQ(GetString("play", true), "DÉMARRER");
    EXPECT_EQ(GetString("gift", TextFormatting::ForceTileCase), "Get {N} Free Cars");
    EXPECT_EQ(GetString("gift", {"{n}"}, {"3", "now"}, TextFormatting::ForceLowerCase), "get 3 free cars now");
    EXPECT_EQ(GetString("missing", true), "missing");
    EXPECT_EQ(GetString("missing", TextFormatting::ForceTileCase), "");
}

TEST_F(Languages, TheUsedLanguageSetsTheDirectionOfMixedTexts) {
    EXPECT_THAT(GetValidatedString("Go!"), testing::HasSubstr("Go!"));
    UseLanguage("Arabic");
    EXPECT_THAT(GetValidatedString("Go!"), testing::HasSubstr("!Go"));
}

TEST_F(Languages, AValueEndsItsSentenceInEitherDirection) {
    const auto visible = [](const std::string& text) {
        std::u32string characters = Unicode::Decode(text);
        std::erase_if(characters, Unicode::IsInvisible);
        return Unicode::Encode(characters);
    };
    // "{}" stands for the key's text as it is drawn alone.
    const struct {
        const char *language, *value, *separator, *drawn;
    } cases[] = {
        {"English", "1.0.3", " ", "{} 1.0.3"},
        {"Arabic", "1.0.3", " ", "1.0.3 {}"},
        {"English", "+5%", "", "{}+5%"},
        {"Arabic", "+5%", " ", "+5% {}"},
        {"Arabic", "3956", ": ", "3956 :{}"},
        {"Arabic", "x12", "  ", "x12  {}"},
        {"Arabic", "", ": ", "{}"},
    };
    for (const auto& [language, value, separator, drawn] : cases) {
        UseLanguage(language);
        EXPECT_EQ(visible(GetValidatedString("play", value, separator)),
                  fmt::format(fmt::runtime(drawn), visible(GetValidatedString("play"))))
            << language << " " << value;
    }
}

TEST_F(Languages, ALabelGivesUpItsFontOnlyWhileThatLacksGlyphs) {
    const Font own("Play");
    const auto label = SceneObject::Create("label")->Add<Text>();
    label->SetFont(own);
    label->SetLineSpacing(1.5f);
    const struct {
        const char *language, *text;
        bool keepsOwn;
    } cases[] = {{"English", "12", true}, {"Arabic", "12", false}, {"French", "12", true}, {"French", "开始", false}};
    for (const auto& [language, text, keepsOwn] : cases) {
        UseLanguage(language);
        label->SetText(text);
        ValidateText(*label);
        EXPECT_EQ(label->GetFont(), keepsOwn ? own : Font()) << language << text;
        EXPECT_EQ(label->LineSpacing(), keepsOwn ? 1.5f : 1);
    }
}

}  // namespace
}  // namespace hm
