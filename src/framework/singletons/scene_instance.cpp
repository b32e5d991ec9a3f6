#include "framework/singletons/scene_instance.h"

#include <cxxabi.h>

namespace hm {

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    const std::string name = full ? full.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}

}  // namespace hm
