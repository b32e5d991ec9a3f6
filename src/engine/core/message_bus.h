#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/signal.h"

namespace hm {

struct Message {
    std::string name;
    std::string filter;  ///< The recipient; empty for none.
    Ref<Tracked> sender;
    std::any data;
};

/// Named messages with immediate delivery. A message reaches the listeners of its name and exactly its filter.
namespace MessageBus {

void Listen(Ref<const Tracked> owner, const std::string& name, const std::string& filter,
            std::function<void(const Message&)> listener);
void StopListening(const Ref<const Tracked>& owner, const std::string& name, const std::string& filter);
void Send(const Message& message);

}  // namespace MessageBus
}  // namespace hm
