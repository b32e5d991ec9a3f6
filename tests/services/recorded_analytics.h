#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/host/analytics.h"

namespace hm {

/// Stands in for the two main analytics services, and keeps what each is sent as lines of "name {properties}".
struct RecordedAnalytics {
    using Lines = std::vector<std::string>;

    /// Forgets the lines so far and serves the running application.
    void Provide();
    /// The names alone of `events`.
    Lines EventNames() const;

    Lines events, userProperties, usage;
};

}  // namespace hm
