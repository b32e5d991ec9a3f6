/*
 * Binds the gift table's columns and keeps the player's side of a gift, its received mark and
 * date, in the key-value store. The setters are const because they change the store and not the
 * table row.
 */
#include "data/minor_tables/gift_data.h"

#include "data/state/stored_date.h"
#include "engine/storage/key_value_store.h"

namespace hm {
namespace {

// Gift 7 with "IsReceived" gives "Gift_7_IsReceived". Changing the prefix or a field name cuts
// players off from what they have stored.
std::string StoredKey(int id, const char* field) {
    return "Gift_" + std::to_string(id) + "_" + field;
}

}  // namespace

Columns<GiftData> GiftData::TableColumns() {
    return {
        {"Id", &GiftData::Id},
        {"Type", &GiftData::Type},
        {"WeaponId", &GiftData::WeaponId},
        {"Num", &GiftData::Num},
        {"IsLimit", &GiftData::IsLimit},
        {"TargetCount", &GiftData::TargetCount},
        {"IsDailyRefresh", &GiftData::IsDailyRefresh},
        {"ImgSize", &GiftData::ImgSize},
    };
}

DateTime GiftData::ReceivedTime() const {
    return GetStoredDate(StoredKey(Id, "ReceivedTime"), DateTime());
}

void GiftData::SetReceivedTime(DateTime value) const {
    SetStoredDate(StoredKey(Id, "ReceivedTime"), value);
}

int GiftData::IsReceived() const {
    return PlainStore().GetInt(StoredKey(Id, "IsReceived"));
}

void GiftData::SetIsReceived(int value) const {
    PlainStore().SetInt(StoredKey(Id, "IsReceived"), value);
}

}  // namespace hm
