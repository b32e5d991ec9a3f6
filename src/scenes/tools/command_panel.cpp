/*
 * Builds the command sheet at the bottom of the screen and stores its controls in the fields of
 * one BackDoorManager. BuildCommandPanel makes the sheet and passes one Rows cursor to
 * BuildSwitches, BuildBloomControls and BuildGroups, so the order of the calls is the order down
 * the scroll view. Swaps ties buttons to pairs of nodes, which lets the sheet, the tuning panel
 * and the corner tab take each other's place. The readouts hang on the layer and not on the sheet,
 * so hiding the sheet leaves them alone.
 */
#include "devtools/meters/debug_fps.h"
#include "devtools/panels/back_door_manager.h"
#include "devtools/panels/test.h"
#include "engine/format/number_text.h"
#include "scenes/tools/developer_panels.h"
#include "scenes/tools/tool_kit.h"
#include "screens/home/settings/settings.h"

namespace hm {
namespace {

using ToolKit::Part;
using ToolKit::Push;
using ToolKit::Rows;
using ToolKit::Switch;

/// Keeps its text at the player's sensitivity.
class SensitivityReadout final : public Component {
    // Reads the setting afresh at each update, so a change made elsewhere shows without any
    // notification.
    void Update() override { Object().Get<Text>()->SetText(ToText(Settings::GameSentivity())); }
};

// Returns the text of the value, not its plate. The plate starts hidden and is the parent of both
// texts, so showing a readout means activating that parent.
Ref<Text> BuildReadout(Rows& rows, const std::string& name, std::string caption) {
    const Node plate = Kit::Hidden(rows.Next(name + "Plate", 56));
    Kit::Rounded(plate, "ground", At::Left(0, {480, 56}), Theme::ink.WithAlpha(0.8f));
    Kit::Value(plate, "caption", At::Left(24, {190, 56}), std::move(caption), Texts::caption.Left());
    return Kit::Value(plate, name, At::Left(220, {240, 56}), "", ToolKit::words.Left());
}

/// These stay on the screen when the panel is closed.
void BuildReadouts(BackDoorManager& panel, Node readouts) {
    // With plates 56 high and the gap of 14, the three readouts start at 300, 370 and 440.
    Rows rows(readouts, 300);
    panel.XianshiDaJiShiJian = BuildReadout(rows, "XianshiDaJiShiJian", "Last hit");
    panel.qdText = BuildReadout(rows, "qdText", "Channel");
    panel.BackDoorSentivity = BuildReadout(rows, "BackDoorSentivity", "Sensitivity");
    panel.BackDoorSentivity->Object().Add<SensitivityReadout>();

    panel.debugFps = Kit::Value(readouts, "fpsReport", At::TopRight({Theme::margin, 300}, {400, 280}), "",
                                {32, Theme::mint, TextAnchor::UpperRight});
    panel.debugFps->shadowColor = Theme::ink;
    // The text and its meter are both disabled as components while their object stays active.
    // Turning the report on therefore takes enabling both.
    panel.debugFps->SetEnabled(false);
    const auto meter = panel.debugFps->Object().Add<DebugFps>();
    meter->txt = panel.debugFps;
    meter->SetEnabled(false);
}

void BuildSwitches(BackDoorManager& panel, Rows& rows) {
    const Node switches = rows.Next("switches");
    panel.autoToggle = Switch(switches, "autoToggle", Part(0, 3), "Autoplay");
    panel.openFps = Switch(switches, "openFps", Part(1, 3), "Show FPS");
    panel.astrictFps = Switch(switches, "astrictFps", Part(2, 3), "Cap at 30");

    const Node scales = rows.Captioned("speedUp", "Time scale");
    // The buttons are pushed in the order of the list, so the index in speedUp stands for a scale:
    // index 2 is the "x5" button. A new scale needs a higher count in Part too, or it lands
    // outside the row.
    for (int place = 0; const std::string scale : {"1", "2", "5", "10"}) {
        const auto button = Push(scales, scale, Part(place++, 4), "x" + scale);
        // Each button has a ring, but only that of "1" starts active, which marks normal speed as
        // the current choice.
        Kit::Outline(button, "Image", At::Fill(), Theme::cyan)->Object().SetActive(scale == "1");
        panel.speedUp.push_back(button);
    }
}

// Sets the limits of the slider but no value, and leaves the number beside it empty. Both are
// returned together, so that the owner of the row can fill them in.
BloomControls::Row BuildSlider(Rows& rows, const std::string& name, std::string caption, float min, float max) {
    const Node row = rows.Captioned(name + "Controls", std::move(caption));
    const auto slider = Kit::KnobSlider(row, name, At::Left(0, {520, 56}));
    slider->minValue = min;
    slider->maxValue = max;
    return {slider, Kit::Value(row, name + "Text", At::Right(0, {180, 60}), "", ToolKit::words.Right())};
}

void BuildBloomControls(BloomControls& bloom, Rows& rows) {
    bloom.intensity = BuildSlider(rows, "intensity", "Bloom intensity", 0, 4);
    bloom.thredhold = BuildSlider(rows, "thredhold", "Threshold", 0, 1.5f);
    bloom.softknee = BuildSlider(rows, "softknee", "Soft knee", 0, 1);
    // From here on the ranges start above zero, so these sliders cannot ask for a radius, a
    // resolution or a number of passes of nothing.
    bloom.radius = BuildSlider(rows, "radius", "Radius", 0.5f, 5);
    bloom.scaleView = BuildSlider(rows, "scaleView", "Resolution", 0.1f, 1);
    bloom.quality = BuildSlider(rows, "quality", "Passes", 1, 4);
    const Node switches = rows.Captioned("bloomSwitches", "Sampling");
    bloom.highQuality = Switch(switches, "highQuality", Part(0, 2), "High quality");
    bloom.antiFlicker = Switch(switches, "antiFlicker", Part(1, 2), "Anti-flicker");
}

// Splits one row evenly among the choices and turns on the first. With {"Show", "Hide"}, "Show"
// gets Part(0, 2) and starts on, "Hide" gets Part(1, 2) and starts off. Each choice is also the
// name of its node, so the choices of one row should differ.
Ref<ToggleGroup> BuildGroup(Rows& rows, const std::string& name, std::string caption,
                            const std::vector<std::string>& choices) {
    const Node row = rows.Captioned(name + "Group", std::move(caption));
    const int count = static_cast<int>(choices.size());
    for (int place = 0; place < count; ++place)
        Switch(row, choices[place], Part(place, count), choices[place], place == 0);
    // Added last, when the toggles are already children of the row.
    return row->Add<ToggleGroup>();
}

// The fullest choice comes first in each list, because that is the one BuildGroup turns on.
void BuildGroups(BackDoorManager& panel, Rows& rows) {
    panel.bloom.group = BuildGroup(rows, "bloom", "Bloom", {"All", "Half", "None"});
    panel.car.group = BuildGroup(rows, "car", "New cars", {"Show", "Hide"});
    panel.mountain.group = BuildGroup(rows, "mountain", "Mountains", {"All", "Half", "None"});
    panel.road.group = BuildGroup(rows, "road", "Road", {"All", "Half"});
    panel.note.group = BuildGroup(rows, "note", "Notes", {"Show", "Hide"});
    panel.roadParticle.group = BuildGroup(rows, "roadParticle", "Road particles", {"All", "Half", "None"});
    panel.cameraParticle.group = BuildGroup(rows, "cameraParticle", "Camera particles", {"All", "None"});
}

// Both nodes are captured by value, since the parameters are long gone when the click comes.
void Swaps(const Ref<Button>& button, Node hidden, Node shown) {
    button->onClick.ConnectForever([hidden, shown] {
        hidden->SetActive(false);
        shown->SetActive(true);
    });
}

}  // namespace

void BuildCommandPanel(Node layer) {
    const auto owner = layer->Add<test>();
    const Node readouts = Kit::Box(layer, "readouts");
    // The way back in during a run, when the crown counter is out of sight.
    const auto tab = Push(layer, "reopenPanel", At::BottomLeft({-30, 1090}, {140, 76}), "  DEV");
    tab->onClick.ConnectForever(BackDoorManager::OnBloomDebug);
    // Stays hidden until one of the two closing buttons below shows it.
    Kit::Hidden(tab);

    // The upper half of the screen stays free, to show what the controls do.
    const Node sheet = Kit::Hidden(Kit::Plain(layer, "superSetting", At::BottomBand(0, 1180), Theme::bar));
    sheet->Get<Image>()->raycastTarget = true;
    owner->superSetting = sheet;
    // The manager goes onto a sheet that is already hidden. Its fields are filled by the rest of
    // this function.
    const auto panel = sheet->Add<BackDoorManager>();
    BuildReadouts(*panel, readouts);

    panel->gmInput = ToolKit::Field(sheet, "gmInput", At::TopLeft({Theme::margin, 30}, {680, 92}), "Command");
    panel->commandButton = Push(sheet, "commandButton", At::TopLeft({732, 30}, {200, 92}), "Run", ButtonLook::Primary);
    Swaps(Kit::IconButton(sheet, "closePanel", At::TopRight({Theme::margin, 30}, {92, 92}), "close"), sheet, tab);

    // Leaves 146 at the top for the header, whose controls end at 30 + 92 = 122.
    const Node content = Kit::ScrollView(sheet, "controls", At::Fill(0, 146, 0, 0), 0)->content;
    Rows rows(content);
    const Node actions = rows.Next("actions");
    panel->AddDiamondBtn = Push(actions, "AddDiamondBtn", Part(0, 4), "+1000");
    panel->switchCamera = Push(actions, "switchCamera", Part(1, 4), "Camera");
    panel->showDebugView = Push(actions, "showDebugView", Part(2, 4), "Ad debug");
    // The tuning panel is a child of the layer, because as a child of the sheet it would vanish
    // when its own button hides the sheet.
    const Node tuning = BuildTuningPanel(layer);
    Swaps(Push(actions, "openTuning", Part(3, 4), "Tuning"), sheet, tuning);
    // The button is found by its node name, which has to match the one in BuildTuningPanel.
    // Closing leads to the tab, not back to the sheet.
    Swaps(tuning->Find("closeTuning")->Get<Button>(), tuning, tab);

    BuildSwitches(*panel, rows);
    BuildBloomControls(panel->bloomControls, rows);
    BuildGroups(*panel, rows);
    owner->celaralladata =
        Push(rows.Next("clearing"), "celaralladata", Part(0, 1), "Clear all data", ButtonLook::Primary);
    // The height is known only after the last row is handed out, so this has to stay at the end.
    // Eighteen rows of 76 + 14 make 1620, and 170 of free space below them gives 1790.
    Kit::Place(content, At::TopBand(0, rows.Bottom() + 170));
}

}  // namespace hm
