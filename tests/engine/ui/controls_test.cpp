/*
 * Drives buttons, toggles, sliders and input fields through simulated touches and keys, so a press
 * passes through the event system before a control hears it. Handlers write what they hear into
 * one list, which the tests compare in order. The queries for tappable points and visible texts
 * are checked the same way, by tapping what they return or by listing it. Positions of boxes are
 * canvas units from the centre of their parent, while raw touch points are screen pixels, two
 * units each.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/ui_queries.h"
#include "support/ui_fixture.h"

namespace hm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public UiFixture {
protected:
    Ref<SceneObject> AddButton(const std::string& name, Vec2 position, Vec2 size, const Ref<SceneObject>& parent = {}) {
        const auto object = Panel(name, position, size, parent);
        object->Add<Button>()->onClick.ConnectForever([this, name] { heard.push_back(name); });
        return object;
    }

    void HitKey(Key key) {
        Global<Input>().QueueKey(key, true);
        Global<Input>().QueueKey(key, false);
        app.RunFrames(2);
    }

    std::vector<std::string> heard;
};

TEST_F(Controls, AClickNeedsPressAndReleaseOnOneWillingButton) {
    const auto button = AddButton("button", {}, {200, 100});
    // The icon lies over the middle of the button, so the tap lands on a child and has to be
    // passed up to the button.
    Panel("icon", {}, {50, 50}, button);
    Tap(CentreOf(button));
    // Empties the list too, so the last check sees just what the three refused clicks below would
    // add.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("button"));

    Press(CentreOf(button));
    // The button reaches 50 from its centre, so after moving 200 the release falls outside and is
    // no click.
    MoveBy({0, 200}, 2);
    Release();

    Press(CentreOf(button));
    // Switching events off in mid-press has to drop the press; otherwise the button would stay
    // pressed, as the release goes unheard.
    Global<EventSystem>().SetEnabled(false);
    Release();
    EXPECT_FALSE(button->Get<Button>()->IsPressed());
    Global<EventSystem>().SetEnabled(true);

    // A group set on the root holds for the buttons below it, though the button itself is still
    // interactable.
    root->Add<CanvasGroup>()->interactable = false;
    Tap(CentreOf(button));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Controls, AButtonMayDestroyItselfWhileItIsUsed) {
    const auto button = AddButton("button", {}, {200, 100});
    const Vec2 centre = CentreOf(button);
    // Connected after the handler that records the name, so the name is noted before the button
    // goes. The destruction happens while the button's own signal is still calling its handlers.
    button->Get<Button>()->onClick.ConnectForever([button] { DestroyImmediate(button); });
    Tap(centre);
    // Nothing is left here to hear the second tap, and the event system must not reach for the
    // destroyed button.
    Tap(centre + 1.0f);
    EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(Controls, EveryTappablePointReallyReachesItsObject) {
    const auto raised = AddButton("raised", {0, 600}, {200, 100});
    // A sorting order of its own lifts this button above "cover", which is added later and would
    // otherwise lie on top.
    raised->Add<Canvas>()->overrideSorting = true;
    raised->Get<Canvas>()->sortingOrder = 1;
    AddButton("covered", {300, 600}, {200, 100});
    AddButton("half covered", {0, 490}, {200, 100});
    // Spans y from 450 to 850. "covered" lies wholly beneath it, while "half covered", from 440 to
    // 540, keeps a strip 10 high in which its point must be found.
    Panel("cover", {0, 650}, {1080, 400});
    const auto card = AddButton("card", {}, {600, 200});
    // Takes the middle of the card, so the card can be tapped just at its sides, more than 150
    // from the centre.
    AddButton("on card", {}, {300, 200}, card);
    const auto mask = Box("mask", {0, -500}, {200, 200});
    mask->Add<RectMask>();
    // The mask ends at x = 100 and this button starts at 50, so a strip 50 wide is left. "masked"
    // ends at -200 and is cut away whole.
    AddButton("cut", {150, 0}, {200, 100}, mask);
    AddButton("masked", {-300, 0}, {200, 100}, mask);
    AddButton("disabled", {0, -800}, {200, 100})->Get<Button>()->interactable = false;
    AddButton("off screen", {0, -1200}, {200, 100});
    // Lies over everything but lets touches through, so it must hide no button from the query.
    Panel("see-through", {}, {1080, 1920})->Add<CanvasGroup>()->blocksRaycasts = false;

    for (const auto& tappable : UiQueries::Tappables()) Tap(tappable.point);
    // The order is that of drawing, so "raised" comes last because of its higher canvas.
    EXPECT_THAT(heard, ElementsAre("half covered", "card", "on card", "cut", "raised"));
    EXPECT_FALSE(UiQueries::TapPoint(*root->Find("covered")));
}

TEST_F(Controls, OnlyTextsThatShowAreListed) {
    const auto label = [&](const char* words, Vec2 position) {
        const auto object = Box("label", position, {200, 60});
        object->Add<Text>()->SetText(words);
        return object;
    };
    // The listed text has neither the tags nor the direction mark; a label made of the mark alone
    // shows nothing and is left out.
    label("\u200E<b>seen</b>", {});
    label("\u200E", {});
    label("outside", {0, 2000});
    label("faded", {})->Add<CanvasGroup>()->alpha = 0;
    label("inactive", {})->SetActive(false);
    EXPECT_THAT(UiQueries::VisibleTexts(), ElementsAre("seen"));
}

TEST_F(Controls, AGroupKeepsOneToggleOnAndReportsOffFirst) {
    const auto group = root->Add<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    for (int i = 0; i < 2; ++i) {
        toggles.push_back(Panel("toggle", {i * 300, 0}, {200, 100})->Add<Toggle>());
        toggles[i]->SetIsOn(i == 0);
        toggles[i]->SetGroup(group);
        // Connected after the state and group are set, so the setup itself is not recorded.
        toggles[i]->onValueChanged.ConnectForever([this, i](bool on) { heard.push_back(fmt::format("{} {}", i, on)); });
    }
    Tap(CentreOf(toggles[1]->Object()));
    // Tapping the toggle that is on must neither turn it off nor report anything, since the group
    // keeps one on.
    Tap(CentreOf(toggles[1]->Object()));
    EXPECT_THAT(heard, ElementsAre("0 false", "1 true"));
    EXPECT_TRUE(!toggles[0]->IsOn() && toggles[1]->IsOn());
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsEnds) {
    const auto slider = Panel("slider", {}, {400, 40})->Add<Slider>();
    slider->fillRect = Box("fill", {}, {0, 40}, slider->Object());
    slider->maxValue = 8;
    // Pixel 220 is 50 left of the centre at 270, thus -100 on the canvas. The slider runs from
    // -200 to 200, so that is a quarter: 2 of 8, and a fill of 100 out of 400.
    Press({220, 480});
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    EXPECT_FLOAT_EQ(RectTransform::Of(slider->fillRect).Size().x, 100);
    MoveBy({300, 100}, 3);
    EXPECT_EQ(slider->Value(), 8);
    // Comparisons with NaN are false, so a plain clamp would let it through; the slider has to
    // fall back to its lowest value.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(Controls, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    const auto object = Panel("field", {}, {300, 80});
    object->SetActive(false);
    const auto field = object->Add<InputField>();
    field->textComponent = Box("text", {}, {300, 80}, object)->Add<Text>();
    field->onEndEdit.ConnectForever([this](const std::string& text) { heard.push_back(text); });
    // Asked for while the object is inactive; the field must remember this and take the keyboard
    // once it is active.
    field->ActivateInputField();
    object->SetActive(true);

    // The line break is not kept and does not end the editing either: onEndEdit is heard once, at
    // the tap outside.
    Global<Input>().QueueText("a歌é\n");
    app.RunFrames();
    // Puts the caret before "é", so Backspace must remove all three bytes of "歌" as one character.
    HitKey(Key::Left);
    HitKey(Key::Backspace);
    EXPECT_EQ(field->GetText(), "aé");

    field->SetText("far too long to be shown <b>whole</b>");
    // Text that is too long shows its end, and tags that were typed appear as characters instead
    // of styling the text.
    EXPECT_THAT(field->textComponent->VisibleText(), testing::EndsWith("</b>"));
    EXPECT_LE(field->textComponent->PreferredWidth(), 300);

    field->SetText("done");
    // A tap in the corner of the screen, outside the field, ends the editing, so the "x" that
    // follows goes nowhere.
    Tap({5, 5});
    Global<Input>().QueueText("x");
    app.RunFrames();
    EXPECT_THAT(heard, ElementsAre("done"));
    EXPECT_EQ(field->GetText(), "done");
}

}  // namespace
}  // namespace hm
