/*
 * Binds the skin table's columns and keeps the player's unlock mark and trial date for a skin in
 * the key-value store. Rows stay unchanged, which is why the setters can be const.
 */
#include "data/minor_tables/shop_skin_data.h"

#include "data/state/stored_date.h"
#include "engine/storage/key_value_store.h"

namespace hm {
namespace {

// Skin 3 with "isUnlock" gives "Skin_3_isUnlock". The number is the row's `id`, not the
// `productID` by which the manager looks skins up. The prefix keeps skins apart from other records
// in the store with the same number.
std::string StoredKey(int id, const char* field) {
    return "Skin_" + std::to_string(id) + "_" + field;
}

}  // namespace

Columns<ShopSkinData> ShopSkinData::TableColumns() {
    return {
        {"id", &ShopSkinData::id},
        {"productID", &ShopSkinData::productID},
        {"Title", &ShopSkinData::Title},
        {"imageName", &ShopSkinData::imageName},
        {"islimited", &ShopSkinData::islimited},
        {"unlockType", &ShopSkinData::unlockType},
        {"cost", &ShopSkinData::cost},
        {"canTry", &ShopSkinData::canTry},
        {"tryTime", &ShopSkinData::tryTime},
        {"desc", &ShopSkinData::desc},
        {"actorId", &ShopSkinData::actorId},
    };
}

DateTime ShopSkinData::tryPlayTime() const {
    return GetStoredDate(StoredKey(id, "tryPlayTime"), DateTime());
}

void ShopSkinData::SetTryPlayTime(DateTime value) const {
    SetStoredDate(StoredKey(id, "tryPlayTime"), value);
}

int ShopSkinData::IsUnlock() const {
    return PlainStore().GetInt(StoredKey(id, "isUnlock"));
}

void ShopSkinData::SetIsUnlock(int value) const {
    PlainStore().SetInt(StoredKey(id, "isUnlock"), value);
}

}  // namespace hm
