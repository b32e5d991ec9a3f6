/*
 * Keeps one shared flag, off at first, that TurnOn sets and nothing here clears.
 */
#include "gameplay/player/developer_keys.h"

#include "engine/core/application.h"

namespace hm {
namespace {

struct Switch {
    bool on = false;
};

}  // namespace

bool DeveloperKeys::On() {
    return Global<Switch>().on;
}

void DeveloperKeys::TurnOn() {
    Global<Switch>().on = true;
}

}  // namespace hm
