#pragma once

#include <memory>
#include <string>

#include "data/table/column.h"

namespace hm {

enum class LOCKTYPE { OPEN, DIAMOND, ADFREE };

/// A song of the catalogue, or one of the player's own. Its progress lives in the saved player state.
struct SongLevelData {
    static Columns<SongLevelData> TableColumns();
    int Key() const { return SongId; }

    /// The text columns as numbers. These throw when the text is no integer; a custom song has only `Reward` and
    /// `Scene`.
    int _UnlockType() const;
    int _Reward() const;
    int _UnlockNum() const;
    int _Scene() const;
    int _Hard() const;
    /// Any type that is neither of the two locks counts as open.
    LOCKTYPE LockType() const;

    /// 1 when unlocked.
    int IsUnLock() const;
    void SetIsUnLock(int value) const;
    int CrownNum() const;
    void SetCrownNum(int value) const;
    /// The best score.
    int ScoreNum() const;
    void SetScoreNum(int value) const;
    /// 1 for a favourite.
    int Fevorite() const;
    void SetFevorite(int value) const;

    /// 1 when this song is shown after the other, else 0.
    int CompareTo(const SongLevelData& other) const { return SortId > other.SortId ? 1 : 0; }

    int SongId = 0;  ///< 0 or below for a custom song.
    std::string Decription;
    int SortId = 0;
    std::string Name;
    std::string Author;
    std::string Cover;   ///< A sprite's name.
    int RightUpTag = 0;  ///< 1 for new, 2 for hot.
    int CardType = 0;
    std::string Reward;  ///< The diamonds for hitting every note.
    std::string UnlockType;
    std::string UnlockNum;  ///< What opens the lock: the price of a diamond song.
    std::string Note;       ///< The chart's name.
    std::string Scene;      ///< 2001, 2002 or 2003.
    int Width = 0;
    std::string Track;     ///< The road pieces' names, between commas.
    std::string SongTime;  ///< Milliseconds.
    float TryStart = 0;
    float TryEnd = 0;
    std::string File;  ///< The audio's name; for a custom song, its address.
    int RunSpeed = 0;
    std::string Hard;        ///< 1 to 3.
    std::string CupTime;     ///< Milliseconds, between commas.
    int FreeSong = 0;        ///< 1 for a candidate of the free-song offer.
    std::string JumpTime;    ///< Milliseconds, between commas; "0" for none.
    std::string JumpDuring;  ///< Likewise, one for each jump.
    int NoteNum = 0;
    int diyType = 0;  ///< Above 0 for a custom song.
    int maxScore = 0;
    int cupGetNum = 0;
    float strokeLightSpeed = 1;
};

/// A song, or null for none.
using SongPtr = std::shared_ptr<SongLevelData>;

/// A level number as an entry of the song list.
struct SongLevel {
    int level = 0;
};

}  // namespace hm
