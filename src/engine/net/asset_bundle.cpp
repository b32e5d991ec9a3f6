/*
 * Unpacks a zip file held in memory into a map from entry name to bytes. LoadFromMemory opens the
 * archive, checks each entry against a shared size budget and has Unpack read it; the first
 * failure throws and the half-filled bundle is dropped. A loaded bundle no longer needs the zip's
 * memory.
 */
#include "engine/net/asset_bundle.h"

#include <stdexcept>

#include <zip.h>

namespace hm {
namespace {

// 512 MiB for all entries together, not for each.
constexpr zip_uint64_t maxUnpackedBytes = 512u << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The archive reads straight from the memory of `zip`, which must outlive it.
Archive Open(std::string_view zip) {
    zip_source_t* source = zip.empty() ? nullptr : zip_source_buffer_create(zip.data(), zip.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) {
        zip_source_free(source);  // Only an archive that opened owns its source.
        throw std::runtime_error("the bundle is not a zip file");
    }
    return archive;
}

std::string Unpack(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    std::string bytes(entry.size, '\0');
    char beyond = 0;  // The checksum is compared by the read that finds the end.
    // A short read means missing data. At the end, a byte too many gives 1 and a wrong checksum
    // -1.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw std::runtime_error(std::string("damaged asset ") + entry.name);
    }
    return bytes;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view zip) {
    const Archive archive = Open(zip);
    auto bundle = std::make_shared<AssetBundle>();
    zip_uint64_t bytesLeft = maxUnpackedBytes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), i, 0, &entry) != 0) throw std::runtime_error("the bundle is damaged");
        if (std::string_view(entry.name).ends_with('/')) continue;
        // Tested before Unpack allocates, and against what is left, so that no sum can overflow.
        if (entry.size > bytesLeft) throw std::runtime_error("the bundle is too large");
        bytesLeft -= entry.size;
        // If a name occurs twice, the later entry wins.
        bundle->assets_[entry.name] = Unpack(archive.get(), entry);
    }
    return bundle;
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : assets_) names.push_back(name);
    return names;
}

const std::string* AssetBundle::LoadAsset(const std::string& name) const {
    const auto found = assets_.find(name);
    // Points into the bundle, so it lasts no longer than the bundle does.
    return found == assets_.end() ? nullptr : &found->second;
}

}  // namespace hm
