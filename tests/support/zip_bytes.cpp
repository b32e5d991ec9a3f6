/*
 * Builds an archive in a temporary folder and returns its bytes.
 */
#include "support/zip_bytes.h"

#include <zip.h>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace hm {

std::string ZipBytes(const std::map<std::string, std::string>& files) {
    const TempFolder folder;
    const auto path = folder.Path() / "files.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The last 0 of the source leaves the bytes with the map, which must outlive zip_close,
        // since libzip reads them only then.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return ReadFile(path).value();
}

}  // namespace hm
