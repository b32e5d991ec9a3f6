#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace hm {

/// A file of JSON lines in the "analytics" folder of the data folder. A full file is set aside, in place of the one
/// set aside before.
class Journal {
public:
    static constexpr std::uintmax_t limitBytes = 1 << 20;

    explicit Journal(std::string_view name);

    const std::filesystem::path& File() const { return file_; }

    /// Writes the fields of an object, with the time and the type of the record.
    void Append(std::string_view type, nlohmann::json fields);

private:
    std::filesystem::path file_;
    bool warned_ = false;
};

}  // namespace hm
