#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/host/analytics.h"

// For the sources of the host services only: the JSON header is slow to compile.
namespace hm {

nlohmann::json ToJson(const AnalyticsProperties& properties);

/// JSON on one line. Bytes that are not UTF-8, as in some file names, are replaced.
std::string ToLine(const nlohmann::json& json);

}  // namespace hm
