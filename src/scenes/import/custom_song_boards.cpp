/*
 * Builds the two boards for playing the player's own music: one with a searchable list, and one
 * that confirms a single file. The list's rows are not made here. The board gets a row template
 * and the scroll view's content node, where a column layout stacks what is added. Both boards use
 * the same texts for choosing and generating, and both turn rich text off for song titles.
 */
#include "scenes/import/custom_song_boards.h"

#include "analysis/import/diy_music_select_wnd.h"
#include "analysis/import/ios_sound_confirm.h"
#include "analysis/import/ui_select_diy_item.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "scenes/home/home_scene.h"

namespace hm {
namespace {

constexpr float searchHeight = 104;
// Header, search bar and a space of 36 add up to the list's upper edge, so a change to either
// height moves the list along.
constexpr float listTop = Kit::pageHeaderHeight + searchHeight + 36;
constexpr float generateBottom = 170;  // Clear of the banner.

// The template belongs to the scene and not to the board. The whole row is the button, because
// Button sits on the entry itself.
Node BuildEntry(Scene& scene) {
    const Node entry = scene.CreateTemplate("itemBtn");
    Kit::Place(entry, At::Centre({1080 - 2 * Theme::margin, 132}));
    const auto item = entry->Add<UISelectDIYItem>();
    item->itemBtn = entry->Add<Button>();
    Kit::Panel(entry, "card", At::Fill(), 30);
    Kit::Icon(entry, "Icon", At::Left(36, {56, 56}), "note", Theme::magenta);
    item->title = Kit::Value(entry, "title", At::Fill(120, 10, 120, 10), "", Texts::body.Left());
    item->title->SetRichText(false);
    // Long titles wrap, shrink no further than size 28 and are then cut. The insets of 120 keep
    // them clear of the icons, which reach 36 + 56 = 92 from either side.
    item->title->wrap = item->title->truncate = true;
    item->title->minFontSize = 28;
    // The check mark is a child of the outline, so switching this one node shows or hides both.
    item->selectedFalg = Kit::Outline(entry, "selectedFalg", At::Fill(), Theme::cyan, 30);
    Kit::Icon(item->selectedFalg, "check", At::Right(36, {56, 56}), "check", Theme::cyan);
    return entry;
}

void BuildSearchBar(DIYMusicSelectWnd& wnd, Node page) {
    const Node bar = Kit::Box(page, "searchBar", At::TopBand(Kit::pageHeaderHeight, searchHeight, Theme::margin));
    wnd.inputField = Kit::TextField(bar, "inputField", At::Left(0, {780, searchHeight}), "diy_search");
    Kit::Icon(wnd.inputField, "Icon", At::Left(32, {48, 48}), "search", Theme::dim);
    // Replaces the text field's usual insets. On the left, 100 clears the icon ending at 80. On
    // the right, the text ends at 680, just before the clear button at 688. The placeholder needs
    // the same insets, or the text would jump when typing starts.
    Kit::Place(wnd.inputField->textComponent, At::Fill(100, 6, 100, 6));
    Kit::Place(wnd.inputField->placeholder, At::Fill(100, 6, 100, 6));
    // A sibling of the field, though it lies within it: 688 + 80 = 768 of 780.
    wnd.clearInput = Kit::IconButton(bar, "clearInput", At::Left(688, {80, 80}), "close", ButtonLook::Quiet);
    wnd.cancelSearchBtn =
        Kit::Pill(bar, "cancelSearchBtn", At::Right(0, {220, searchHeight}), ButtonLook::Quiet, "diy_cancel");
}

void BuildSelectionBoard(HomeScene& home) {
    const auto wnd = home.AddBoard<DIYMusicSelectWnd>("DIYMusicSelectWnd");
    const Node page = WithBoard(wnd, Kit::Slide(Kit::Box(wnd, "page"), GuiRectAnim::AnimDirection::right));
    Kit::Dimmer(page, "background", 1);
    wnd->closeBtn = Kit::PageHeader(page, "diy_choose");
    wnd->closeBtn->Object().SetName("closeBtn");
    BuildSearchBar(*wnd, page);

    // The 110 holds the length hint, which starts 26 above the generate button and is 56 high, so
    // 28 remain between hint and list.
    const At listArea = At::Fill(Theme::margin, listTop, Theme::margin, generateBottom + Theme::buttonHeight + 110);
    wnd->scrParent = Kit::ScrollView(page, "list", listArea, 0)->content;
    const auto column = wnd->scrParent->Add<VerticalLayoutGroup>();
    column->spacing = 18;
    column->childAlignment = TextAnchor::UpperCenter;
    // Makes the content as high as its rows, which gives the scroll view its range.
    wnd->scrParent->Add<ContentSizeFitter>()->fitHeight = true;
    wnd->entryTemplate = BuildEntry(home.scene);

    // Uses the list's own area, so the hint and the rows would overlap if both were shown.
    wnd->emptyHint = Kit::Box(page, "emptyHint", listArea);
    Kit::Icon(wnd->emptyHint, "Icon", At::Centre({200, 200}, {0, 170}), "folder", Theme::line);
    Kit::Paragraph(wnd->emptyHint, "Text", At::MiddleBand(-60, 200, 80), "diy_none", Texts::body.In(Theme::dim));

    Kit::Label(page, "hint", At::BottomBand(generateBottom + Theme::buttonHeight + 26, 56, Theme::margin),
               "diy_length_hint", Texts::caption);
    wnd->geneRateBtn = Kit::Pill(page, "geneRateBtn", At::Bottom(generateBottom, {680, Theme::buttonHeight}),
                                 ButtonLook::Primary, "diy_generate", "wave");
}

void BuildConfirmBoard(HomeScene& home) {
    const auto wnd = home.AddBoard<IOSSoundConfirm>("IOSSoundConfirm");
    const Kit::Dialog dialog = Kit::MakeDialog(wnd, "dialog", {880, 760}, "diy_choose", "closeBtn");
    // The animated part is the dialog's root, so everything placed on its card below comes and
    // goes with the board.
    WithBoard(wnd, Kit::Appear(dialog.root));
    wnd->closeBtn = dialog.close;
    Kit::Icon(dialog.card, "Icon", At::Top(190, {160, 160}), "note", Theme::magenta);
    wnd->title = Kit::Value(dialog.card, "songTitle", At::TopBand(380, 130, 60), "", Texts::heading);
    wnd->title->SetRichText(false);
    wnd->title->wrap = true;
    wnd->playBtn = Kit::Pill(dialog.card, "playBtn", At::Bottom(64, {600, Theme::buttonHeight}), ButtonLook::Primary,
                             "diy_generate", "play");
}

}  // namespace

void BuildCustomSongBoards(HomeScene& home) {
    BuildSelectionBoard(home);
    BuildConfirmBoard(home);
}

}  // namespace hm
