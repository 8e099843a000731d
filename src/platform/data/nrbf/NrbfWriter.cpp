/*
 * Turns a tree of NrbfValue into one byte string in the .NET remoting binary format. A Writer puts
 * down the header and the library, then works through a queue that starts with the root; writing
 * an object or an array may append further ones, and the stream ends once the queue is empty. The
 * ids, the queue and the table of described classes build up along the way, so a Writer serves for
 * one stream. The queue holds pointers into the caller's tree, which has to stay unchanged until
 * the string is returned.
 */
#include "platform/data/nrbf/Nrbf.h"
#include "platform/data/nrbf/NrbfCodes.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace ff {
namespace {

using namespace nrbf;

// Objects and the library share one numbering. 1 and 2 are fixed here and m_LastId starts at 2, so
// the first id handed out is 3.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaderId = -1;

/// The type of a primitive, or of the items of an array of primitives.
std::optional<Primitive> PrimitiveOf(const NrbfValue& value) {
    if (value.GetIf<bool>() || value.GetIf<std::vector<bool>>())
        return Primitive::Boolean;
    if (value.GetIf<std::int32_t>() || value.GetIf<std::vector<std::int32_t>>())
        return Primitive::Int32;
    if (value.GetIf<float>() || value.GetIf<std::vector<float>>())
        return Primitive::Single;
    if (value.GetIf<double>())
        return Primitive::Double;
    if (value.GetIf<NrbfDateTime>())
        return Primitive::DateTime;
    return std::nullopt;
}

// The type code that a member gets in its class description. A null gives Object, since it has no
// type of its own to declare.
BinaryType TypeOf(const NrbfValue& value) {
    if (const auto* object = value.GetIf<NrbfObject>())
        return object->kind == NrbfClassKind::SystemClass ? BinaryType::SystemClass : BinaryType::Class;
    if (value.GetIf<NrbfObjectArray>())
        return BinaryType::Class;
    if (value.GetIf<std::string_view>())
        return BinaryType::String;
    // The arrays have to be tested before PrimitiveOf, which answers for them too and would make a
    // list of integers look like a single integer.
    if (value.GetIf<std::vector<bool>>() || value.GetIf<std::vector<std::int32_t>>() ||
        value.GetIf<std::vector<float>>())
        return BinaryType::PrimitiveArray;
    return PrimitiveOf(value) ? BinaryType::Primitive : BinaryType::Object;
}

/// Writes breadth first: an object refers to the objects and arrays it holds, which follow it.
class Writer {
public:
    std::string Write(const NrbfValue& root, std::string_view libraryName) {
        Put(Record::StreamHeader, kRootId, kNoHeaderId, kMajorVersion, kMinorVersion);
        Put(Record::BinaryLibrary, kLibraryId);
        PutText(libraryName);
        // An entry is popped only after its record is written. PutValue may append to the back
        // meanwhile, and the loop reaches those entries too.
        for (m_Waiting.push_back({kRootId, &root}); !m_Waiting.empty(); m_Waiting.pop_front())
            PutRecord(m_Waiting.front().id, *m_Waiting.front().value);
        Put(Record::MessageEnd);
        return std::move(m_Stream);
    }

private:
    struct Waiting {
        std::int32_t id;
        const NrbfValue* value;
    };

