#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hm {

class AssetBundle;
class AudioClip;
class Texture;
class WebRequest;

/// What went wrong; nothing on success.
using ResourceError = std::optional<std::string>;
using CheckCallback = std::function<void(const ResourceError& error)>;

/// A file as the server's version table lists it: what a download of it must be.
struct ListedCopy {
    std::string hash;  ///< SHA-1 in Base64.
    std::uint64_t size = 0;
    bool operator==(const ListedCopy&) const = default;
};

/// Takes a request that has ended, well or not.
using RequestCallback = std::function<void(const WebRequest& request, const std::string& tag)>;
/// The name is a song's bare file name, or the path of any other file.
using ProgressCallback = std::function<void(float fraction, const std::string& name)>;

/// Takes the result of a load, which is empty when the load failed.
template <typename Result>
using LoadCallback = std::function<void(const Result& result, const std::string& tag)>;
using TextCallback = LoadCallback<std::optional<std::string>>;
using BytesCallback = LoadCallback<std::optional<std::string>>;
using BundleCallback = LoadCallback<std::shared_ptr<AssetBundle>>;
using AudioCallback = LoadCallback<std::shared_ptr<AudioClip>>;
using ImageCallback = LoadCallback<std::shared_ptr<Texture>>;

}  // namespace hm
