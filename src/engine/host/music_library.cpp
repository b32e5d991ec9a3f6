/*
 * Collects the audio files under a folder into the list that listcount and getMusic read. Nothing
 * watches the folder: the list stays as it is until newclip runs again.
 */
#include "engine/host/music_library.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace hm {
namespace {

namespace fs = std::filesystem;

bool HasAudioExtension(const fs::path& file) {
    constexpr std::array<std::string_view, 6> extensions{".mp3", ".ogg", ".oga", ".opus", ".flac", ".wav"};
    std::string extension = file.extension().string();
    // The cast matters because tolower is undefined for negative values, which bytes beyond ASCII
    // can be.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::ranges::find(extensions, extension) != extensions.end();
}

}  // namespace

void MusicLibrary::myRequestPersmission() {
    // A desktop has no such dialog: whoever runs the game may read their own music.
    if (permission == MusicPermission::NotAsked) permission = MusicPermission::Granted;
}

void MusicLibrary::newclip() {
    // Cleared before the checks, so a lost folder or permission empties the list.
    files_.clear();
    if (folder.empty() || permission != MusicPermission::Granted) return;

    std::error_code error;
    fs::recursive_directory_iterator entry(fs::absolute(folder), fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // Kept apart from error, so that one unreadable file does not end the walk.
        std::error_code ignored;
        if (entry->path().filename().string().starts_with('.')) {
            // Keeps the walk out of a hidden folder; for a file it changes nothing.
            entry.disable_recursion_pending();
        } else if (HasAudioExtension(entry->path()) && entry->is_regular_file(ignored)) {
            files_.push_back(entry->path().string());
        }
    }
    std::ranges::sort(files_);
}

}  // namespace hm
