#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace hm {

/// Integers, floats and texts by key. Reads and writes touch memory only; `Storage` brings the changes to the disk.
///
/// A key that is missing, or that holds another type, reads as the fallback.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    /// For a value whose type is only known at run time: that of the fallback.
    Value Get(std::string_view key, const Value& fallback) const;
    void Set(std::string_view key, Value value);

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    friend class Storage;

    void MarkAllChanged();

    std::map<std::string, Value, std::less<>> values_;
    /// The keys written or deleted since the last commit.
    std::set<std::string> changed_;
};

/// The application's store of settings and counters.
KeyValueStore& PlainStore();
/// The application's store of what the player has earned. Its values are encrypted on the disk.
KeyValueStore& ProtectedStore();
/// Commits both stores now. The end of each frame, and of the application, does that anyway.
void SaveStores();

}  // namespace hm
