/*
 * Supplies the rectangles, images and texts that the rest of the kit is built from. The functions
 * stack up: Box creates and places a child, Plain adds an image that ignores the pointer, and
 * Sliced, Icon and Photo give that image a sprite. Panel and Dimmer switch the pointer target back
 * on, since they must stop taps from reaching what lies behind. Value, Label and Paragraph build
 * on one another likewise, from given words to a translated line to a wrapped text.
 */
#include "content/localisation/localization_text.h"
#include "engine/core/application.h"
#include "scenes/theme/kit.h"
#include "scenes/theme/ui_atlas.h"

namespace hm {
namespace {

Ref<Image> Sliced(Node parent, std::string name, const At& at, std::string_view shape, Color color, float radius) {
    const auto image = Kit::Plain(parent, std::move(name), at, color);
    image->sprite = Global<UiAtlas>().Get(shape);
    image->type = Image::Type::Sliced;
    // The shapes are painted with corners of 64 pixels, so a radius of 36 scales the border by
    // 0.5625.
    image->borderScale = radius / UiAtlas::shapeRadius;
    return image;
}

}  // namespace

Node Kit::Box(Node parent, std::string name, const At& at) {
    const Node node = parent->CreateChild(std::move(name));
    Place(node, at);
    return node;
}

void Kit::Place(Node node, const At& at) {
    RectTransform& rect = RectTransform::Of(*node);
    rect.SetAnchors(at.anchorMin, at.anchorMax);
    rect.SetPivot(at.pivot);
    rect.SetSizeDelta(at.sizeDelta);
    rect.SetAnchoredPosition(at.position);
}

Node Kit::Hidden(Node node) {
    node->SetActive(false);
    return node;
}

Ref<Image> Kit::Plain(Node parent, std::string name, const At& at, Color color) {
    const auto image = Box(parent, std::move(name), at)->Add<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Ref<Image> Kit::Rounded(Node parent, std::string name, const At& at, Color color, float radius) {
    return Sliced(parent, std::move(name), at, "rounded", color, radius);
}

Ref<Image> Kit::Outline(Node parent, std::string name, const At& at, Color color, float radius) {
    return Sliced(parent, std::move(name), at, "outline", color, radius);
}

Ref<Image> Kit::Halo(Node parent, std::string name, const At& at, Color color, float reach) {
    // The halo fades across its entire corner radius, so the reach is passed as the radius.
    return Sliced(parent, std::move(name), at, "halo", color, reach);
}

Ref<Image> Kit::Panel(Node parent, std::string name, const At& at, float radius) {
    // White, since the card sprite carries its own colours.
    const auto panel = Sliced(parent, std::move(name), at, "card", Colors::white, radius);
    panel->raycastTarget = true;
    return panel;
}

Ref<Image> Kit::Dimmer(Node parent, std::string name, float opacity) {
    // Far larger than its parent, which may keep clear of a notch.
    const auto dimmer = Plain(parent, std::move(name), At::Fill(-400), Theme::ink.WithAlpha(opacity));
    dimmer->raycastTarget = true;
    return dimmer;
}

Ref<Image> Kit::Icon(Node parent, std::string name, const At& at, std::string_view icon, Color color) {
    const auto image = Plain(parent, std::move(name), at, color);
    // Get throws for an unknown name, so a misspelt icon shows as soon as the widget is built.
    image->sprite = Global<UiAtlas>().Get(icon);
    return image;
}

Node Kit::Emblem(Node parent, const At& at, std::string_view icon, Color color) {
    const Node emblem = Box(parent, "emblem", at);
    // A negative margin enlarges the glow: an emblem 200 high gets 80 more on every side. Give
    // `at` a fixed height, as At::Fill() has a sizeDelta of 0 and would leave the glow no larger
    // than the icon.
    Icon(emblem, "glow", At::Fill(-at.sizeDelta.y * 0.4f), "glow", color.WithAlpha(0.45f));
    Icon(emblem, "Icon", At::Fill(), icon, color);
    return emblem;
}

Ref<Image> Kit::Photo(Node parent, std::string name, const At& at, SpritePtr sprite) {
    const auto image = Plain(parent, std::move(name), at, Colors::white);
    image->sprite = std::move(sprite);
    image->preserveAspect = true;
    return image;
}

Ref<Text> Kit::Value(Node parent, std::string name, const At& at, std::string text, const TextStyle& style) {
    const auto label = Box(parent, std::move(name), at)->Add<Text>();
    label->SetFont(Font(Theme::displayFont));
    label->SetBold(true);
    label->SetFontSize(style.size);
    label->color = style.color;
    label->alignment = style.alignment;
    // With this set, the font size above is an upper limit.
    label->bestFit = true;
    label->SetText(std::move(text));
    return label;
}

Ref<Text> Kit::Label(Node parent, std::string name, const At& at, std::string key, const TextStyle& style) {
    // Starts empty; LocalizationText supplies the words from the key.
    const auto label = Value(parent, std::move(name), at, "", style);
    const auto localised = label->Object().Add<LocalizationText>();
    localised->key = std::move(key);
    localised->resize = false;  // The text fits itself, also when its rectangle changes later.
    localised->wrapMode = LocalizationText::WrapMode::WrapNotAllowed;
    return label;
}

Ref<Text> Kit::Paragraph(Node parent, std::string name, const At& at, std::string key, const TextStyle& style) {
    const auto label = Label(parent, std::move(name), at, std::move(key), style);
    // Label has just attached this component, so it is there to be changed.
    const auto localised = label->Object().Get<LocalizationText>();
    localised->resize = true;
    localised->wrapMode = LocalizationText::WrapMode::WrapAllowed;
    return label;
}

}  // namespace hm
