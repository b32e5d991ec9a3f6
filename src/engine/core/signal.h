#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace hm {

/// An event with listeners, which are called in the order they connected.
///
/// A connection ends with its owner. The signal may be changed or destroyed while it fires: a listener removed
/// meanwhile is not called any more, and one added is first called next time. A copy of a signal has no listeners.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    void Connect(Ref<const Tracked> owner, Listener listener) { Add({std::move(owner), std::move(listener)}); }

    /// Connects a member function, which takes all of the signal's arguments or none.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Connect(Owner* owner, Method method) {
        Connect(owner, [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    /// For a listener that captures nothing which could die before the signal does.
    void ConnectForever(Listener listener) { Add({{}, std::move(listener), true}); }

    /// Ends all connections of one owner.
    void Disconnect(const Ref<const Tracked>& owner) {
        if (!slots_) return;
        for (const auto& slot : *slots_) {
            if (slot->owner == owner) slot->owner = nullptr;
        }
    }

    void DisconnectAll() {
        if (!slots_) return;
        for (const auto& slot : *slots_) slot->owner = nullptr, slot->forever = false;
        slots_.reset();
    }

    bool HasListeners() const {
        if (!slots_) return false;
        for (const auto& slot : *slots_) {
            if (slot->IsConnected()) return true;
        }
        return false;
    }

    void Emit(Args... args) const {
        const auto slots = slots_;
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (slot->IsConnected()) RunGuarded(slot->listener.target_type().name(), [&] { slot->listener(args...); });
        }
    }

private:
    struct Slot {
        Ref<const Tracked> owner;
        Listener listener;
        bool forever = false;

        bool IsConnected() const { return forever || owner; }
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // The list is replaced rather than changed, so that a running Emit keeps the one it began with.
    void Add(Slot added) {
        auto slots = slots_ ? std::make_shared<Slots>(*slots_) : std::make_shared<Slots>();
        std::erase_if(*slots, [](const auto& slot) { return !slot->IsConnected(); });
        slots->push_back(std::make_shared<Slot>(std::move(added)));
        slots_ = std::move(slots);
    }

    std::shared_ptr<const Slots> slots_;
};

}  // namespace hm
