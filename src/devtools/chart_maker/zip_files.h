#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hm {

/// The contents of a zip archive, by path.
using ZipFiles = std::map<std::string, std::string>;

/// Nothing when the archive or any file in it is damaged.
std::optional<ZipFiles> Unzip(std::string_view bytes);
std::optional<std::string> Zip(const ZipFiles& files);

}  // namespace hm
