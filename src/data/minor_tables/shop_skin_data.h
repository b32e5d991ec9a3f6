#pragma once

#include <string>

#include "data/table/table_manager.h"
#include "engine/format/date_time.h"

namespace hm {

/// A skin of the shop, and whether the player owns it.
struct ShopSkinData {
    static Columns<ShopSkinData> TableColumns();
    int Key() const { return id; }

    /// The earliest date until one is stored.
    DateTime tryPlayTime() const;
    void SetTryPlayTime(DateTime value) const;
    int IsUnlock() const;
    void SetIsUnlock(int value) const;

    int id = 0;
    int productID = 0;
    std::string Title;
    std::string imageName;
    int islimited = 0;
    int unlockType = 0;
    int cost = 0;
    int canTry = 0;
    int tryTime = 0;
    std::string desc;
    int actorId = 0;
};

/// The table of skins.
class ShopSkinDataManager final : public TableManager<ShopSkinData, ShopSkinDataManager> {
public:
    static std::string TableName() { return "ShopSkinData"; }

    /// Skins are looked up by their product, not by their key.
    Item GetItem(int productID) const {
        return FindFirst([&](const ShopSkinData& skin) { return skin.productID == productID; });
    }
};

}  // namespace hm
