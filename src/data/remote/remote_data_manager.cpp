/*
 * Keeps one global source function and the signal that announces it. Parameter requests are passed
 * to that function.
 */
#include "data/remote/remote_data_manager.h"

namespace hm {
namespace {

struct Remote {
    RemoteDataManager::Source source;
    Signal<> ready;
};

}  // namespace

void RemoteDataManager::UseSource(Source source) {
    Global<Remote>().source = std::move(source);
    // Raised after the source is in place, so a handler can already ask for parameters.
    RemoteDataIsReadyEvent().Emit();
}

Signal<>& RemoteDataManager::RemoteDataIsReadyEvent() {
    return Global<Remote>().ready;
}

bool RemoteDataManager::IsManagerReaded() {
    return static_cast<bool>(Global<Remote>().source);
}

std::string RemoteDataManager::GetRemoteParameter(std::string_view parameter) {
    return IsManagerReaded() ? Global<Remote>().source(parameter) : "0";
}

}  // namespace hm
