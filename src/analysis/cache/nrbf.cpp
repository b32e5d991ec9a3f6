/*
 * Turns a graph of objects into a stream of bytes and back. `Graph::Encode` hands each object to a
 * `Writer`, which describes a class in full at its first instance and afterwards just names that
 * instance's id. `Graph::Parse` lets a `Reader` take the records apart in one pass from front to
 * back. References stay ids and are not followed on the way, so they may point forwards or in
 * circles; `Graph::Get` checks them on use. Both sides must keep the same order and width of
 * fields, so a change to one needs its match in the other.
 */
#include "analysis/cache/nrbf.h"

#include <array>
#include <bit>
#include <cstring>

namespace hm::Nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are copied in the format's byte order");

// The underlying type makes each value one byte in the stream. It can also hold a byte that has no
// name here, which `TakeObject` then refuses.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberReference = 9,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
};
enum class BinaryType : std::uint8_t { Primitive = 0, Object = 2 };
/// `None` marks a member that is a reference; it never appears in a file.
enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

constexpr std::int32_t majorVersion = 1;
constexpr std::int32_t minorVersion = 0;

PrimitiveType TypeOf(const Value& value) {
    using enum PrimitiveType;
    // The order must follow the alternatives of `Value`. A float has index 2 and so gives
    // `Single`; an `ObjectId` has index 3 and gives `None`.
    return std::array{Boolean, Int32, Single, None}[value.index()];
}

class Writer {
public:
    Writer(ObjectId root, std::int32_t libraryId, std::string_view libraryName) : libraryId_(libraryId) {
        Put(RecordType::SerializedStreamHeader, root, std::int32_t{-1}, majorVersion, minorVersion);
        Put(RecordType::BinaryLibrary, libraryId);
        PutText(libraryName);
    }

    void Write(ObjectId id, const Record& record) {
        // `emplace` leaves an existing entry alone, so `first` is the first instance either way.
        // If that was object 12, it carries the description, and a later object 11 is written as
        // `ClassWithId`, 11, 12.
        const auto [first, isFirst] = firstOfClass_.emplace(record.layout.get(), id);
        if (isFirst) {
            PutClass(id, record);
        } else {
            Put(RecordType::ClassWithId, id, first->second);
        }
        // No type stands beside a primitive, as the class description gives it. Instances that
        // share a layout must therefore hold the same types in the same places.
        for (const Value& value : record.values) std::visit([this](auto held) { PutValue(held); }, value);
    }

    void Write(ObjectId id, const std::string& text) {
        Put(RecordType::BinaryObjectString, id);
        PutText(text);
    }

    // The kind of list is written even when it is empty, so that it comes back as the same
    // alternative of `Object`.
    template <class T>
    void Write(ObjectId id, const std::vector<T>& items) {
        const auto length = static_cast<std::int32_t>(items.size());
        if constexpr (std::is_same_v<T, ObjectId>) {
            Put(RecordType::ArraySingleObject, id, length);
        } else {
            Put(RecordType::ArraySinglePrimitive, id, length, TypeOf(T{}));
        }
        for (const T item : items) PutValue(item);
    }

    // Moves the bytes out, so this has to be the last call on a writer.
    std::string Finish() {
        Put(RecordType::MessageEnd);
        return std::move(bytes_);
    }

private:
    // Copies each value as it lies in memory, in the order of the arguments. The argument's type
    // sets the width, which is why callers cast sizes to `std::int32_t` first.
    void Put(auto... values) { (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...); }
    void PutValue(auto primitive) { Put(primitive); }
    void PutValue(ObjectId id) { Put(RecordType::MemberReference, id); }

    /// The length comes first, seven bits to the byte.
    void PutText(std::string_view text) {
        size_t length = text.size();
        // The high bit says that another byte follows. A length of 300 gives AC, which is its low
        // seven bits (44) with the high bit set, and then 300 >> 7 = 2.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        bytes_ += text;
    }

