#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The part of the MS-NRBF serialisation format that the analysis cache uses: records of primitives and references,
/// texts, and one-dimensional arrays. Objects are plain data; nothing is ever constructed from a name in a file.
namespace hm::Nrbf {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ObjectId : std::int32_t {};

using Value = std::variant<bool, std::int32_t, float, ObjectId>;

/// An instance of a class. Instances of one class share their layout.
struct Record {
    struct Layout {
        std::string className;
        std::vector<std::string> memberNames;
    };

    std::shared_ptr<const Layout> layout;
    std::vector<Value> values;

    /// Throws `FormatError` unless there is such a member of that type.
    template <class T>
    T Get(std::string_view member) const {
        for (size_t i = 0; i < values.size(); ++i) {
            if (layout->memberNames[i] == member && std::holds_alternative<T>(values[i])) return std::get<T>(values[i]);
        }
        throw FormatError(layout->className + " lacks " + std::string(member));
    }
};

using Object = std::variant<Record, std::string, std::vector<float>, std::vector<std::int32_t>, std::vector<ObjectId>>;

/// Objects that refer to each other by id.
class Graph {
public:
    /// Throws `FormatError` for anything but a complete stream of the records above.
    static Graph Parse(std::string_view bytes);
    std::string Encode(std::string_view libraryName) const;

    ObjectId root{};

    ObjectId Add(Object object);
    /// All records of one class must have the same members, in the same order.
    ObjectId AddRecord(const std::string& className, std::initializer_list<std::pair<std::string_view, Value>> members);

    /// Both throw `FormatError` unless there is such an object of that kind.
    template <class T>
    const T& Get(ObjectId id) const {
        const auto found = objects_.find(id);
        if (found == objects_.end() || !std::holds_alternative<T>(found->second)) throw FormatError("Bad reference");
        return std::get<T>(found->second);
    }
    const Record& GetRecord(ObjectId id, std::string_view className) const;

private:
    std::map<ObjectId, Object> objects_;
    std::map<std::string, std::shared_ptr<const Record::Layout>> layouts_;
};

}  // namespace hm::Nrbf
