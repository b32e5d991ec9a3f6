#include "engine/storage/store_file.h"

#include <sqlite3.h>

namespace hm {
namespace {

std::string NameOf(StoreFile::Table table) {
    return table == StoreFile::Table::Plain ? "plain" : "protected";
}

std::string_view Bytes(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))};
}

}  // namespace

void StoreFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void StoreFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoreFile::StoreFile(const std::filesystem::path& path) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(std::filesystem::absolute(path).c_str(), &database);
    database_.reset(database);
    Check(opened);

    // Closing would fold the write-ahead log into the file, which must not happen to one that is to be set aside.
    Check(sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    // An exclusive reader needs no shared-memory file, so a store can still be read on a full disk.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    Execute("PRAGMA synchronous = NORMAL");
    Execute("PRAGMA journal_mode = WAL");
    for (const Table table : {Table::Plain, Table::Protected}) {
        Execute("CREATE TABLE IF NOT EXISTS " + NameOf(table) + " (key BLOB PRIMARY KEY, value BLOB) WITHOUT ROWID");
    }
}

void StoreFile::Read(Table table, const std::function<void(std::string_view, std::string_view)>& onRow) {
    Execute("SELECT key, value FROM " + NameOf(table), {},
            [&](sqlite3_stmt* row) { onRow(Bytes(row, 0), Bytes(row, 1)); });
}

void StoreFile::Verify() {
    Execute("PRAGMA integrity_check(1)", {}, [](sqlite3_stmt* row) {
        if (Bytes(row, 0) != "ok") throw StoreFileError(std::string(Bytes(row, 0)), true);
    });
}

void StoreFile::Write(std::span<const Change> changes) {
    try {
        Execute("BEGIN");
        for (const auto& [table, key, bytes] : changes) {
            if (bytes) {
                Execute("REPLACE INTO " + NameOf(table) + " VALUES (?, ?)", {key, *bytes});
            } else {
                Execute("DELETE FROM " + NameOf(table) + " WHERE key = ?", {key});
            }
        }
        Execute("COMMIT");
    } catch (const StoreFileError&) {
        // This fails, harmlessly, after an error that has rolled back by itself.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void StoreFile::Execute(const std::string& sql, std::initializer_list<std::string_view> parameters,
                        const std::function<void(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, Closer> statement(prepared);

    int position = 0;
    for (const std::string_view bytes : parameters) {
        Check(sqlite3_bind_blob64(prepared, ++position, bytes.data(), bytes.size(), SQLITE_STATIC));
    }
    for (int result; (result = sqlite3_step(prepared)) != SQLITE_DONE;) {
        if (result != SQLITE_ROW) Check(result);
        if (onRow) onRow(prepared);
    }
}

void StoreFile::Check(int result) const {
    if (result == SQLITE_OK) return;
    // The statements are fixed, so one that is refused has met tables that are not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw StoreFileError(sqlite3_errmsg(database_.get()), damaged);
}

}  // namespace hm