    void PutClass(ObjectId id, const Record& record) {
        Put(RecordType::ClassWithMembersAndTypes, id);
        PutText(record.layout->className);
        Put(static_cast<std::int32_t>(record.values.size()));
        for (const std::string& name : record.layout->memberNames) PutText(name);
        // The kinds of all members come first, then the primitive types, with no entry for a
        // reference. A beat of float, float and int gives `Primitive` three times, then `Single`,
        // `Single`, `Int32`.
        for (const Value& value : record.values) {
            Put(TypeOf(value) == PrimitiveType::None ? BinaryType::Object : BinaryType::Primitive);
        }
        for (const Value& value : record.values) {
            if (TypeOf(value) != PrimitiveType::None) Put(TypeOf(value));
        }
        Put(libraryId_);
    }

    std::int32_t libraryId_;
    // Keyed by address: records count as one class when they share a layout object, not when their
    // class names are equal.
    std::map<const Record::Layout*, ObjectId> firstOfClass_;
    std::string bytes_;
};

/// Never recurses, and allocates only in proportion to the bytes that are really there.
class Reader {
public:
    // Keeps a view only, so the bytes must outlive the reader. The objects it returns own their
    // contents.
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    /// Returns the root's id.
    ObjectId ReadHeader() {
        Expect(RecordType::SerializedStreamHeader);
        const auto root = Take<ObjectId>();
        Take<std::int32_t>();  // The id of a header array, which only remote calls have.
        Expect(majorVersion);
        Expect(minorVersion);
        Expect(RecordType::BinaryLibrary);
        libraryId_ = Take<std::int32_t>();
        TakeText();
        return root;
    }

    std::map<ObjectId, Object> ReadObjects() {
        std::map<ObjectId, Object> objects;
        // Data that stops before `MessageEnd` makes a `Take` throw, so a truncated stream yields
        // no objects at all.
        for (auto type = Take<RecordType>(); type != RecordType::MessageEnd; type = Take<RecordType>()) {
            const auto id = Take<ObjectId>();
            if (!objects.emplace(id, TakeObject(type, id)).second) throw FormatError("An id is used twice");
        }
        return objects;
    }

private:
    struct Class {
        std::shared_ptr<const Record::Layout> layout;
        // Runs parallel to the layout's member names, with `None` for a reference.
        std::vector<PrimitiveType> types;
    };

