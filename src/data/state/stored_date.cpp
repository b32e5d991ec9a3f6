/*
 * Dates are kept as text, so the reader must be able to parse what the writer's `ToString`
 * produces.
 */
#include "data/state/stored_date.h"

#include "engine/storage/key_value_store.h"

namespace hm {

DateTime GetStoredDate(std::string_view key, DateTime fallback) {
    return DateTime::Parse(PlainStore().GetString(key)).value_or(fallback);
}

void SetStoredDate(std::string_view key, DateTime value) {
    PlainStore().SetString(key, value.ToString());
}

}  // namespace hm
