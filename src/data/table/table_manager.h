#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "data/table/table_item.h"
#include "framework/singletons/singleton.h"

namespace hm {

/// The records `T` of the table `K::TableName()`, indexed by their keys. `K` is the manager that derives from this.
///
/// The table is parsed at the first use of `K::Instance()`. A manager that is used before its table has been loaded
/// stays empty.
template <ITableItem T, typename K>
class TableManager : public Singleton<K> {
public:
    /// A record, or null for none.
    using Item = std::shared_ptr<T>;

    /// Of several records with one key, the last.
    Item GetItem(int key) const {
        const auto found = mKeyItemMap.find(key);
        return found == mKeyItemMap.end() ? nullptr : mItemArray[found->second];
    }
    bool ContainsItem(int key) const { return mKeyItemMap.contains(key); }

    const std::vector<Item>& GetAllItem() const { return mItemArray; }
    const std::vector<Item>& TableData() const { return mItemArray; }
    Item GetFirstItem() const { return mItemArray.empty() ? nullptr : mItemArray.front(); }
    Item GetLastItem() const { return mItemArray.empty() ? nullptr : mItemArray.back(); }
    int GetAllCount() const { return static_cast<int>(mItemArray.size()); }

    void Reload() {
        mItemArray = ParseSharedRecords<T>(K::TableName());
        mKeyItemMap.clear();
        for (size_t position = 0; position < mItemArray.size(); ++position) {
            if (const int key = mItemArray[position]->Key(); key != 0) mKeyItemMap[key] = position;
        }
    }

    /// In table order.
    std::vector<Item> mItemArray;

protected:
    TableManager() { Reload(); }

    /// The first record in table order that passes the test.
    template <typename Test>
    Item FindFirst(Test test) const {
        for (const Item& item : mItemArray) {
            if (test(*item)) return item;
        }
        return nullptr;
    }

private:
    std::unordered_map<int, size_t> mKeyItemMap;
};

}  // namespace hm