    std::string_view TakeBytes(size_t count) {
        // All reading comes through here, so this one check keeps every `Take` within the data.
        if (count > rest_.size()) throw FormatError("The data ends early");
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Take() {
        T value;
        // Copied because the bytes need not be aligned for `T`.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    template <class T>
    void Expect(T value) {
        if (Take<T>() != value) throw FormatError("Unexpected content");
    }

    /// A number of items, each of which takes at least a byte.
    size_t TakeCount() {
        // Read as unsigned, so that a stored -1 becomes 4294967295 and fails the check instead of
        // passing as a small number. The check must come before a list of that size is allocated.
        const auto count = Take<std::uint32_t>();
        if (count > rest_.size()) throw FormatError("A count exceeds the data");
        return count;
    }

    std::string TakeText() {
        size_t length = 0;
        // Allows five bytes, with shifts from 0 to 28. AC 02 gives 44 + (2 << 7) = 300.
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Take<std::uint8_t>();
            length |= static_cast<size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return std::string(TakeBytes(length));
        }
        throw FormatError("A length does not end");
    }

    Value TakeValue(PrimitiveType type) {
        switch (type) {
            // Read as a byte, since a `bool` must not be filled with anything but 0 or 1.
            case PrimitiveType::Boolean: return Take<std::uint8_t>() != 0;
            case PrimitiveType::Int32: return Take<std::int32_t>();
            case PrimitiveType::Single: return Take<float>();
            case PrimitiveType::None: Expect(RecordType::MemberReference); return Take<ObjectId>();
        }
        // Reached when the byte from the file matches none of the named types.
        throw FormatError("Unexpected primitive type");
    }

    template <class T>
    std::vector<T> TakeItems(size_t count) {
        std::vector<T> items(count);
        // `TypeOf(T{})` makes `TakeValue` return the alternative that `std::get` asks for, so the
        // two cannot disagree.
        for (T& item : items) item = std::get<T>(TakeValue(TypeOf(T{})));
        return items;
    }

    Object TakePrimitiveArray() {
        const size_t count = TakeCount();
        const auto type = Take<PrimitiveType>();
        if (type == PrimitiveType::Single) return TakeItems<float>(count);
        if (type == PrimitiveType::Int32) return TakeItems<std::int32_t>(count);
        // Lists of booleans end here as well, because `Object` has no alternative for them.
        throw FormatError("Unexpected array type");
    }

    Class TakeClass() {
        auto layout = std::make_shared<Record::Layout>();
        layout->className = TakeText();
        const size_t members = TakeCount();
        for (size_t i = 0; i < members; ++i) layout->memberNames.push_back(TakeText());

        Class result{layout};
        // Takes the whole run of kinds at once, so that `Take` inside the loop reads from the
        // primitive types that follow it. Reading the kinds one at a time would mix up the two
        // runs.
        for (const char byte : TakeBytes(members)) {
            const auto type = static_cast<BinaryType>(byte);
            if (type != BinaryType::Primitive && type != BinaryType::Object)
                throw FormatError("Unexpected member type");
            result.types.push_back(type == BinaryType::Primitive ? Take<PrimitiveType>() : PrimitiveType::None);
        }
        Expect(libraryId_);
        return result;
    }

    Record TakeRecord(ObjectId classId) {
        const auto found = classes_.find(classId);
        // `classId` is the id of the instance that carried the description, which must come
        // earlier in the stream.
        if (found == classes_.end()) throw FormatError("Unknown class");
        Record record{found->second.layout};
        // Adds one value for each member name. `Record::Get` relies on this, as it uses one index
        // for both lists.
        for (const PrimitiveType type : found->second.types) record.values.push_back(TakeValue(type));
        return record;
    }

    Object TakeObject(RecordType type, ObjectId id) {
        switch (type) {
            // The class must be registered first, since `TakeRecord` looks it up by this id. If
            // the id was already in use, `ReadObjects` throws afterwards.
            case RecordType::ClassWithMembersAndTypes: classes_[id] = TakeClass(); return TakeRecord(id);
            case RecordType::ClassWithId: return TakeRecord(Take<ObjectId>());
            case RecordType::BinaryObjectString: return TakeText();
            case RecordType::ArraySinglePrimitive: return TakePrimitiveArray();
            case RecordType::ArraySingleObject: return TakeItems<ObjectId>(TakeCount());
            default: throw FormatError("Unexpected record");
        }
    }

    std::string_view rest_;
    std::int32_t libraryId_ = 0;
    std::map<ObjectId, Class> classes_;
};

}  // namespace

Graph Graph::Parse(std::string_view bytes) {
    Reader reader(bytes);
    Graph graph;
    graph.root = reader.ReadHeader();
    graph.objects_ = reader.ReadObjects();
    return graph;
}

std::string Graph::Encode(std::string_view libraryName) const {
    // Objects added through `Add` have the ids 1 to n, so n + 1 is free for the library.
    Writer writer(root, static_cast<std::int32_t>(objects_.size()) + 1, libraryName);
    // Newest first: an object is added after its members, so the root leads, as is customary.
    for (auto entry = objects_.rbegin(); entry != objects_.rend(); ++entry) {
        std::visit([&](const auto& object) { writer.Write(entry->first, object); }, entry->second);
    }
    return writer.Finish();
}

ObjectId Graph::Add(Object object) {
    // Counting up gives a new id as long as all objects came from `Add`. `emplace` would not
    // replace an object whose id is taken.
    const auto id = static_cast<ObjectId>(objects_.size() + 1);
    objects_.emplace(id, std::move(object));
    return id;
}

ObjectId Graph::AddRecord(const std::string& className,
                          std::initializer_list<std::pair<std::string_view, Value>> members) {
    // The first call for a class fixes the member names, and later calls contribute values only.
    // The shared layout is also what lets `Writer` recognise further instances.
    auto& layout = layouts_[className];
    if (!layout) {
        Record::Layout created{className};
        for (const auto& [name, value] : members) created.memberNames.emplace_back(name);
        layout = std::make_shared<Record::Layout>(std::move(created));
    }
    Record record{layout};
    for (const auto& [name, value] : members) record.values.push_back(value);
    return Add(std::move(record));
}

const Record& Graph::GetRecord(ObjectId id, std::string_view className) const {
    const auto& record = Get<Record>(id);
    if (record.layout->className != className) throw FormatError("Expected a " + std::string(className));
    return record;
}

}  // namespace hm::Nrbf
