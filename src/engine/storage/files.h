#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace hm {

class CloseWait;

class Abandonment;

/// All the bytes of a regular file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class FileAccess { Ordinary, OwnerOnly };

/// Creates or replaces a file, and the folders above it. Whatever happens meanwhile, the path holds either all of the
/// old content or all of the new. Returns what went wrong, so it is false on success. Work that `owner` has abandoned
/// by the time the new content is on the disk leaves the old in place, and fails with `operation_canceled`.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                                  FileAccess access = FileAccess::Ordinary,
                                                  Abandonment* owner = nullptr);

/// Removes the temporary files that the writes above left in a folder and the folders within it when their process
/// ended during them, sparing those that a thread of this process may still be writing. Stops once `owner` has been
/// abandoned.
void RemoveLeftoverWrites(const std::filesystem::path& folder, Abandonment* owner = nullptr);

/// What a durable move did.
struct DurableMove {
    /// Why the file did not take its place, which is then as it was.
    std::error_code error;
    /// Why its folder could not be synced after the file took its place, so that a power loss may still undo that.
    std::error_code folderError;
};

/// Puts a finished file in the place of `to` in one step. As with the writes above, its bytes are on the disk before
/// it takes that place, and the place is on the disk when this returns, so that a power loss leaves either the old
/// file or the whole new one, never a file of the right length that holds nothing. A folder that cannot be synced does
/// not undo the move: the file is in its place, and `folderError` says why that may not last. Work that `owner` has
/// abandoned by the time the file is on the disk moves nothing, and fails with `operation_canceled`. A file that
/// `MakeDurable` made last is not synced again.
enum class Bytes { Unsynced, Durable };
[[nodiscard]] DurableMove MoveFileDurably(const std::filesystem::path& from, const std::filesystem::path& to,
                                          Abandonment* owner = nullptr, Bytes bytes = Bytes::Unsynced);

/// Makes a finished file last under its own name: its bytes and its folder's entry for it are on the disk when this
/// returns, so that a power loss leaves it whole where it lies. Files that must take their places together are made
/// so before the first moves, so that a power loss amid the moves leaves each either in its place or whole beside it.
[[nodiscard]] std::error_code MakeDurable(const std::filesystem::path& path);

/// The wait that a quit gives, all together, to the work that the application leaves on the disk, after which that work
/// is abandoned: what it wrote is then either as it was or whole, and taken or written again by the next session.
std::shared_ptr<CloseWait> DiskWorkAtQuit();

}  // namespace hm
