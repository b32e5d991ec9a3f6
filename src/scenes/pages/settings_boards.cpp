/*
 * Builds four boards of the home scene: the settings list, the language choice, the about page and
 * the timing calibration. BuildSettingsBoards calls one builder for each. A builder adds its board
 * to the HomeScene, lays out nodes beneath it and stores the nodes that its class works with in
 * that class's fields. The language and about pages go through SubPage, so their back button sends
 * the message that opens the settings, while the calibration page closes through its own
 * component.
 */
#include <utility>

#include "content/audio/built_in_clips.h"
#include "content/localisation/language_manager.h"
#include "data/constants/const.h"
#include "engine/host/device.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "framework/animation/gui_rect_anim.h"
#include "framework/messages/message_types.h"
#include "gameplay/scenery/scenery_colors.h"
#include "scenes/art/stage_art.h"
#include "scenes/home/home_scene.h"
#include "scenes/pages/pages.h"
#include "scenes/theme/at.h"
#include "scenes/theme/kit.h"
#include "scenes/theme/theme.h"
#include "screens/home/settings/aboutus_wnd.h"
#include "screens/home/settings/adjust_music_com.h"
#include "screens/home/settings/language_wnd.h"
#include "screens/home/settings/settings.h"
#include "screens/home/settings/ui_setting_item.h"

