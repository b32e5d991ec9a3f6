/*
 * Builds a text console, a language button and a frame rate label, and hands all three to a
 * SettingsConsole. That component is added to the object that holds Settings, so the home boards
 * have to contain one before BuildDebugConsole runs. The console and the language button share the
 * layer they are given, while the frame rate gets a canvas of its own.
 */
#include "devtools/console/debug_console.h"
#include "devtools/console/debug_language.h"
#include "devtools/console/settings_console.h"
#include "devtools/meters/frame_rate_manager.h"
#include "engine/ui/canvas/canvas.h"
#include "scenes/home/home_scene.h"
#include "scenes/tools/developer_panels.h"
#include "scenes/tools/tool_kit.h"
#include "screens/home/settings/settings.h"

namespace hm {
namespace {

// No control is assigned to a field of the DebugConsole. It is added last, when the input field
// and both buttons already exist under their names.
Ref<DebugConsole> BuildConsole(Node layer) {
    const Node root = Kit::Box(layer, "debugConsole");
    const Node panel = Kit::Rounded(root, "RootPanel", At::TopBand(170, 400, Theme::margin), Theme::bar);
    panel->Get<Image>()->raycastTarget = true;
    Kit::Outline(panel, "border", At::Fill(), Theme::cyan);
    Kit::Slide(panel, GuiRectAnim::AnimDirection::up);
    Kit::Value(panel, "title", At::TopBand(24, 70), "Console", Texts::heading);
    ToolKit::Field(panel, "consoleInput", At::TopBand(114, 100, 36), "language@1   fps@1   auto@1   effect@0");
    ToolKit::Push(panel, "ButtonClose", At::BottomLeft({36, 40}, {450, 100}), "Close");
    ToolKit::Push(panel, "ButtonOk", At::BottomRight({36, 40}, {450, 100}), "OK", ButtonLook::Primary);
    return root->Add<DebugConsole>();
}

Ref<GuiRectAnim> BuildLanguageButton(Node layer) {
    // The root is dragged and the pill is tapped, so that a drag does not end in a tap.
    const Node root = Kit::Box(layer, "debugLanguage", At::Centre({400, 100}, {300, 300}));
    const Node pill = ToolKit::Push(root, "switchObject", At::Fill(), "", ButtonLook::Reward);
    const auto button = root->Add<DebugLanguage>();
    button->switchObject = pill;
    // The caption starts empty, and the pill's "Text" child is handed over so that DebugLanguage
    // can write it.
    button->showText = pill->Find("Text")->Get<Text>();
    return Kit::Slide(root, GuiRectAnim::AnimDirection::right);
}

/// On a canvas of its own, whose units are screen pixels.
Node BuildFrameRate(Scene& scene) {
    const Node canvas = Kit::Hidden(scene.Create("debugFps"));
    canvas->Add<Canvas>()->sortingOrder = 100;
    // The pivot is the label's upper left corner, so the box extends to the right of its anchor
    // and downwards.
    const At fromCentre{.pivot = {0, 1}, .sizeDelta = {500, 300}};
    canvas->Add<FrameRateManager>()->label =
        Kit::Value(canvas, "label", fromCentre, "", {.alignment = TextAnchor::UpperLeft});
    return canvas;
}

}  // namespace

void BuildDebugConsole(HomeScene& home, Node layer) {
    const auto console = home.boards->GetInChildren<Settings>()->Object().Add<SettingsConsole>();
    console->debugConsole = BuildConsole(layer);
    console->debugLanguage = BuildLanguageButton(layer);
    console->debugFps = BuildFrameRate(home.scene);
}

}  // namespace hm
