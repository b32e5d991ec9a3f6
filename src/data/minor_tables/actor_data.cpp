/*
 * Binds the character table's three column names to the fields of `ActorData`.
 */
#include "data/minor_tables/actor_data.h"

namespace hm {

Columns<ActorData> ActorData::TableColumns() {
    return {
        {"Id", &ActorData::Id},
        {"Name", &ActorData::Name},
        {"Model", &ActorData::Model},
    };
}

}  // namespace hm
