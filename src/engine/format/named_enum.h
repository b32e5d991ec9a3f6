#pragma once

#include <string>
#include <vector>

#include "engine/format/strings.h"

/// Declares `enum class Type` with the given members, which count from 0, and a `ToString` that gives their names.
#define HM_NAMED_ENUM(Type, ...)                                                         \
    enum class Type { __VA_ARGS__ };                                                     \
    inline const std::string& ToString(Type value) {                                     \
        static const std::vector<std::string> names = SplitNonEmpty(#__VA_ARGS__, ", "); \
        return names.at(static_cast<std::size_t>(value));                                \
    }
