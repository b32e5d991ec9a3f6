/*
 * Builds the settings panel of the play board: a dialog with three tabs, a default button and one
 * page each for speed, camera and sensitivity. BuildPlaySettings stores the parts in the
 * GameSetting component; AddPage makes a page with its confirm button, and BuildChoices fills it
 * with a row of tiles. The dialog and the pages start hidden, so nothing shows until one of them
 * is switched on.
 */
#include "scenes/play/play_board.h"
#include "scenes/theme/at.h"
#include "scenes/theme/kit.h"
#include "scenes/theme/theme.h"
#include "screens/play/settings/choice_row.h"
#include "screens/play/settings/game_setting.h"
#include "screens/play/settings/game_setting_pages.h"

namespace hm {
namespace {

constexpr float cardWidth = 1008;
constexpr float inset = 40;

/// Tiles side by side, each with an icon that grows along the row.
ChoiceRow BuildChoices(Node page, std::initializer_list<const char*> keys, const char* icon) {
    // Shares the width between the insets evenly, with 16 units between tiles. The added 16 makes
    // up for the gap that the last tile doesn't need: four keys give (1008 - 80 + 16) / 4 = 236,
    // so tiles are 220 wide and the last ends at 40 + 708 + 220 = 968, one inset from the edge.
    const float pitch = (cardWidth - 2 * inset + 16) / static_cast<float>(keys.size());
    ChoiceRow row;
    for (const char* key : keys) {
        // Read before the tile is added, so the first has index 0. The icons of four tiles measure
        // 64, 78, 92 and 106.
        const auto index = static_cast<float>(row.choices.size());
        const auto tile = Kit::TapArea(page, key, At::TopLeft({inset + index * pitch, 0}, {pitch - 16, 240}));
        Kit::Rounded(tile, "face", At::Fill(), Theme::bar);
        Kit::Icon(tile, "Icon", At::Centre(Vec2(64 + 14 * index), {0, 32}), icon, Theme::cyan);
        row.choices.push_back({tile, Node(Kit::Outline(tile, "mark", At::Fill(), Theme::cyan)),
                               Kit::Label(tile, "label", At::BottomBand(22, 56, 14), key, Texts::body.Sized(36))});
    }
    return row;
}

template <class Page>
Ref<Page> AddPage(Node card, std::string name) {
    // The page leaves the top 290 units of the card to the title and the tabs.
    const auto page = Kit::Hidden(Kit::Box(card, std::move(name), At::Fill(0, 290, 0, 0)))->Add<Page>();
    page->ConfirmBtn = Kit::Pill(page, "ConfirmBtn", At::BottomRight({inset, 48}, {520, Theme::buttonHeight}),
                                 ButtonLook::Primary, "confirm");
    return page;
}

}  // namespace

void BuildPlaySettings(Node board) {
    const auto panel = Kit::Box(board, "GameSetting")->Add<GameSetting>();
    const Kit::Dialog dialog = Kit::MakeDialog(panel, "GameSettingPanel", {cardWidth, 830}, "settings", "BackBtn");
    panel->GameSettingPanel = Kit::Hidden(dialog.root);
    panel->BackBtn = dialog.close;
    panel->AlphaReturnBtn = Kit::TapArea(dialog.root, "AlphaReturnBtn");
    // Added last, the tap area would lie over the card and take the taps meant for its buttons.
    // Index 1 moves it back behind the card, so it catches the taps beside it.
    panel->AlphaReturnBtn->Object().SetSiblingIndex(1);

    for (const char* key : {"speed", "camera", "sensitivity"}) {
        // Counts the tabs made so far: -310, 0 and 310. As each is 310 wide, they touch.
        const float x = 310 * (static_cast<float>(panel->trays.choices.size()) - 1);
        const Kit::Tab tray = Kit::MakeTab(dialog.card, key, At::Top(Kit::dialogHeaderHeight, {310, 100}, x), key);
        // The tabs are stored in the order of the keys: speed, camera, sensitivity. Code that goes
        // by index depends on it.
        panel->trays.choices.push_back({tray.button, tray.mark, Kit::TextOf(tray.button)});
    }
    panel->DefaultBtn = Kit::Pill(dialog.card, "DefaultBtn", At::BottomLeft({inset, 48}, {380, Theme::buttonHeight}),
                                  ButtonLook::Secondary, "default");
    // Each page brings its own confirm button, which takes this one's place.
    panel->ConfirmBtn = Kit::TapArea(dialog.card, "panelConfirm");
    Kit::Hidden(panel->ConfirmBtn);

    const auto speed = panel->GameSpeedPanel = AddPage<GameSettingCarSpeed>(dialog.card, "GameSpeedPanel");
    speed->presets = BuildChoices(speed, {"low", "medium", "high", "topspeed"}, "speed");
    // The lock belongs to the last tile, topspeed. A preset added after it would take over the
    // lock.
    speed->LockImg =
        Node(Kit::Icon(speed->presets.choices.back().button, "LockImg", At::TopRight({16, 16}, {44, 44}), "lock"));

    const auto camera = panel->SwitchCameraPanel = AddPage<GameSettingSwitchCamera>(dialog.card, "SwitchCameraPanel");
    camera->cameras = BuildChoices(camera, {"camera_far", "camera_near"}, "camera");
    // One star for each camera in the same order, so DefaultIcon and choices share their index.
    for (const auto& choice : camera->cameras.choices)
        camera->DefaultIcon.push_back(
            Node(Kit::Icon(choice.button, "DefaultIcon", At::TopRight({18, 18}, {40, 40}), "star", Theme::gold)));

    const auto steering = panel->GameSensitivityPanel =
        AddPage<GameSettingSensitivity>(dialog.card, "GameSensitivityPanel");
    steering->presets = BuildChoices(steering, {"low", "medium", "high", "customize"}, "steer");
    // The tiles are 240 high, so the bar at 284 lies clear below them.
    steering->GameSpeedSlider =
        Kit::ProgressBar(steering, "GameSpeedSlider", At::TopBand(284, 22, inset), Theme::cyan, Theme::mint);
    // The panel and the page hold the same text, so what either of them writes shows in one place.
    panel->GameSpeedText = steering->GameSpeedText =
        Kit::Label(steering, "GameSpeedText", At::TopBand(316, 40, inset), "", Texts::caption);
}

}  // namespace hm
