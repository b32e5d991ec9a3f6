/*
 * Saves and restores the records of custom songs as separate entries of the plain store, keyed by
 * field and song id. The id is derived from the song's name, so the name is enough to find a
 * record again. Score and cups are written by their own setters during play and read back with the
 * rest.
 */
#include "data/songs/diy_data.h"

#include <algorithm>

#include "engine/format/strings.h"
#include "engine/storage/key_value_store.h"

namespace hm {
namespace {

std::string Key(std::string_view field, int songId) {
    // The field "Cup" of song -42 is stored under "DIYCup-42".
    return "DIY" + std::string(field) + std::to_string(songId);
}

}  // namespace

void DIYData::WriteToPresis() const {
    KeyValueStore& store = PlainStore();
    store.SetString(Key("audioPath", songId), audioPath);
    store.SetString(Key("noteName", songId), noteName);
    store.SetInt(Key("sceneId", songId), sceneId);
    store.SetInt(Key("type", songId), type);
    store.SetString(Key("videoId", songId), videoId);
}

void DIYData::GetFromPresis(std::string_view name) {
    // The id comes first, because the keys below are built from it.
    songId = GlobalFunc::GetDIYSongId(name);
    songName = name;

    const KeyValueStore& store = PlainStore();
    audioPath = store.GetString(Key("audioPath", songId));
    // Where a fallback is passed, it is the field's present value, so a reused object keeps it
    // when nothing is stored.
    noteName = store.GetString(Key("noteName", songId), noteName);
    sceneId = store.GetInt(Key("sceneId", songId), sceneId);
    type = store.GetInt(Key("type", songId), type);
    videoId = store.GetString(Key("videoId", songId), videoId);
    score = store.GetInt(Key("Score", songId));
    cup = store.GetInt(Key("Cup", songId));
}

void DIYData::SetDIYCup(const SongPtr& playing, int cup) {
    // With 3 cups stored, a run of 2 leaves 3. `GetDIYScore` reads the "Cup" entry, not "Score".
    if (playing) PlainStore().SetInt(Key("Cup", playing->SongId), std::max(GetDIYScore(playing->SongId), cup));
}

void DIYData::SetDIYScore(const SongPtr& playing, int score) {
    // Replaces the stored score without comparing.
    if (playing) PlainStore().SetInt(Key("Score", playing->SongId), score);
}

int DIYData::GetDIYScore(int songId) {
    return PlainStore().GetInt(Key("Cup", songId));
}

int GlobalFunc::GetDIYSongId(std::string_view name) {
    const int hash = StableHash(name);
    // 7 becomes -7 and -7 stays. Negating just the positive values avoids overflow, as the lowest
    // int has no positive counterpart.
    return hash < 0 ? hash : -hash;
}

}  // namespace hm
