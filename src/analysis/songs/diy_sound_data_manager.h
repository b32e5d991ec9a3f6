#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "framework/singletons/singleton.h"

namespace hm {

/// The player's own music: the songs played so far, which are stored, and the files that the last scan found.
class DIYSoundDataManager : public Singleton<DIYSoundDataManager> {
public:
    /// Full paths by file name without extension.
    using Sources = std::map<std::string, std::string>;

    Signal<bool> OnCanPlayDIYChange;
    /// The file that the iOS song picker handed over.
    std::string iosDIYPath;

    /// Always false: every custom song costs an advertisement. Writing it stores the value and raises the signal.
    bool CanPlayDIY() const { return false; }
    void SetCanPlayDIY(bool value);

    /// Whether the play-my-song cell still shows its "new" mark.
    bool FirstPoint() const;
    void SetFirstPoint(bool value);

    /// The names of the saved songs, oldest first. Entries may be empty, and are to be skipped then.
    std::vector<std::string> GetSavedDIYSong() const;
    void SaveDIYSong(std::string_view name);
    void RemoveSavedDIYSong(std::string_view name);

    void Reset() { sourceDict_.clear(); }
    void AddSource(const std::string& name, std::string path) { sourceDict_[name] = std::move(path); }
    const Sources& GetSourcePath() const { return sourceDict_; }

private:
    Sources sourceDict_;
};

}  // namespace hm
