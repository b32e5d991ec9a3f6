/*
 * Runs the two loading stages in order, waiting a frame at a time for each to report completion.
 */
#include "devtools/load_content.h"

#include "content/resources/resource_manager.h"

namespace hm {

Task LoadContent() {
    const auto resources = ResourceManager::Instance();
    // Shared with the callback, which may outlive this coroutine. The first wait also clears the
    // flag, or the second would end at once.
    const auto ready = std::make_shared<bool>(false);
    const ResourceManager::Completion markReady = [ready] { *ready = true; };

    resources->BeginInit(markReady);
    while (!std::exchange(*ready, false)) co_await NextFrame{};
    resources->LoadAllConfig(markReady);
    resources->InitRemote();
    resources->WaitforFinish();
    while (!*ready) co_await NextFrame{};
}

}  // namespace hm
