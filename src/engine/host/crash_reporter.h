#pragma once

#include <string>

namespace hm {

/// Reports crashes, reached as `Global<CrashReporter>()`. This base does nothing.
class CrashReporter {
public:
    struct Options {
        std::string appId;
        /// Whether the reporter logs what it does.
        bool debugMode = false;
        /// Whether exceptions that leave a callback are reported too, although the game survives them.
        bool reportExceptions = true;
    };

    virtual ~CrashReporter() = default;

    virtual void Start(const Options& /*options*/) {}
};

}  // namespace hm
