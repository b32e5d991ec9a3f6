#pragma once

#include <string>

#include "data/table/table_manager.h"

namespace hm {

/// A character and its model.
struct ActorData {
    static Columns<ActorData> TableColumns();
    int Key() const { return Id; }

    int Id = 0;
    std::string Name;
    std::string Model;
};

/// The table of characters.
class ActorDataManager final : public TableManager<ActorData, ActorDataManager> {
public:
    static std::string TableName() { return "ActorData"; }
};

}  // namespace hm
