/*
 * `TableParser::Parse` returns nothing silently for an unloaded table; `ParseExpectedTable`
 * reports it here.
 */
#include "data/table/table_item.h"

#include "engine/core/log.h"

namespace hm {

void LogMissingTable(std::string_view table) {
    Log::Error("Table paser err: {} is null.", table);
}

}  // namespace hm
