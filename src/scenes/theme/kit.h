#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/scrolling/list_scroller.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "framework/animation/gui_rect_anim.h"
#include "framework/messages/message_types.h"
#include "scenes/theme/at.h"
#include "scenes/theme/theme.h"

namespace hm {

/// An object for a builder to put widgets under, given as itself or by any of its components.
struct Node : Ref<SceneObject> {
    Node() = default;
    Node(Ref<SceneObject> object) : Ref<SceneObject>(std::move(object)) {}
    Node(SceneObject& object) : Ref<SceneObject>(object) {}
    template <std::derived_from<Component> T>
    Node(const Ref<T>& component) : Ref<SceneObject>(component->Object()) {}
};

struct TextStyle {
    int size = 40;
    Color color = Theme::text;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    constexpr TextStyle Left() const { return {size, color, TextAnchor::MiddleLeft}; }
    constexpr TextStyle Right() const { return {size, color, TextAnchor::MiddleRight}; }
    constexpr TextStyle In(Color other) const { return {size, other, alignment}; }
    constexpr TextStyle Sized(int other) const { return {other, color, alignment}; }
};

namespace Texts {
inline constexpr TextStyle display{120};
inline constexpr TextStyle title{64};
inline constexpr TextStyle heading{48};
inline constexpr TextStyle body{40};
inline constexpr TextStyle caption{32, Theme::dim};
}  // namespace Texts

enum class ButtonLook {
    Primary,    ///< The way forward: magenta to orange.
    Reward,     ///< Something for an advertisement: cyan to mint.
    Secondary,  ///< Everything else.
    Quiet,      ///< Words alone, for declining.
};

/// The widgets that all boards are made of. Each function adds a child of that name to `parent`. Pictures and texts
/// let the pointer through; panels, dimmers and controls take it.
namespace Kit {

/// An empty rectangle.
Node Box(Node parent, std::string name, const At& at = At::Fill());
void Place(Node node, const At& at);
/// Deactivates the node and returns it.
Node Hidden(Node node);

// Surfaces and pictures

Ref<Image> Plain(Node parent, std::string name, const At& at, Color color);
/// A radius beyond half the height gives a pill.
Ref<Image> Rounded(Node parent, std::string name, const At& at, Color color, float radius = Theme::cardRadius);
Ref<Image> Outline(Node parent, std::string name, const At& at, Color color, float radius = Theme::cardRadius);
/// A soft light that fades out over `reach` towards the rectangle's edges; make it that much larger than what it
/// lights.
Ref<Image> Halo(Node parent, std::string name, const At& at, Color color, float reach = 48);
/// A card in the panel colour with a thin border.
Ref<Image> Panel(Node parent, std::string name, const At& at, float radius = Theme::cardRadius);
/// Darkens and blocks all that lies behind it in the parent.
Ref<Image> Dimmer(Node parent, std::string name = "dimmer", float opacity = 0.82f);
/// An icon of assets/icons, or "disc", "ring" or "glow".
Ref<Image> Icon(Node parent, std::string name, const At& at, std::string_view icon, Color color = Theme::text);
/// A large icon in a glow of its colour.
Node Emblem(Node parent, const At& at, std::string_view icon, Color color);
/// A picture in its own colours and proportions, such as a car's head.
Ref<Image> Photo(Node parent, std::string name, const At& at, SpritePtr sprite = {});

// Texts. All of them shrink to fit their rectangle.

/// A text that code fills in: a number, a name, or words that it has translated itself.
Ref<Text> Value(Node parent, std::string name, const At& at, std::string text, const TextStyle& style = Texts::body);
/// The translation of a key on one line; it follows the language.
Ref<Text> Label(Node parent, std::string name, const At& at, std::string key, const TextStyle& style = Texts::body);
/// The same, wrapped into lines.
Ref<Text> Paragraph(Node parent, std::string name, const At& at, std::string key, const TextStyle& style = Texts::body);

// Controls

/// A pill with the child "Text", which shows the key's translation (or what code fills in, for an empty key), and with
/// the child "Icon" before it if one is named.
Ref<Button> Pill(Node parent, std::string name, const At& at, ButtonLook look, std::string key,
                 std::string_view icon = {});
/// A pill with a diamond and the child "Text" for the price.
Ref<Button> PriceButton(Node parent, std::string name, const At& at);
/// A round button with the child "Icon".
Ref<Button> IconButton(Node parent, std::string name, const At& at, std::string_view icon,
                       ButtonLook look = ButtonLook::Secondary);
/// An invisible button, to put widgets in or to lay over them.
Ref<Button> TapArea(Node parent, std::string name, const At& at = At::Fill());
/// The words of a pill or a tab.
Ref<Text> TextOf(Node control);
/// Takes the button out of a pill, which leaves its look.
Node Face(const Ref<Button>& pill);

struct Tab {
    Ref<Button> button;
    Node mark;  ///< The line under the chosen tab.
};
Tab MakeTab(Node parent, std::string name, const At& at, std::string key);

/// Has a tap on the button send that message to the game flow.
Ref<Button> Sends(Ref<Button> button, GameMessageType message);

/// A bar that only shows a value.
Ref<Slider> ProgressBar(Node parent, std::string name, const At& at, Color from = Theme::magenta,
                        Color to = Theme::orange);
/// A bar with a knob for the player to drag; its rectangle is as high as the knob.
Ref<Slider> KnobSlider(Node parent, std::string name, const At& at);
Ref<InputField> TextField(Node parent, std::string name, const At& at, std::string placeholderKey);
/// A vertical scroll view whose `content` is that high.
Ref<ScrollRect> ScrollView(Node parent, std::string name, const At& at, float contentHeight);
/// A vertical list that recycles its cells.
Ref<ListScroller> List(Node parent, std::string name, const At& at);
Node Spinner(Node parent, std::string name, const At& at);

// Frames

/// Makes a node slide in from that side; it starts hidden and is inactive while hidden.
Ref<GuiRectAnim> Slide(Node node, GuiRectAnim::AnimDirection from);
/// Makes a node appear and vanish in place.
Ref<GuiRectAnim> Appear(Node node);

/// Poses a node over and over, by the share of those seconds that has passed.
void Loop(Node node, float seconds, std::function<void(SceneObject&, float)> pose);
/// Lets a node grow or shrink into place from that scale whenever it is activated.
void PopsIn(Node node, float fromScale);

/// The head of a full-screen page: a round back button named "back" and the title. Returns the button.
Ref<Button> PageHeader(Node page, std::string titleKey);
inline constexpr float pageHeaderHeight = 170;

struct Dialog {
    Node root;  ///< Covers the parent; it is what is shown and hidden.
    Node card;
    Ref<Text> title;
    Ref<Button> close;
};
/// A card over a dimmer, which pops up whenever its root is activated. Its title and close button take the top
/// `dialogHeaderHeight`; an empty `closeName` leaves the button out.
Dialog MakeDialog(Node parent, std::string name, Vec2 size, std::string titleKey, std::string closeName = "close");
inline constexpr float dialogHeaderHeight = 150;

}  // namespace Kit
}  // namespace hm
