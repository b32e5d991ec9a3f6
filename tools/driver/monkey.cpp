#include "driver/monkey.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/ui/events/ui_queries.h"

namespace hm {
namespace {

constexpr double patienceSeconds = 6;

}  // namespace

void Monkey::Act() {
    const float choice = Between(0, 100);
    if (choice < 60) {
        TapSomething();
    } else if (choice < 75) {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        player_.Drag(from, to, Between(0.05f, 0.6f));
    } else if (choice < 83) {
        UseKeyboard();
    } else if (choice < 97) {
        player_.Wait(Between(0.5f, 4));
    } else {
        LeaveAndReturn();
    }
    // Often too short for an animation to end, which is when boards get in each other's way.
    player_.Wait(Between(0, 0.5f));
    if (App().QuitRequested()) player_.Restart();
}

void Monkey::TapSomething() {
    const auto targets = UiQueries::Tappables();
    // A lone button cuts a song or an advertisement short, and what comes after those would never be seen.
    if (targets.size() == 1 && Between(0, 1) < 0.7f) return player_.Wait(patienceSeconds);
    player_.Tap(targets.empty() ? AnyPoint() : FlipY(OneOf(targets).point));
}

void Monkey::UseKeyboard() {
    constexpr std::array keys{Key::Escape, Key::Escape, Key::Return, Key::Backspace, Key::Space, Key::Left, Key::Right};
    constexpr std::array texts{"a", "ni", " ", "(", "{0}", "<color", "夜", "نور"};
    if (Between(0, 1) < 0.7f) {
        player_.PressKey(OneOf(keys));
    } else {
        player_.Type(OneOf(texts));
    }
}

void Monkey::LeaveAndReturn() {
    constexpr std::array secondsAway{0.1, 5.0, 60.0, 3600.0};
    player_.SetInBackground(true);
    player_.Wait(OneOf(secondsAway));
    player_.SetInBackground(false);
}

Vec2 Monkey::AnyPoint() {
    return {Between(0, Screen::Size().x), Between(0, Screen::Size().y)};
}

}  // namespace hm
