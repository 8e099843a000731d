/*
 * Turns a binary object stream into a tree of values in two passes. The first reads records in
 * order, keeps top-level ones by id and leaves references as placeholders, because a reference may
 * come before its object. The second starts at the root's id and moves each referenced object into
 * its owner. Budgets for depth and for the number of values apply throughout, so a damaged stream
 * ends in a DataError. Names and texts are views into the stream, which must outlive the tree.
 */
#include "platform/data/DataError.h"
#include "platform/data/nrbf/Nrbf.h"
#include "platform/data/nrbf/NrbfCodes.h"

#include <cstring>
#include <fmt/format.h>
#include <map>

namespace ff {
namespace {

using namespace nrbf;

// Limits the recursion, and so the stack, both while nested records are read and while references
// are resolved.
constexpr int kMaxDepth = 32;
// Five groups of seven bits are enough for a 32-bit length.
constexpr unsigned kMaxLengthBytes = 5;
/// Every value takes at least a byte of the stream, except nulls in a run. So many of those are allowed.
constexpr std::size_t kFreeValues = 4096;

// The primitive is set only for a primitive or an array of them, the class name only for the two
// class types.
struct MemberType {
    BinaryType type = BinaryType::Object;
    Primitive primitive = {};
    std::string_view className;
};

// The two lists run in parallel: a name and a type at the same index belong to one member.
struct ClassDescription {
    std::string_view name;
    NrbfClassKind kind = NrbfClassKind::Class;
    std::vector<std::string_view> memberNames;
    std::vector<MemberType> memberTypes;
};

/// Reads every record first, then moves each object into the one place that refers to it.
class Reader {
public:
    // A stream of 100 bytes may claim 4196 values in all.
    explicit Reader(std::string_view stream) : m_Stream(stream), m_ValuesLeft(stream.size() + kFreeValues) {}

    NrbfValue Read() {
        // The root starts as a reference like any other, so Resolve needs no special case for it.
        NrbfValue root = NrbfReference{ReadHeader()};
        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) {
            const auto id = Take<std::int32_t>();
            // Only top-level records are stored for claiming. Those that nothing refers to are
            // dropped with the reader, and bytes after the end record are not looked at.
            Require(m_Unclaimed.emplace(id, ReadRecord(record, id, 0)).second, "two objects have the same id");
        }
        Resolve(root, 0);
        return root;
    }

private:
    // Gives the position reached so far. During Resolve that is just behind the end record, not
    // the place of the faulty reference.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw DataError(fmt::format("byte {}: {}", m_Position, problem));
    }

    void Require(bool condition, std::string_view problem) const {
        if (!condition)
            Fail(problem);
    }

    std::string_view TakeBytes(std::uint64_t count) {
        // Compares with what is left instead of adding to the position, so a huge count can't
        // overflow. The position never passes the end, so the subtraction can't wrap.
        Require(count <= m_Stream.size() - m_Position, "the stream ends too soon");
        const std::string_view bytes = m_Stream.substr(m_Position, count);
        m_Position += bytes.size();
        return bytes;
    }

    template <class T>
    T Take() {
        // A byte other than 0 or 1 copied straight into a bool would be undefined, so any nonzero
        // byte counts as true.
        if constexpr (std::is_same_v<T, bool>) {
            return Take<std::uint8_t>() != 0;
        } else {
            T value;
            // Copied because the stream gives no alignment. Enums arrive unchecked, so whoever
            // takes one must handle unknown numbers.
            std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
            return value;
        }
    }

    std::string_view TakeText() {
        std::uint64_t length = 0;
        for (unsigned index = 0; index < kMaxLengthBytes; ++index) {
            const auto byte = Take<std::uint8_t>();
            // The lowest seven bits come first. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
            length |= std::uint64_t{byte & ~kMoreFollows} << (index * kLengthBits);
            if (!(byte & kMoreFollows))
                return TakeBytes(length);
        }
        Fail("a text's length never ends");
    }

    /// Books room for `count` values before anything is allocated for them.
    std::size_t Reserve(std::size_t count) {
        Require(count <= m_ValuesLeft, "more values are claimed than the stream can hold");
        // Never given back, so the limit holds for the sum of all claims and not just for each
        // one.
        m_ValuesLeft -= count;
        return count;
    }

    // A negative count in the stream reads as 2147483648 or more, which fails unless the stream is
    // about that large itself.
    std::size_t TakeCount() { return Reserve(Take<std::uint32_t>()); }