    // Copies the bytes as they lie in memory, so the host must be little-endian like the format.
    // The argument's type decides how many bytes go out, which is why callers cast.
    template <class... T>
    void Put(T... values) {
        (m_Stream.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

    // The length counts bytes, not characters, and goes out in groups of seven bits, lowest first,
    // with a marker bit on each group but the last. A text of 300 bytes starts with AC 02: the low
    // bits 2C with the marker set, then 300 >> 7 = 2.
    void PutText(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= kMoreFollows; length >>= kLengthBits)
            Put(static_cast<std::uint8_t>(length | kMoreFollows));
        Put(static_cast<std::uint8_t>(length));
        m_Stream += text;
    }

    void PutRecord(std::int32_t id, const NrbfValue& value) {
        if (const auto* object = value.GetIf<NrbfObject>()) {
            PutObject(id, *object);
        } else if (const auto* array = value.GetIf<NrbfObjectArray>()) {
            PutObjectArray(id, *array);
        } else if (const auto* text = value.GetIf<std::string_view>()) {
            Put(Record::BinaryObjectString, id);
            PutText(*text);
        } else if (const auto* flags = value.GetIf<std::vector<bool>>()) {
            PutPrimitiveArray(id, Primitive::Boolean, *flags);
        } else if (const auto* integers = value.GetIf<std::vector<std::int32_t>>()) {
            PutPrimitiveArray(id, Primitive::Int32, *integers);
        } else if (const auto* floats = value.GetIf<std::vector<float>>()) {
            PutPrimitiveArray(id, Primitive::Single, *floats);
        } else {
            // PutValue writes single primitives and nulls in place and doesn't queue them, so such
            // a value gets here only as the root.
            throw std::invalid_argument("Only an object, an array or a text can stand alone in a stream");
        }
    }

    template <class T>
    void PutPrimitiveArray(std::int32_t id, Primitive type, const std::vector<T>& items) {
        Put(Record::ArraySinglePrimitive, id);
        PutCount(items.size());
        Put(type);
        // Naming T matters for flags: a std::vector<bool> yields proxy objects, and the conversion
        // to bool makes Put write the flag itself.
        for (const T item : items)
            Put(item);
    }

    void PutObjectArray(std::int32_t id, const NrbfObjectArray& array) {
        constexpr std::int32_t kRank = 1;
        Put(Record::BinaryArray, id, ArrayShape::Single, kRank);
        PutCount(array.items.size());
        Put(BinaryType::Class);
        PutText(array.itemClassName);
        Put(kLibraryId);
        for (const NrbfValue& item : array.items)
            PutValue(item);
    }

    void PutObject(std::int32_t id, const NrbfObject& object) {
        // The first object of a class stores its id and writes the description; later ones just
        // point to that id. Objects that share a class name therefore need the same members, in
        // the same order and of the same types. If the first one is a value type held by another
        // object, the stored id is negative.
        if (const auto [described, isNew] = m_DescribedBy.try_emplace(object.className, id); isNew)
            PutDescription(id, object);
        else
            Put(Record::ClassWithId, id, described->second);
        for (const NrbfMember& member : object.members)
            PutValue(member.value);
    }

    void PutDescription(std::int32_t id, const NrbfObject& object) {
        const bool isSystemClass = object.kind == NrbfClassKind::SystemClass;
        Put(isSystemClass ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes, id);
        PutText(object.className);
        PutCount(object.members.size());
        // Names, type codes and details form three separate blocks, matched by position, so these
        // loops can't be merged or reordered.
        for (const NrbfMember& member : object.members)
            PutText(member.name);
        for (const NrbfMember& member : object.members)
            Put(TypeOf(member.value));
        for (const NrbfMember& member : object.members)
            PutTypeDetail(member.value);
        if (!isSystemClass)
            Put(kLibraryId);
    }

    // Texts and nulls need no detail and write nothing. An Int32 and an array of Int32 write the
    // same code here, as TypeOf has already told them apart.
    void PutTypeDetail(const NrbfValue& value) {
        if (const std::optional<Primitive> primitive = PrimitiveOf(value))
            Put(*primitive);
        else if (const auto* object = value.GetIf<NrbfObject>())
            PutText(object->className);
        else if (const auto* array = value.GetIf<NrbfObjectArray>())
            PutText(std::string(array->itemClassName) + "[]");
        if (TypeOf(value) == BinaryType::Class)
            Put(kLibraryId);
    }

    // Primitives go out bare, because the class description already gives their type. If the root
    // object holds the integer 7, a text and a system class object, this writes the four bytes of
    // 7, the text in place with id 3, and a reference to id 4, whose record follows later from the
    // queue.
    void PutValue(const NrbfValue& value) {
        if (const auto* flag = value.GetIf<bool>()) {
            Put(*flag);
        } else if (const auto* integer = value.GetIf<std::int32_t>()) {
            Put(*integer);
        } else if (const auto* single = value.GetIf<float>()) {
            Put(*single);
        } else if (const auto* precise = value.GetIf<double>()) {
            Put(*precise);
        } else if (const auto* time = value.GetIf<NrbfDateTime>()) {
            Put((static_cast<std::uint64_t>(time->ticks) & kTicksMask) | kUtcKind);
        } else if (value.IsNull()) {
            Put(Record::ObjectNull);
        } else if (value.GetIf<std::string_view>()) {
            PutRecord(++m_LastId, value);
        } else if (const auto* object = value.GetIf<NrbfObject>(); object && object->kind == NrbfClassKind::ValueType) {
            // The number is used up although it is negated: after 4 comes -5, then 6.
            PutObject(-++m_LastId, *object); // a negative id says that nothing refers to it
        } else {
            m_Waiting.push_back({++m_LastId, &value});
            Put(Record::MemberReference, m_LastId);
        }
    }

    std::string m_Stream;
    std::int32_t m_LastId = kLibraryId;
    std::deque<Waiting> m_Waiting;
    // The keys are views of the names, not copies.
    std::unordered_map<std::string_view, std::int32_t> m_DescribedBy; ///< class name to its first object
};

} // namespace

std::string WriteNrbf(const NrbfValue& root, std::string_view libraryName) {
    return Writer().Write(root, libraryName);
}

} // namespace ff
