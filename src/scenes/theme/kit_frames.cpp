/*
 * Adds motion to nodes and composes the page header and the dialog from the kit's own parts. Slide
 * and Appear share one set of GuiRectAnim settings, while PopIn replays on activation, which makes
 * a dialog's card spring up when its root is shown.
 */
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "scenes/theme/kit.h"

namespace hm {
namespace {

constexpr float slideSpeed = 4;

/// Lets a card spring up each time it appears.
class PopIn final : public Component {
public:
    float fromScale = 1;

    void OnEnable() override {
        // Hiding and showing quickly could leave an earlier tween running against the new one;
        // this stops the object's tweens, whoever started them.
        Tweens::KillAll(Object());
        Object().SetLocalScale(Vec3(fromScale));
        Tweens::Scale(Object(), 1.0f, 0.22f).SetEase(Ease::OutBack).SetRealTime();
    }
};

}  // namespace

Ref<GuiRectAnim> Kit::Slide(Node node, GuiRectAnim::AnimDirection from) {
    const auto slide = node->Add<GuiRectAnim>();
    slide->myDirection = from;
    slide->speed = slideSpeed;
    slide->hideImmediatelyAtAwake = true;
    slide->disableObjectOnHide = true;
    return slide;
}

Ref<GuiRectAnim> Kit::Appear(Node node) {
    return Slide(node, GuiRectAnim::AnimDirection::custom);
}

void Kit::Loop(Node node, float seconds, std::function<void(SceneObject&, float)> pose) {
    const auto animator = node->Add<Animator>();
    animator->restingClip = "loop";
    // The key must equal `restingClip`. The pose is kept here, so whatever it captures by
    // reference must outlive the node.
    animator->clips["loop"] = {seconds, true, std::move(pose)};
}

void Kit::PopsIn(Node node, float fromScale) {
    node->Add<PopIn>()->fromScale = fromScale;
}

Ref<Button> Kit::PageHeader(Node page, std::string titleKey) {
    Label(page, "title", At::TopBand(30, 110, 170), std::move(titleKey), Texts::title);
    return IconButton(page, "back", At::TopLeft({Theme::margin, 33}, {104, 104}), "left");
}

Kit::Dialog Kit::MakeDialog(Node parent, std::string name, Vec2 size, std::string titleKey, std::string closeName) {
    Dialog dialog{.root = Box(parent, std::move(name))};
    Dimmer(dialog.root);
    dialog.card = Panel(dialog.root, "card", At::Centre(size), 52);
    PopsIn(dialog.card, 0.88f);
    dialog.title = Label(dialog.card, "title", At::TopBand(36, 96, 150), std::move(titleKey), Texts::title.Sized(58));
    // With an empty name, `dialog.close` stays an empty Ref.
    if (!closeName.empty()) {
        dialog.close = IconButton(dialog.card, std::move(closeName), At::TopRight({30, 38}, {92, 92}), "close");
    }
    return dialog;
}

}  // namespace hm