namespace hm {
namespace {

constexpr float rowHeight = 128;
// From the top of one row to the top of the next: 128 + 14 = 142 units.
constexpr float rowPitch = rowHeight + 14;

// What differs between two rows. The key is both the label's text key and the name of the node.
// The struct doesn't own its strings; the literals used here live as long as the program.
struct RowLook {
    SettingItemType type;
    const char* key;
    const char* icon;
};

// Adds a row below those already in the list. Its place comes from the child count, so the third
// row starts at 2 * 142 = 284. Any other child put into the list would push the later rows down by
// one pitch.
Ref<UISettingItem> BuildRow(Node list, const RowLook& look) {
    const auto top = static_cast<float>(list->ChildCount()) * rowPitch;
    const Node row = Kit::Panel(list, look.key, At::TopBand(top, rowHeight, Theme::margin));
    row->Add<Button>();
    Kit::Icon(row, "Icon", At::Left(36, {56, 56}), look.icon, Theme::cyan);
    Kit::Label(row, "label", At::Left(124, {500, 70}), look.key, Texts::body.Left());
    const auto item = row->Add<UISettingItem>();
    item->settingType = look.type;
    return item;
}

// Draws one state of a switch. The knob sits 28 units to the right of the centre for on and 28 to
// the left for off, which leaves 62 - 28 - 27 = 7 units to the end of the track, as much as above
// and below it.
Node BuildSwitchLook(Node row, bool on) {
    const Node track =
        Kit::Rounded(row, on ? "on" : "off", At::Right(36, {124, 68}), on ? Theme::cyan : Theme::line, 34);
    Kit::Icon(track, "knob", At::Centre({54, 54}, {on ? 28 : -28, 0}), "disc", on ? Theme::ink : Theme::dim);
    return track;
}

// The first six rows carry a pair of switch looks, the others a text. As BuildRow places by count,
// the order of the two lists is the order on the screen.
void BuildSettings(HomeScene& home) {
    using Row = SettingItemType;
    const auto wnd = home.AddBoard<Settings>("Settings");
    const Node page = WithBoard(wnd, Kit::Appear(Kit::Box(wnd, "page")));
    Kit::Label(page, "title", At::TopBand(30, 110, 170), "settings", Texts::title);
    // The content is sized for twelve rows, 12 * 142 = 1704 units. A thirteenth row needs a larger
    // number here, or it lies beyond the end of the scroll area.
    const Node list = wnd->ItemRoot =
        Kit::ScrollView(page, "rows", At::Fill(0, Kit::pageHeaderHeight, 0, Theme::bottomBarHeight), 12 * rowPitch)
            ->content;

    // The first entry spells out RowLook so that the element type of the list can be deduced; the
    // others convert to it.
    for (const RowLook& look : {RowLook{Row::Music, "music", "note"},
                                {Row::Sound, "sounds", "speaker"},
                                {Row::SoundEffect, "sound_effects", "bolt"},
                                {Row::HittingSound, "hit_sound", "wave"},
                                {Row::Vibrate, "vibration", "vibrate"},
                                {Row::Quality, "high_quality", "star"}}) {
        const auto row = BuildRow(list, look);
        // The on look goes in first, so index 0 is on and index 1 is off. Both lie at the same
        // place in the row.
        for (const bool on : {true, false}) row->showObjectList.push_back({.objects = {BuildSwitchLook(row, on)}});
    }
    for (const RowLook& look : {RowLook{Row::SwitchCamera, "camera", "camera"},
                                {Row::AdjustmentMusic, "calibration", "clock"},
                                {Row::Languages, "language", "globe"},
                                {Row::Rateus, "rate_us", "heart"},
                                {Row::AboutUs, "about_us", "info"},
                                {Row::Version, "version", "flag"}}) {
        // Skipped before BuildRow runs, so the child count stays as it was and the rows below
        // close up without a gap.
        if (look.type == Row::Rateus && Const::CHANNEL() == Const::ChannelEnum::ZNCN) continue;
        const auto row = BuildRow(list, look);
        const bool isVersion = look.type == Row::Version;
        // The version row has no arrow, so its text may lie closer to the edge. In the other rows
        // the arrow takes the units from 32 to 76, and the text keeps 20 more clear of it.
        row->stringText = Kit::Value(row, "stringText", At::Right(isVersion ? 40 : 96, {290, 70}),
                                     isVersion ? Global<Device>().appVersion : "", Texts::caption.Sized(36).Right());
        if (!isVersion) Kit::Icon(row, "more", At::Right(32, {44, 44}), "right", Theme::dim);
    }
}

/// A page whose back button leads to the settings.
Node SubPage(Node board, std::string titleKey) {
    const Node page = WithBoard(board, Kit::Slide(Kit::Box(board, "page"), GuiRectAnim::AnimDirection::right));
    Kit::Sends(Kit::PageHeader(page, std::move(titleKey)), GameMessageType::UI_OPEN_SETTING);
    return page;
}

void BuildLanguages(HomeScene& home) {
    const auto wnd = home.AddBoard<LanguageWnd>("LanguageWnd");
    wnd->buttonsParent =
        Kit::Box(SubPage(wnd, "language"), "buttonsParent", At::Fill(0, Kit::pageHeaderHeight + 20, 0, 0));
    for (int i = 0; i < std::ssize(LanguageManager::languageNames); ++i) {
        const int line = i / 2;
        const Node button = Kit::Panel(wnd->buttonsParent, LanguageManager::languageNames[i],
                                       At::Top(170.0f * line, {495, 152}, i % 2 == 0 ? -256 : 256));
        button->Add<Button>();
        const auto item = button->Add<UILanguageItem>();
        item->languageText = Kit::Value(button, "languageText", At::Fill(24, 20, 24, 20), "", Texts::heading);
        item->selectedTag = Node(Kit::Outline(button, "selectedTag", At::Fill(), Theme::cyan));
    }
}

// The offsets are fixed numbers that build on each other: the name takes 830 to 980 and the
// version starts at 980. Whoever makes one part taller has to move those below it.
void BuildAbout(HomeScene& home) {
    const auto wnd = home.AddBoard<AboutusWnd>("AboutusWnd");
    const Node page = SubPage(wnd, "about_us");
    Kit::Photo(page, "picture", At::Top(Kit::pageHeaderHeight, {1080, 720}), Art::BackdropSprite());
    Kit::Value(page, "name", At::TopBand(830, 150, 60), "Harrowmede", Texts::display);
    wnd->Version = Kit::Value(page, "Version", At::TopBand(980, 60, 60), "", Texts::body.In(Theme::dim));
    const Vec2 size(760, Theme::buttonHeight);
    wnd->FuWuTiaoKuanBtn =
        Kit::Pill(page, "FuWuTiaoKuanBtn", At::Top(1160, size), ButtonLook::Secondary, "terms", "document");
    wnd->YinSiZhengCeBtn =
        Kit::Pill(page, "YinSiZhengCeBtn", At::Top(1316, size), ButtonLook::Secondary, "privacy", "shield");
}

// Both the header's button and the done button call Close on the AdjustMusicCom. SubPage isn't
// used for this page because its back button would send the settings message instead of calling
// Close.
void BuildCalibration(HomeScene& home) {
    const auto wnd = home.AddBoard<AdjusctMusicWnd>("AdjusctMusicWnd");
    const Node page = WithBoard(wnd, Kit::Slide(Kit::Box(wnd, "page"), GuiRectAnim::AnimDirection::right));
    const auto test = page->Add<AdjustMusicCom>();
    test->clip = LoadBuiltInClip("Audio/calibration");
    Kit::PageHeader(page, "calibration")->onClick.Connect(test.Get(), &AdjustMusicCom::Close);
    Kit::Paragraph(page, "hint", At::TopBand(Kit::pageHeaderHeight, 170, 80), "calibration_hint",
                   Texts::body.Sized(38).In(Theme::dim));

    const Node track = Kit::Panel(page, "viewport", At::Fill(240, 390, 240, 480));
    // Makes a bar whose middle lies on the top edge of the track: with a height of 44 it reaches
    // from -22 to 22. A bar's anchored position therefore tells where its middle is, whatever its
    // height.
    const auto mark = [&](const char* name, float height, Color color) {
        return Kit::Rounded(track, name, At::TopBand(-height / 2, height, 24).AboutCentre(), color, height / 2)
            ->Object()
            .Get<RectTransform>();
    };
    // Cuts off what leaves the track. The preLine needs this, as its first position is past the
    // top edge.
    track->Add<RectMask>();
    test->viewport = track->Get<RectTransform>();
    test->content = mark("content", 44, Theme::magenta);
    test->preLine = mark("preLine", 12, Theme::gold);
    test->preLine->SetAnchoredPosition({0, 100});  // Out of sight until the first tap.
    test->line = mark("line", 12, Theme::cyan);

    test->delayText = Kit::Value(page, "delayText", At::Bottom(290, {360, 120}), "", Texts::title.Sized(84));
    // The sign of the step also picks the side, minus to the left and plus to the right, and the
    // name serves as the icon's name.
    for (const auto& [name, step] : {std::pair{"minus", -0.01f}, {"plus", 0.01f}}) {
        // The step is copied into the handler, because the loop variable is gone by the time of a
        // tap.
        Kit::IconButton(page, name, At::Bottom(286, Vec2(Theme::buttonHeight), step < 0 ? -270 : 270), name)
            ->onClick.Connect(test, [test, by = step] { test->AddDelay(by); });
    }
    Kit::Pill(page, "done", At::Bottom(90, {660, Theme::buttonHeight}), ButtonLook::Primary, "confirm")
        ->onClick.Connect(test.Get(), &AdjustMusicCom::Close);
}

}  // namespace

void BuildSettingsBoards(HomeScene& home) {
    BuildSettings(home);
    BuildLanguages(home);
    BuildAbout(home);
    BuildCalibration(home);
}

}  // namespace hm