    std::int32_t ReadHeader() {
        Require(Take<Record>() == Record::StreamHeader, "the stream has no header");
        const auto rootId = Take<std::int32_t>();
        Take<std::int32_t>(); // the id of a message's headers, which a save doesn't have
        Require(Take<std::int32_t>() == kMajorVersion && Take<std::int32_t>() == kMinorVersion, "unknown version");
        return rootId;
    }

    /// Libraries may be named before any record. Classes are told apart by their names alone.
    Record NextRecord() {
        auto record = Take<Record>();
        for (; record == Record::BinaryLibrary; record = Take<Record>()) {
            Take<std::int32_t>();
            TakeText();
        }
        return record;
    }

    // The caller has already taken the record's kind and id; this reads the rest. Depth is 0 at
    // the top level and grows by one for each record written inside another.
    NrbfValue ReadRecord(Record record, std::int32_t id, int depth) {
        Require(depth < kMaxDepth, "objects are nested too deeply");
        switch (record) {
        case Record::ClassWithMembersAndTypes: return ReadObject(ReadDescription(id, NrbfClassKind::Class), depth);
        case Record::SystemClassWithMembersAndTypes:
            return ReadObject(ReadDescription(id, NrbfClassKind::SystemClass), depth);
        // The number taken here is the id of the earlier object that brought the class
        // description, not this object's own.
        case Record::ClassWithId: return ReadObject(FindDescription(Take<std::int32_t>()), depth);
        // Texts are also kept apart by id, even nested ones, because several owners may refer to
        // the same text.
        case Record::BinaryObjectString: return m_Texts[id] = TakeText();
        case Record::ArraySinglePrimitive: return ReadPrimitiveArray();
        case Record::BinaryArray: return ReadObjectArray(depth);
        default: Fail("unknown kind of record");
        }
    }

    // The reference stays valid while nested records add further classes, because std::map doesn't
    // move its entries. ReadObject relies on that.
    const ClassDescription& ReadDescription(std::int32_t id, NrbfClassKind kind) {
        const auto [entry, isNew] = m_Classes.try_emplace(id);
        Require(isNew, "two classes have the same id");
        ClassDescription& description = entry->second;
        description.name = TakeText();
        description.kind = kind;
        description.memberNames.resize(TakeCount());
        description.memberTypes.resize(description.memberNames.size());
        // The stream lists all names, then all types, then the details of the types that have any,
        // so these loops can't be merged.
        for (std::string_view& name : description.memberNames)
            name = TakeText();
        for (MemberType& member : description.memberTypes)
            member.type = Take<BinaryType>();
        for (MemberType& member : description.memberTypes)
            ReadTypeDetail(member);
        if (kind == NrbfClassKind::Class)
            Take<std::int32_t>(); // its library
        return description;
    }

    const ClassDescription& FindDescription(std::int32_t id) const {
        const auto found = m_Classes.find(id);
        Require(found != m_Classes.end(), "an object's class was never described");
        return found->second;
    }

    void ReadTypeDetail(MemberType& member) {
        // The known types run from 0 to 7 without a gap, so one comparison covers them.
        Require(member.type <= BinaryType::PrimitiveArray, "unknown type");
        if (member.type == BinaryType::Primitive || member.type == BinaryType::PrimitiveArray)
            member.primitive = Take<Primitive>();
        if (member.type == BinaryType::SystemClass || member.type == BinaryType::Class)
            member.className = TakeText();
        if (member.type == BinaryType::Class)
            Take<std::int32_t>(); // its library
    }

    NrbfObject ReadObject(const ClassDescription& description, int depth) {
        NrbfObject object{description.name, description.kind, {}};
        // Booked again for each object: one that reuses a class takes only nine bytes before its
        // members, yet may ask for room for thousands.
        object.members.reserve(Reserve(description.memberNames.size()));
        for (std::size_t index = 0; index < description.memberNames.size(); ++index) {
            const MemberType& member = description.memberTypes[index];
            // Primitives stand bare, without a leading record. For other members the record found
            // decides the value, and the declared type isn't compared with it.
            const bool isPrimitive = member.type == BinaryType::Primitive;
            object.members.push_back({description.memberNames[index],
                                      isPrimitive ? ReadPrimitive(member.primitive) : ReadValue(NextRecord(), depth)});
        }
        return object;
    }

    NrbfValue ReadPrimitive(Primitive type) {
        switch (type) {
        case Primitive::Boolean: return Take<bool>();
        case Primitive::Int32: return Take<std::int32_t>();
        case Primitive::Single: return Take<float>();
        case Primitive::Double: return Take<double>();
        // Drops the two bits of the kind and keeps the ticks as they are, without converting
        // between time zones.
        case Primitive::DateTime: return NrbfDateTime{static_cast<std::int64_t>(Take<std::uint64_t>() & kTicksMask)};
        }
        Fail("unknown primitive");
    }

