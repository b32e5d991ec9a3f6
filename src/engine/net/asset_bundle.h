#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

/// Named assets that travel as one zip file.
class AssetBundle {
public:
    /// Unpacks a zip file. Throws std::runtime_error when it is damaged or unpacks to an unreasonable size.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view zip);

    std::vector<std::string> AssetNames() const;
    /// The bytes of an asset, or null when the bundle has none of that name.
    const std::string* LoadAsset(const std::string& name) const;

private:
    std::map<std::string, std::string> assets_;
};

}  // namespace hm
