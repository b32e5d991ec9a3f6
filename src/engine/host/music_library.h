#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hm {

enum class MusicPermission { Denied = -1, NotAsked = 0, Granted = 1 };

/// The player's own music, reached as `Global<MusicLibrary>()`. It lists the audio files under one folder.
class MusicLibrary {
public:
    /// Without a folder the library is empty.
    std::filesystem::path folder;
    MusicPermission permission = MusicPermission::Granted;

    MusicPermission GetPermission() const { return permission; }
    /// Asks the player. Nothing reports the answer: it shows in `GetPermission`.
    void myRequestPersmission();

    /// Rebuilds the list: subfolders included, hidden files left out, sorted by path.
    void newclip();
    int listcount() const { return static_cast<int>(files_.size()); }
    /// The full path of a listed file.
    const std::string& getMusic(int index) const { return files_.at(index); }

private:
    std::vector<std::string> files_;
};

}  // namespace hm
