/*
 * Keeps one signal for each pair of name and filter, and delivers a message by firing the signal
 * for its own pair before Send returns.
 */
#include "engine/core/message_bus.h"

#include "engine/core/application.h"

namespace hm {
namespace {

struct Channels {
    std::map<std::pair<std::string, std::string>, Signal<const Message&>> byNameAndFilter;
};

Signal<const Message&>& Channel(const std::string& name, const std::string& filter) {
    // A pair not seen before gets an empty signal here. Map entries stay put on insertion, so a
    // listener may add pairs during a Send.
    return Global<Channels>().byNameAndFilter[{name, filter}];
}

}  // namespace

void MessageBus::Listen(Ref<const Tracked> owner, const std::string& name, const std::string& filter,
                        std::function<void(const Message&)> listener) {
    Channel(name, filter).Connect(std::move(owner), std::move(listener));
}

void MessageBus::StopListening(const Ref<const Tracked>& owner, const std::string& name, const std::string& filter) {
    Channel(name, filter).Disconnect(owner);
}

void MessageBus::Send(const Message& message) {
    Channel(message.name, message.filter).Emit(message);
}

}  // namespace hm
