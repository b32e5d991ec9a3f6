#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/vector.h"

namespace hm {

/// The keys that the game can ask about. A letter is its capital: `Key{'F'}`.
enum class Key { Escape, Return, Backspace, Delete, Space, Tab, Left, Right, Up, Down, Home, End };

/// The key of a name such as "escape", "left" or "f", in any letter case.
std::optional<Key> KeyFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the mouse with its button down. Positions are screen pixels from the bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the previous frame.
};

/// What the pointer, the fingers and the keyboard do in this frame; reach it as `Global<Input>()`.
///
/// The host queues events at any time and they take effect in `Phase::Input`. A press and its release never fall in
/// one frame, so that no tap goes unseen.
class Input {
public:
    Input();

    const std::vector<Touch>& Touches() const { return touches_; }

    /// The pointer is the first finger, or the mouse.
    Vec2 PointerPosition() const { return pointerPosition_; }
    bool PointerWentDown() const { return !touches_.empty() && touches_[0].phase == TouchPhase::Began; }
    bool PointerIsDown() const { return !touches_.empty() && touches_[0].phase != TouchPhase::Ended; }
    bool PointerWentUp() const { return !touches_.empty() && touches_[0].phase == TouchPhase::Ended; }
    /// In notches; y is positive away from the player.
    Vec2 Wheel() const { return wheel_; }

    bool KeyWentDown(Key key) const { return keysWentDown_[static_cast<int>(key)]; }
    bool KeyIsDown(Key key) const { return keysDown_[static_cast<int>(key)]; }
    bool KeyWentUp(Key key) const { return keysWentUp_[static_cast<int>(key)]; }
    /// UTF-8.
    const std::string& TypedText() const { return typedText_; }

    void QueuePress(Vec2 position, int id = 0) { queue_.emplace_back(TouchEvent{id, TouchPhase::Began, position}); }
    void QueueMove(Vec2 position, int id = 0) { queue_.emplace_back(TouchEvent{id, TouchPhase::Moved, position}); }
    void QueueRelease(Vec2 position, int id = 0) { queue_.emplace_back(TouchEvent{id, TouchPhase::Ended, position}); }
    void QueueWheel(Vec2 notches) { queue_.emplace_back(notches); }
    /// A held key may go down again and again, as it repeats.
    void QueueKey(Key key, bool down) { queue_.emplace_back(KeyEvent{key, down}); }
    void QueueText(std::string text) { queue_.emplace_back(std::move(text)); }

private:
    struct TouchEvent {
        int id;
        TouchPhase phase;
        Vec2 position;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    using Keys = std::bitset<128>;

    void BeginFrame();
    // Each is false when its event has to wait for the next frame.
    bool Apply(const TouchEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(Vec2 notches);
    bool Apply(const std::string& text);

    std::deque<std::variant<TouchEvent, KeyEvent, Vec2, std::string>> queue_;
    std::vector<Touch> touches_;
    Vec2 pointerPosition_{-1};
    Vec2 wheel_{0};
    Keys keysDown_, keysWentDown_, keysWentUp_;
    std::string typedText_;
};

}  // namespace hm
