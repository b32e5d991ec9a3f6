#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "data/table/table_item.h"
#include "framework/singletons/singleton.h"

namespace hm {

/// The records `T` of the table `K::TableName()`, with each run of equal keys as one group.
template <ITableItem T, typename K>
class TableCollectionManager : public Singleton<K> {
public:
    using Collection = std::vector<std::shared_ptr<T>>;

    /// The last run with that key, or null.
    const Collection* GetCollection(int key) const {
        const auto found = mKeyCollectionMap.find(key);
        return found == mKeyCollectionMap.end() ? nullptr : &mItemCollection[found->second];
    }
    const std::vector<Collection>& GetAllCollection() const { return mItemCollection; }
    const Collection& TableData() const { return mAllItemArray; }

protected:
    TableCollectionManager() : mAllItemArray(ParseSharedRecords<T>(K::TableName())) {
        for (size_t position = 0; position < mAllItemArray.size();) {
            const int key = mAllItemArray[position]->Key();
            mKeyCollectionMap[key] = mItemCollection.size();
            position = FillItemCollection(key, position);
        }
    }

private:
    /// Adds the run that starts there as a group, and returns the position after it.
    size_t FillItemCollection(int key, size_t position) {
        Collection& group = mItemCollection.emplace_back();
        while (position < mAllItemArray.size() && mAllItemArray[position]->Key() == key) {
            group.push_back(mAllItemArray[position++]);
        }
        return position;
    }

    Collection mAllItemArray;
    std::vector<Collection> mItemCollection;
    std::unordered_map<int, size_t> mKeyCollectionMap;
};

}  // namespace hm
