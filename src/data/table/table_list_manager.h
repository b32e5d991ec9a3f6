#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/table/table_item.h"
#include "framework/singletons/singleton.h"

namespace hm {

/// Whole tables of records `T` by their paths, each parsed once. `K` is the manager that derives from this.
template <ITableItem T, typename K>
class TableListManager : public Singleton<K> {
public:
    /// Null when the table is missing; it is then tried again the next time. The records live as long as the manager.
    const std::vector<T>* Load(const std::string& table) {
        if (const auto* known = GetTable(table)) return known;
        auto records = ParseExpectedTable<T>(table);
        return records ? &(mTables[table] = std::move(*records)) : nullptr;
    }

    /// Null unless `Load` has given that table before.
    const std::vector<T>* GetTable(const std::string& table) const {
        const auto found = mTables.find(table);
        return found == mTables.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, std::vector<T>> mTables;
};

}  // namespace hm
