#pragma once

#include <map>
#include <string>

namespace hm {

/// A zip file that holds these files uncompressed, by name.
std::string ZipBytes(const std::map<std::string, std::string>& files);

}  // namespace hm
