/*
 * Builds the hidden tuning sheet: a header that steps the timing offset, above a scrolling list of
 * labelled input fields. The controls go into the fields of a SupperSettingInGame on the sheet,
 * and the caller gets the sheet to show and hide.
 */
#include "devtools/panels/supper_setting_in_game.h"
#include "scenes/tools/developer_panels.h"
#include "scenes/tools/tool_kit.h"

namespace hm {

Node BuildTuningPanel(Node layer) {
    const Node sheet = Kit::Hidden(Kit::Plain(layer, "SupperSettingInGame", At::BottomBand(0, 1180), Theme::bar));
    sheet->Get<Image>()->raycastTarget = true;
    const auto panel = sheet->Add<SupperSettingInGame>();

    Kit::Value(sheet, "caption", At::TopLeft({Theme::margin, 30}, {270, 92}), "Timing offset", Texts::caption.Left());
    panel->jianbtn = Kit::IconButton(sheet, "jianbtn", At::TopLeft({320, 30}, {92, 92}), "minus");
    panel->changeTimeText = Kit::Value(sheet, "changeTimeText", At::TopLeft({424, 30}, {240, 92}), "");
    panel->jiabtn = Kit::IconButton(sheet, "jiabtn", At::TopLeft({676, 30}, {92, 92}), "plus");
    // Not connected here: BuildCommandPanel finds it by this name and decides what closing shows.
    Kit::IconButton(sheet, "closeTuning", At::TopRight({Theme::margin, 30}, {92, 92}), "close");

    const Node content = Kit::ScrollView(sheet, "lines", At::Fill(0, 146, 0, 0), 0)->content;
    ToolKit::Rows rows(content);
    // Each pass adds one label and one field, so the same index in texts and inputfields means the
    // same line.
    for (int line = 0; line < SupperSettingInGame::lineCount; ++line) {
        const Node row = rows.Next(fmt::format("line{}", line));
        panel->texts.push_back(Kit::Value(row, "label", At::Left(0, {620, 60}), "", ToolKit::words.Left()));
        panel->inputfields.push_back(ToolKit::Field(row, "input", At::Right(0, {370, 76}), "New value"));
    }
    // Placed after the loop, since the height depends on the number of rows: 90 for each, plus
    // 170.
    Kit::Place(content, At::TopBand(0, rows.Bottom() + 170));
    return sheet;
}

}  // namespace hm