    NrbfValue ReadValue(Record record, int ownerDepth) {
        // A null has no id, so it must be handled before one is taken.
        if (record == Record::ObjectNull)
            return {};
        const auto id = Take<std::int32_t>();
        // For a reference the id is that of its target. A record written in place already has its
        // owner and isn't stored for claiming, so a later reference to it fails unless it is a
        // text.
        return record == Record::MemberReference ? NrbfReference{id} : ReadRecord(record, id, ownerDepth + 1);
    }

    NrbfValue ReadPrimitiveArray() {
        const std::size_t count = TakeCount();
        switch (Take<Primitive>()) {
        case Primitive::Boolean: return ReadItems<bool>(count);
        case Primitive::Int32: return ReadItems<std::int32_t>(count);
        case Primitive::Single: return ReadItems<float>(count);
        default: Fail("unknown kind of array");
        }
    }

    template <class T>
    std::vector<T> ReadItems(std::size_t count) {
        std::vector<T> items(count);
        // Needs auto&&, because the items of a vector<bool> are proxies and not bools.
        for (auto&& item : items)
            item = Take<T>();
        return items;
    }

    NrbfObjectArray ReadObjectArray(int depth) {
        Require(Take<ArrayShape>() == ArrayShape::Single && Take<std::int32_t>() == 1,
                "an array has more than one dimension");
        const std::size_t count = TakeCount();
        MemberType item{Take<BinaryType>()};
        Require(item.type != BinaryType::Primitive, "unknown kind of array");
        ReadTypeDetail(item);

        // Items start out as null, so a run of nulls only has to move the index.
        NrbfObjectArray array{item.className, std::vector<NrbfValue>(count)};
        for (std::size_t index = 0; index < count;) {
            const Record record = NextRecord();
            if (record == Record::ObjectNullMultiple256 || record == Record::ObjectNullMultiple) {
                const std::size_t nulls =
                    record == Record::ObjectNullMultiple ? Take<std::uint32_t>() : Take<std::uint8_t>();
                // At index 3 of 10 a run of 7 just fits and a run of 8 fails. Without this the
                // index would pass the end.
                Require(nulls <= count - index, "a run of nulls is longer than its array");
                index += nulls;
            } else {
                array.items[index++] = ReadValue(record, depth);
            }
        }
        return array;
    }

    /// An object can be claimed once, which rules out both cycles and a small file that unfolds into a huge tree.
    NrbfValue Claim(std::int32_t id) {
        // Looked up first and left in the map, so a text can be claimed any number of times. The
        // copy is only a view.
        if (const auto text = m_Texts.find(id); text != m_Texts.end())
            return text->second;
        // Taking the entry out makes a second claim fail. If A refers to B and B back to A, the
        // second claim of A finds nothing.
        auto node = m_Unclaimed.extract(id);
        Require(!node.empty(), "a reference leads nowhere, or to an object that has an owner");
        return std::move(node.mapped());
    }

    // Works downwards, since a claimed object may hold references of its own. Plain members count
    // as a level too.
    void Resolve(NrbfValue& value, int depth) {
        Require(depth < kMaxDepth, "objects are nested too deeply");
        // One claim is enough, because a stored record is never itself a bare reference.
        if (const auto* reference = value.GetIf<NrbfReference>())
            value = Claim(reference->id);
        if (auto* object = std::get_if<NrbfObject>(&value)) {
            for (NrbfMember& member : object->members)
                Resolve(member.value, depth + 1);
        } else if (auto* array = std::get_if<NrbfObjectArray>(&value)) {
            for (NrbfValue& item : array->items)
                Resolve(item, depth + 1);
        }
    }

    std::string_view m_Stream;
    // Only TakeBytes moves it, and only after checking that the bytes are there.
    std::size_t m_Position = 0;
    std::size_t m_ValuesLeft;
    // Ordered maps, because a stream chooses the ids and could make them collide in a hash table.
    std::map<std::int32_t, ClassDescription> m_Classes;
    std::map<std::int32_t, std::string_view> m_Texts;
    // Top-level records that have no owner yet; Claim empties it entry by entry.
    std::map<std::int32_t, NrbfValue> m_Unclaimed;
};

} // namespace

NrbfValue ReadNrbf(std::string_view stream) {
    // Each stream gets a new Reader, as ids and budgets count for one stream only. The tree may
    // outlive it, because its views lead into the stream and not into the reader's maps.
    return Reader(stream).Read();
}

} // namespace ff
