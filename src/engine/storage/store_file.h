#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace hm {

/// A failure of a `StoreFile`.
class StoreFileError : public std::runtime_error {
public:
    StoreFileError(const std::string& reason, bool isDamage) : std::runtime_error(reason), damaged(isDamage) {}

    /// The file's content is at fault, rather than the disk or the permissions.
    const bool damaged;
};

/// An SQLite file with two tables of keys and bytes. Every operation may throw `StoreFileError`.
class StoreFile {
public:
    enum class Table { Plain, Protected };

    struct Change {
        Table table;
        std::string key;
        std::optional<std::string> bytes;  ///< Nothing deletes the key.
    };

    /// Creates the file when there is none. One that exists is not changed before the first `Write`.
    explicit StoreFile(const std::filesystem::path& path);

    /// A damaged table may give some rows before it throws.
    void Read(Table table, const std::function<void(std::string_view key, std::string_view bytes)>& onRow);
    /// Also finds damage that reading does not come across.
    void Verify();
    /// All of the changes or none.
    void Write(std::span<const Change> changes);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void Execute(const std::string& sql, std::initializer_list<std::string_view> parameters = {},
                 const std::function<void(sqlite3_stmt*)>& onRow = {});
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace hm
