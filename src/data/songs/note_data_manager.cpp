/*
 * Reads the custom charts from a writable folder into memory as raw texts, from which `LoadDIY`
 * then answers without touching the disk.
 */
#include "data/songs/note_data_manager.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/utility/file_utility.h"

namespace hm {

NoteDataManager::NoteDataManager() : DIYNotePath(FileUtility::GetWritablePath("DIYNotes")) {}

void NoteDataManager::PreLoadDIY() {
    for (const std::string& file : FileUtility::GetAllFilesInFolder(DIYNotePath)) {
        if (auto text = ReadFile(file)) {
            // The key drops folder and extension: "a/song.txt" is found as "song". A later file
            // with the same stem replaces the earlier text.
            mDIYAssetsNotes[std::filesystem::path(file).stem().string()] = std::move(*text);
        } else {
            Log::Error("[NoteDataManager] Cannot read the chart {}", file);
        }
    }
}

std::optional<std::string> NoteDataManager::LoadDIY(const std::string& name) const {
    const auto found = mDIYAssetsNotes.find(name);
    if (found == mDIYAssetsNotes.end()) return std::nullopt;
    return found->second;
}

}  // namespace hm
