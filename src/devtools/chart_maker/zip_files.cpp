/*
 * Unpacks and packs zip archives in memory through libzip. Both directions wrap a buffer in a zip
 * source and open an archive on it with Open; the handles belong to unique_ptrs, so an early
 * return after a failure releases them.
 */
#include "devtools/chart_maker/zip_files.h"

#include <array>
#include <memory>

#include <zip.h>

namespace hm {
namespace {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
using Source = std::unique_ptr<zip_source_t, Releaser<zip_source_free>>;
using Archive = std::unique_ptr<zip_t, Releaser<zip_discard>>;
using File = std::unique_ptr<zip_file_t, Releaser<zip_fclose>>;

/// The archive takes a reference of its own to the source.
Archive Open(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr);
    // An opened archive takes over the caller's reference. The extra one lets the unique_ptr
    // release its own too, and keeps the buffer in Zip readable after the archive is closed.
    if (archive) zip_source_keep(source.get());
    return archive;
}

/// Reads to the end rather than trusting a declared size.
std::optional<std::string> ReadAll(auto read, auto* handle) {
    std::string bytes;
    std::array<char, 16384> piece;
    // Zero marks the end and a negative count an error, which discards what was read so far.
    while (const zip_int64_t count = read(handle, piece.data(), piece.size())) {
        if (count < 0) return std::nullopt;
        bytes.append(piece.data(), count);
    }
    return bytes;
}

}  // namespace

std::optional<ZipFiles> Unzip(std::string_view bytes) {
    const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    const Archive archive = Open(source, ZIP_RDONLY);
    if (!archive) return std::nullopt;

    ZipFiles files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        const File file(zip_fopen_index(archive.get(), index, 0));
        auto content = name && file ? ReadAll(zip_fread, file.get()) : std::nullopt;
        if (!content) return std::nullopt;
        files[name] = std::move(*content);
    }
    return files;
}

std::optional<std::string> Zip(const ZipFiles& files) {
    const Source target(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    Archive archive = Open(target, ZIP_TRUNCATE);
    if (!archive) return std::nullopt;

    // Adding a source and closing an archive each take over their argument, but only when they succeed.
    for (const auto& [name, content] : files) {
        // The source refers to the content without copying it, so `files` must stay unchanged
        // until zip_close, which does the packing.
        Source source(zip_source_buffer(archive.get(), content.data(), content.size(), 0));
        if (!source || zip_file_add(archive.get(), name.c_str(), source.get(), 0) < 0) return std::nullopt;
        std::ignore = source.release();
    }
    // On failure the archive stays with the unique_ptr, which discards it.
    if (zip_close(archive.get()) < 0) return std::nullopt;
    std::ignore = archive.release();

    if (zip_source_open(target.get()) < 0) return std::nullopt;
    return ReadAll(zip_source_read, target.get());
}

}  // namespace hm
