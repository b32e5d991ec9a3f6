/*
 * Turns the events that the host has queued into one frame's view of fingers, keys, wheel and
 * text. BeginFrame clears what belonged to the frame before, then hands the queue to the Apply
 * overload for each kind of event until one refuses. The refused event stays at the front, so it
 * and those behind it keep their order and are tried again next frame.
 */
#include "engine/input/input.h"

#include <cctype>

#include "engine/core/application.h"

namespace hm {

std::optional<Key> KeyFromName(std::string_view name) {
    constexpr std::array names{"ESCAPE", "RETURN", "BACKSPACE", "DELETE", "SPACE", "TAB",
                               "LEFT",   "RIGHT",  "UP",        "DOWN",   "HOME",  "END"};
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    // A letter's value is its character code, 65 to 90, clear of the named keys at 0 to 11.
    if (upper.size() == 1 && upper[0] >= 'A' && upper[0] <= 'Z') return Key{upper[0]};
    const auto found = std::find(names.begin(), names.end(), upper);
    if (found == names.end()) return std::nullopt;
    // The list must keep the order of the enum: LEFT at index 6 is Key::Left.
    return static_cast<Key>(found - names.begin());
}

Input::Input() {
    App().At(Phase::Input).ConnectForever([this] { BeginFrame(); });
}

void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    wheel_ = Vec2(0);
    keysWentDown_.reset();
    keysWentUp_.reset();
    typedText_.clear();

    while (!queue_.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue_.front())) {
        queue_.pop_front();
    }
    if (!touches_.empty()) pointerPosition_ = touches_[0].position;
}

bool Input::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
    if (touch == touches_.end()) {
        if (event.phase == TouchPhase::Began) touches_.push_back({event.id, event.phase, event.position});
        pointerPosition_ = event.position;
        return true;
    }
    // A second change of phase would hide the first, so a release right after its press shows one
    // frame later.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    const auto key = static_cast<std::size_t>(event.key);
    // An editing key waits for the text typed before it.
    if (keysWentDown_[key] || keysWentUp_[key] || !typedText_.empty()) return false;
    keysDown_[key] = event.down;
    (event.down ? keysWentDown_ : keysWentUp_).set(key);
    return true;
}

bool Input::Apply(Vec2 notches) {
    wheel_ += notches;
    return true;
}

bool Input::Apply(const std::string& text) {
    // Text typed after a key press waits, so that Backspace followed by "a" is not read the other
    // way round.
    if (keysWentDown_.any()) return false;
    typedText_ += text;
    return true;
}

}  // namespace hm
