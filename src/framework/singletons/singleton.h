#pragma once

#include "engine/core/application.h"

namespace hm {

/// Base of the single instances that are not components. `T` needs a public default constructor.
template <class T>
class Singleton {
public:
    static T& Instance() { return Global<T>(); }
};

}  // namespace hm
