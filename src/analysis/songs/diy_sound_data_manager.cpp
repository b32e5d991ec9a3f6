/*
 * Keeps the list of saved songs and two flags in the plain key-value store. The list is one string
 * with "|" between entries, so names pass through EntryOf() on their way in and are turned back
 * when read: "a|b" is stored as "a/b".
 */
#include "analysis/songs/diy_sound_data_manager.h"

#include <algorithm>

#include "engine/format/strings.h"
#include "engine/storage/key_value_store.h"

namespace hm {
namespace {

constexpr std::string_view savedListKey = "SavedDIYSongList";
constexpr std::string_view firstPointKey = "FirstPoint";

/// A "|" inside a name is stored as "/", the one character that a file's name cannot hold.
std::string EntryOf(std::string_view name) {
    return Replace(name, "|", "/");
}

}  // namespace

void DIYSoundDataManager::SetCanPlayDIY(bool value) {
    PlainStore().SetInt("CanPlayDIY", value);
    OnCanPlayDIYChange.Emit(value);
}

bool DIYSoundDataManager::FirstPoint() const {
    // Counts as true until a value has been stored.
    return PlainStore().GetInt(firstPointKey, 1) > 0;
}

void DIYSoundDataManager::SetFirstPoint(bool value) {
    PlainStore().SetInt(firstPointKey, value);
}

std::vector<std::string> DIYSoundDataManager::GetSavedDIYSong() const {
    auto names = Split(PlainStore().GetString(savedListKey), '|');
    for (std::string& name : names) name = Replace(name, "/", "|");
    return names;
}

void DIYSoundDataManager::SaveDIYSong(std::string_view name) {
    const std::string list = PlainStore().GetString(savedListKey);
    const std::string entry = EntryOf(name);
    // Compares whole entries, so a song whose name is part of another's is still added. A song
    // saved again keeps its old place.
    if (std::ranges::count(Split(list, '|'), entry) > 0) return;
    PlainStore().SetString(savedListKey, list.empty() ? entry : Replace(list, "||", "|") + "|" + entry);
}

void DIYSoundDataManager::RemoveSavedDIYSong(std::string_view name) {
    auto entries = Split(PlainStore().GetString(savedListKey), '|');
    // Removes every copy of the entry, and leaves the store untouched if there was none.
    if (std::erase(entries, EntryOf(name)) > 0) PlainStore().SetString(savedListKey, Join(entries, "|"));
}

}  // namespace hm
