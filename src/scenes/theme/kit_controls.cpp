/*
 * Assembles controls from the kit's images, icons and texts by adding behaviour to them.
 * ButtonFace chooses the surface and InkOf the matching colour for its words, while HeightOf
 * supplies the measure from which font and icon sizes follow. The kit's plain images ignore the
 * pointer, so a control needs a surface that takes it: a face with its target switched on, or a
 * bare Graphic. Children are found again by the names "Text" and "Icon", so changing those names
 * breaks the lookups.
 */
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/layout/layout_group.h"
#include "framework/widgets/ui_loading_circle.h"
#include "scenes/theme/kit.h"
#include "screens/common/event_message_dispatcher.h"

namespace hm {
namespace {

constexpr float pillRadius = 200;

// Reward faces run from bright cyan to mint and need dark words; the other filled faces carry
// light ones.
Color InkOf(ButtonLook look) {
    return look == ButtonLook::Reward ? Theme::ink : look == ButtonLook::Quiet ? Theme::dim : Theme::text;
}

// With both vertical anchors equal, sizeDelta.y is the height itself, as in At::Bottom(340, {620,
// 20}), which gives 20. For a stretched rectangle it is a difference from the parent's height, 0
// for At::Fill(), so the standard 128 is used instead.
float HeightOf(const At& at) {
    return at.anchorMin.y == at.anchorMax.y ? at.sizeDelta.y : Theme::buttonHeight;
}

Ref<Button> ButtonFace(Node parent, std::string name, const At& at, ButtonLook look) {
    if (look == ButtonLook::Quiet) return Kit::TapArea(parent, std::move(name), at);

    const auto face = Kit::Rounded(parent, std::move(name), at, Colors::white, pillRadius);
    // Rounded leaves the pointer target off; without this line, taps would pass through the face.
    face->raycastTarget = true;
    if (look == ButtonLook::Primary) face->gradient = GradientTint{Theme::magenta, Theme::orange};
    if (look == ButtonLook::Reward) face->gradient = GradientTint{Theme::cyan, Theme::mint};
    if (look == ButtonLook::Secondary) face->color = Theme::line;
    return face->Object().Add<Button>();
}

/// Keeps the icon and the words of a pill together in its middle, however long the words are.
void CentreAsRow(Node pill, float height) {
    const auto row = pill->Add<HorizontalLayoutGroup>();
    row->childAlignment = TextAnchor::MiddleCenter;
    row->padding = {.left = height * 0.24f, .right = height * 0.28f};
    row->spacing = height * 0.12f;
    row->controlChildSize = {true, false};
}

}  // namespace

Ref<Button> Kit::Pill(Node parent, std::string name, const At& at, ButtonLook look, std::string key,
                      std::string_view icon) {
    const auto button = ButtonFace(parent, std::move(name), at, look);
    const float height = HeightOf(at);
    // A height of 128 gives 48; 60 would give 22 and is raised to 30, and 200 would give 76 and is
    // cut to 52.
    const TextStyle style{std::clamp(static_cast<int>(height * 0.38f), 30, 52), InkOf(look)};

    At words = At::Fill(height * 0.25f, 4, height * 0.25f, 4);
    if (!icon.empty()) {
        const Vec2 size(height * 0.44f);
        const auto image = Icon(button, "Icon", At::Centre(size), icon, style.color);
        image->preserveAspect = true;
        image->Object().Add<LayoutElement>()->preferredSize = size;
        CentreAsRow(button, height);
        // The row sets the width, so 100 is just a start; the height leaves 4 units free above and
        // below.
        words = At::Centre({100, height - 8});
    }
    // An empty key gets no LocalizationText, so words that code sets are not tied to a
    // translation.
    key.empty() ? Value(button, "Text", words, "", style) : Label(button, "Text", words, std::move(key), style);
    return button;
}

Ref<Button> Kit::PriceButton(Node parent, std::string name, const At& at) {
    const auto button = Pill(parent, std::move(name), at, ButtonLook::Secondary, "", "diamond");
    // Pill gave the icon the colour of its words, so it is recoloured afterwards.
    button->Object().Find("Icon")->Get<Image>()->color = Theme::cyan;
    return button;
}

Ref<Button> Kit::IconButton(Node parent, std::string name, const At& at, std::string_view icon, ButtonLook look) {
    const auto button = ButtonFace(parent, std::move(name), at, look);
    const bool bare = look == ButtonLook::Quiet;
    Icon(button, "Icon", At::Centre(Vec2(HeightOf(at) * (bare ? 0.6f : 0.5f))), icon, bare ? Theme::text : InkOf(look));
    return button;
}

Ref<Button> Kit::TapArea(Node parent, std::string name, const At& at) {
    const Node area = Box(parent, std::move(name), at);
    area->Add<Graphic>();
    return area->Add<Button>();
}

Ref<Text> Kit::TextOf(Node control) {
    return control->Find("Text")->Get<Text>();
}

Node Kit::Face(const Ref<Button>& pill) {
    // The node is taken from the button before that component is destroyed; afterwards use the
    // returned node, not `pill`.
    const Node face = pill;
    face->Get<Graphic>()->raycastTarget = false;
    DestroyImmediate(Ref<Component>(pill));
    return face;
}

Kit::Tab Kit::MakeTab(Node parent, std::string name, const At& at, std::string key) {
    const auto button = TapArea(parent, std::move(name), at);
    Label(button, "Text", At::Fill(24, 8, 24, 18), std::move(key), Texts::body.Sized(42));
    // The mark lies between 8 and 16 units above the lower edge, which is why the words stop at
    // 18.
    return {button, Rounded(button, "mark", At::BottomBand(8, 8, 60), Theme::cyan, 4)};
}

Ref<Button> Kit::Sends(Ref<Button> button, GameMessageType message) {
    button->Object().Add<EventMessageDispatcher>()->messageType = message;
    return button;
}

Ref<Slider> Kit::ProgressBar(Node parent, std::string name, const At& at, Color from, Color to) {
    const Node track = Rounded(parent, std::move(name), at, Theme::line, pillRadius);
    const auto fill = Rounded(track, "fill", At::Fill(), Colors::white, pillRadius);
    fill->gradient = GradientTint{from, to};

    const auto bar = track->Add<Slider>();
    bar->fillRect = fill->Object();
    bar->interactable = false;
    bar->transition = Selectable::Transition::None;
    return bar;
}

Ref<Slider> Kit::KnobSlider(Node parent, std::string name, const At& at) {
    const float knob = HeightOf(at);
    const Node root = Box(parent, std::move(name), at);
    root->Add<Graphic>();
    // Half a knob is left free at both ends, so a knob of 60 centred on an end of the track still
    // stays inside the rectangle.
    const Node track = Rounded(root, "track", At::MiddleBand(0, 20, knob / 2), Theme::line, pillRadius);

    const auto slider = root->Add<Slider>();
    slider->fillRect = Rounded(track, "fill", At::Fill(), Theme::cyan, pillRadius)->Object();
    slider->handleRect = Icon(track, "knob", At::Centre(Vec2(knob)), "disc")->Object();
    return slider;
}

Ref<InputField> Kit::TextField(Node parent, std::string name, const At& at, std::string placeholderKey) {
    const Node frame = Panel(parent, std::move(name), at, HeightOf(at) / 2);
    const At words = At::Fill(40, 6, 40, 6);

    const auto field = frame->Add<InputField>();
    if (!placeholderKey.empty()) {
        field->placeholder =
            Label(frame, "placeholder", words, std::move(placeholderKey), Texts::body.Left().In(Theme::dim))->Object();
    }
    field->textComponent = Value(frame, "Text", words, "", Texts::body.Left());
    // Typed words keep their size instead of shrinking as the line grows.
    field->textComponent->bestFit = false;
    return field;
}

Ref<ScrollRect> Kit::ScrollView(Node parent, std::string name, const At& at, float contentHeight) {
    const Node view = Box(parent, std::move(name), at);
    view->Add<Graphic>();
    view->Add<RectMask>();
    const auto scroll = view->Add<ScrollRect>();
    // Anchored and pivoted at the top, so a change of height moves the lower edge.
    scroll->content = Box(view, "content", At::TopBand(0, contentHeight));
    return scroll;
}

Ref<ListScroller> Kit::List(Node parent, std::string name, const At& at) {
    return ScrollView(parent, std::move(name), at, 0)->Object().Add<ListScroller>();
}

Node Kit::Spinner(Node parent, std::string name, const At& at) {
    const Node root = Icon(parent, std::move(name), at, "ring", Theme::line);
    const auto spinner = root->Add<UILoadingCircle>();
    spinner->fillImage = Icon(root, "arc", At::Fill(), "ring", Theme::cyan);
    spinner->fillImage->type = Image::Type::Filled;
    spinner->fillImage->fillMethod = Image::FillMethod::Radial360;
    // Just the arc turns; the ring beneath it stays still.
    spinner->rotateTrans = {spinner->fillImage->Object()};
    spinner->rotateSpeed = {-4};
    return root;
}

}  // namespace hm
