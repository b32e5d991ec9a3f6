#pragma once

#include <memory>
#include <string>

#include "data/table/column.h"

namespace hm {

/// Cars of the last two kinds are not for sale.
enum class CARLOCKTYPE { OPEN = 0, DIAMOND = 1, ADFREE = 2, Guide = 4, MILE = 5 };

/// A car of the showroom. What the player has of it lives in the saved player state.
struct CarData {
    static Columns<CarData> TableColumns();
    int Key() const { return CarId; }

    /// The table's type 3 counts as open.
    CARLOCKTYPE LockType() const;

    /// 1 when unlocked. Every write also restarts today's count of songs towards the next recommended car.
    int IsUnLock() const;
    void SetIsUnLock(int value) const;
    /// 1 once it has been recommended.
    int IsRecommend() const;
    void SetIsRecommend(int value) const;
    /// The advertisements watched towards unlocking it.
    int UnlockNum() const;
    void SetUnlockNum(int value) const;

    int CarId = 0;
    std::string Decription;
    int SortId = 0;
    std::string Model;  ///< The name of its template and of its head picture.
    int CarLockType = 0;
    int CarLockNum = 0;  ///< Its price in diamonds or in advertisements.
    std::string Name;
    std::string Level;          ///< The sprite of its level icon.
    std::string Color;          ///< Colour ids, between commas.
    std::string ColorLockType;  ///< The lock of each colour, between commas.
    std::string ColorLockNum;   ///< The price of each colour, between commas.
    int ChangeColor = 0;        ///< 0 when its colour cannot be changed.
    int Cover = 0;              ///< The corner mark of its shop cell, from 1.
    std::string Freecolor;      ///< The colour positions of the free-colour offer, between commas.
    int SkillType = 0;          ///< 1 shields, 2 diamonds, 3 score, 4 top speed.
    float SkillNum = 0;
    int RecPriority = 0;  ///< -1 when it is never recommended.
};

/// A car, or null for none.
using CarPtr = std::shared_ptr<CarData>;

namespace GlobalFunc {

/// The language key of a skill type; empty for none.
std::string GetCarPropertyKey(int propertyType);

}  // namespace GlobalFunc
}  // namespace hm
