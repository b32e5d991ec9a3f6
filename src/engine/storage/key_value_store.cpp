/*
 * Holds values in memory and notes in `changed_` which keys were written or deleted, so that
 * `Storage` can save those alone when it commits.
 */
#include "engine/storage/key_value_store.h"

#include "engine/core/application.h"
#include "engine/storage/storage.h"

namespace hm {

KeyValueStore::Value KeyValueStore::Get(std::string_view key, const Value& fallback) const {
    const auto found = values_.find(key);
    // A value of another type counts as missing, which is why the typed getters can use `std::get`
    // without it throwing.
    return found != values_.end() && found->second.index() == fallback.index() ? found->second : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return std::get<int>(Get(key, fallback));
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return std::get<float>(Get(key, fallback));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return std::get<std::string>(Get(key, std::string(fallback)));
}

void KeyValueStore::Set(std::string_view key, Value value) {
    // Writing the same value again causes no disk work. The type counts too: an int 1 replaces a
    // float 1.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    changed_.emplace(key);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    // The key outlives its value in `changed_`, which is how `Storage` learns of the deletion.
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void KeyValueStore::DeleteAll() {
    // The keys have to be noted before the entries that hold them are gone.
    MarkAllChanged();
    values_.clear();
}

void KeyValueStore::MarkAllChanged() {
    for (const auto& entry : values_) changed_.insert(entry.first);
}

KeyValueStore& PlainStore() {
    return Global<Storage>().Plain();
}

KeyValueStore& ProtectedStore() {
    return Global<Storage>().Protected();
}

void SaveStores() {
    Global<Storage>().Commit();
}

}  // namespace hm
