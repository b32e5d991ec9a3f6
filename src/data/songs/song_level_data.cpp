/*
 * Maps the song table's columns to fields, turns the text columns into numbers on demand, and
 * reaches a song's progress in the saved player state. Progress is filed under `SongId` and is not
 * copied into the record, so two records with the same id share it. That is also why the setters
 * can be const.
 */
#include "data/songs/song_level_data.h"

#include <fmt/format.h>

#include "data/data_signals.h"
#include "data/state/game_data_manager.h"
#include "data/table/table_parser.h"
#include "engine/format/number_text.h"

namespace hm {
namespace {

// Names the column and the song in the error, so that a bad cell can be found in the table. An
// empty text fails like a word does.
int IntegerColumn(const SongLevelData& song, std::string_view name, const std::string& text) {
    if (const auto number = ParseInt(text)) return *number;
    throw TableError(fmt::format("The {} of song {} is no integer: \"{}\"", name, song.SongId, text));
}

}  // namespace

Columns<SongLevelData> SongLevelData::TableColumns() {
    // The names are matched as text, so "Decription" has to be spelled as in the table.
    return {
        {"SongId", &SongLevelData::SongId},
        {"Decription", &SongLevelData::Decription},
        {"SortId", &SongLevelData::SortId},
        {"Name", &SongLevelData::Name},
        {"Author", &SongLevelData::Author},
        {"Cover", &SongLevelData::Cover},
        {"RightUpTag", &SongLevelData::RightUpTag},
        {"CardType", &SongLevelData::CardType},
        {"Reward", &SongLevelData::Reward},
        {"UnlockType", &SongLevelData::UnlockType},
        {"UnlockNum", &SongLevelData::UnlockNum},
        {"Note", &SongLevelData::Note},
        {"Scene", &SongLevelData::Scene},
        {"Width", &SongLevelData::Width},
        {"Track", &SongLevelData::Track},
        {"SongTime", &SongLevelData::SongTime},
        {"TryStart", &SongLevelData::TryStart},
        {"TryEnd", &SongLevelData::TryEnd},
        {"File", &SongLevelData::File},
        {"RunSpeed", &SongLevelData::RunSpeed},
        {"Hard", &SongLevelData::Hard},
        {"CupTime", &SongLevelData::CupTime},
        {"FreeSong", &SongLevelData::FreeSong},
        {"JumpTime", &SongLevelData::JumpTime},
        {"JumpDuring", &SongLevelData::JumpDuring},
        {"NoteNum", &SongLevelData::NoteNum},
        {"diyType", &SongLevelData::diyType},
        {"maxScore", &SongLevelData::maxScore},
        {"cupGetNum", &SongLevelData::cupGetNum},
        {"strokeLightSpeed", &SongLevelData::strokeLightSpeed},
    };
}

int SongLevelData::_UnlockType() const {
    // Parsed anew at each call; a changed text takes effect at once.
    return IntegerColumn(*this, "UnlockType", UnlockType);
}

int SongLevelData::_Reward() const {
    return IntegerColumn(*this, "Reward", Reward);
}

int SongLevelData::_UnlockNum() const {
    return IntegerColumn(*this, "UnlockNum", UnlockNum);
}

int SongLevelData::_Scene() const {
    return IntegerColumn(*this, "Scene", Scene);
}

int SongLevelData::_Hard() const {
    return IntegerColumn(*this, "Hard", Hard);
}

LOCKTYPE SongLevelData::LockType() const {
    // The numbers follow the order of `LOCKTYPE`: "1" is `DIAMOND`, "2" is `ADFREE`, and "0" or
    // "7" ends as `OPEN`. The cast is defined for 7 too, since a scoped enum can hold every int.
    const auto type = static_cast<LOCKTYPE>(_UnlockType());
    return type == LOCKTYPE::DIAMOND || type == LOCKTYPE::ADFREE ? type : LOCKTYPE::OPEN;
}

int SongLevelData::IsUnLock() const {
    // A song without a stored entry counts as locked.
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::levelUnlocked, SongId, 0);
}

void SongLevelData::SetIsUnLock(int value) const {
    // Raised just on the step from 0 to a positive value, so setting 1 twice announces once. The
    // test has to come before the write below, and a handler therefore still finds the song locked
    // in the store.
    if (value > 0 && IsUnLock() == 0) DataSignals::Instance().SongUnlocked.Emit();
    GameDataManager::SetIntPerLevelPrefs(PrefsType::levelUnlocked, SongId, value);
}

int SongLevelData::CrownNum() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::crowns, SongId, 0);
}

void SongLevelData::SetCrownNum(int value) const {
    // The number replaces the stored one, even when it is lower.
    GameDataManager::SetIntPerLevelPrefs(PrefsType::crowns, SongId, value);
}

int SongLevelData::ScoreNum() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::score, SongId, 0);
}

void SongLevelData::SetScoreNum(int value) const {
    // Nothing is compared here, so keeping the best score is up to the caller. This entry is
    // separate from the `maxScore` field, which a custom song's record carries.
    GameDataManager::SetIntPerLevelPrefs(PrefsType::score, SongId, value);
}

int SongLevelData::Fevorite() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::fevorite, SongId, 0);
}

void SongLevelData::SetFevorite(int value) const {
    // Stored as given; 0 takes the mark away.
    GameDataManager::SetIntPerLevelPrefs(PrefsType::fevorite, SongId, value);
}

}  // namespace hm
