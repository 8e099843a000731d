/*
 * Turns save records into NRBF bytes and back by way of a tree of NrbfValue. ToNrbf and FromNrbf
 * pick a branch by type at compile time and work down through list items and members, so the two
 * must agree on the shape of each type. WriteNrbf and ReadNrbf deal with the bytes. A tree of the
 * wrong shape raises a DataError, to which ReadMember adds the member's name on the way up.
 */
#include "core/save/SaveFormat.h"

#include "platform/data/DataError.h"
#include "platform/data/nrbf/Nrbf.h"

#include <fmt/format.h>

namespace ff {
namespace {

// The library name is part of the class name of lists of the game's own types, which reading
// compares, so changing it makes saves with such lists unreadable.
constexpr std::string_view kLibrary = "FoilAndFame";
constexpr std::string_view kRootClass = "CGameData";
constexpr std::string_view kEnumValue = "value__";
constexpr std::string_view kListItems = "_items";
constexpr std::string_view kListSize = "_size";
constexpr std::string_view kListVersion = "_version";

// A .NET tick is 100 nanoseconds, counted from the start of year 1.
constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr std::int64_t kTicksBefore1970 = 621'355'968'000'000'000;
/// Far more records than any list of the game holds. An absent one takes no room in a file, but does in memory.
constexpr std::size_t kMostRecordsInList = 10'000;

// Compound types bring their name in SavedType, while numbers and enums need a specialization
// here. Reading compares the names of enums and compounds with those in the file.
template <class T>
constexpr std::string_view kTypeName = SavedType<T>::kName;
template <>
constexpr std::string_view kTypeName<bool> = "System.Boolean";
template <>
constexpr std::string_view kTypeName<int> = "System.Int32";
template <>
constexpr std::string_view kTypeName<float> = "System.Single";
template <>
constexpr std::string_view kTypeName<ENumberNotation> = "ENumberNotation";
template <>
constexpr std::string_view kTypeName<EItemType> = "EItemType";
template <>
constexpr std::string_view kTypeName<EUpgradeType> = "EUpgradeType";
template <>
constexpr std::string_view kTypeName<EToDoType> = "EToDoType";

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<List<T>> = true;

template <class Item>
std::string_view ListClassName() {
    // Kept in a static, built once per item type, because callers get only a view of it. The name
    // for a list of int ends in [[System.Int32, mscorlib]], for a list of EItemType in
    // [[EItemType, FoilAndFame]].
    static const std::string name = fmt::format("System.Collections.Generic.List`1[[{}, {}]]", kTypeName<Item>,
                                                std::is_arithmetic_v<Item> ? "mscorlib" : kLibrary);
    return name;
}

// ---- Writing

template <class T>
NrbfValue ToNrbf(const T& value);

template <class Item>
NrbfObject ListToNrbf(const List<Item>& list) {
    NrbfObject object{ListClassName<Item>(), NrbfClassKind::SystemClass, {}};
    if constexpr (std::is_arithmetic_v<Item>) {
        object.members.push_back({kListItems, std::vector<Item>(list)});
    } else {
        NrbfObjectArray array{kTypeName<Item>, {}};
        for (const Item& item : list)
            array.items.push_back(ToNrbf(item));
        object.members.push_back({kListItems, std::move(array)});
    }
    object.members.push_back({kListSize, list.Count()});
    object.members.push_back({kListVersion, 0});
    return object;
}

template <class T>
NrbfValue ToNrbf(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Only a view of the text, so the value must outlive the tree.
        return std::string_view(value);
    } else if constexpr (std::is_same_v<T, UtcTime>) {
        // One second after the start of 1970 is 1,000,000 microseconds, which adds 10,000,000
        // ticks to the offset.
        return NrbfDateTime{value.time_since_epoch().count() * kTicksPerMicrosecond + kTicksBefore1970};
    } else if constexpr (std::is_enum_v<T>) {
        return NrbfObject{kTypeName<T>, NrbfClassKind::ValueType, {{kEnumValue, static_cast<int>(value)}}};
    } else if constexpr (kIsList<T>) {
        return ListToNrbf(value);
    } else {
        NrbfObject object{
            kTypeName<T>, std::is_same_v<T, BigNumberValue> ? NrbfClassKind::ValueType : NrbfClassKind::Class, {}};
        SavedType<T>::Visit(value, [&](std::string_view name, const auto& member) {
            object.members.push_back({name, ToNrbf(member)});
        });
        return object;
    }
}

NrbfValue SavedValueToNrbf(const SavedValue& value) {
    return std::visit([](const auto& held) { return ToNrbf(held); }, value);
}

// ---- Reading

template <class T>
void FromNrbf(const NrbfValue& source, T& value);

template <class T>
const T& Expect(const NrbfValue& source) {
    // No conversion takes place: an int where a float is expected is refused.
    if (const T* held = source.GetIf<T>())
        return *held;
    throw DataError("has the wrong type");
}

const NrbfObject& ExpectObject(const NrbfValue& source, std::string_view className) {
    const NrbfObject& object = Expect<NrbfObject>(source);
    if (object.className != className)
        throw DataError(fmt::format("is not a {}", className));
    return object;
}

const NrbfValue& ExpectMember(const NrbfObject& object, std::string_view name) {
    if (const NrbfValue* member = object.Find(name))
        return *member;
    throw DataError(fmt::format("has no {}", name));
}

template <class T>
void ReadMember(const NrbfObject& object, std::string_view name, T& value) {
    const NrbfValue& member = ExpectMember(object, name);
    try {
        FromNrbf(member, value);
    } catch (const DataError& error) {
        // Each level puts its name in front, which is why the messages start with a verb:
        // "m_FamePoint has the wrong type".
        throw DataError(fmt::format("{} {}", name, error.what()));
    }
}

/// A list's array may be longer than the list.
template <class Item>
std::size_t ExpectSize(const NrbfObject& list, const std::vector<Item>& items) {
    // A negative size turns into a huge unsigned one, and so fails the test below.
    const auto size = static_cast<std::size_t>(Expect<int>(ExpectMember(list, kListSize)));
    if (size > items.size())
        throw DataError("is longer than its array");
    return size;
}

template <class Item>
void ListFromNrbf(const NrbfValue& source, List<Item>& list) {
    list.clear();
    if (source.IsNull())
        return;
    const NrbfObject& object = ExpectObject(source, ListClassName<Item>());
    if constexpr (std::is_arithmetic_v<Item>) {
        list = Expect<std::vector<Item>>(ExpectMember(object, kListItems));
        // Cuts off the spare room: an array of 4 with a size of 3 leaves 3 items.
        list.resize(ExpectSize(object, list));
    } else {
        const std::vector<NrbfValue>& items = Expect<NrbfObjectArray>(ExpectMember(object, kListItems)).items;
        // Tested before the resize, which makes a full item even for an absent entry.
        if (items.size() > kMostRecordsInList)
            throw DataError("is too long");
        list.resize(ExpectSize(object, items));
        // An absent entry keeps the default item that the resize created.
        for (std::size_t index = 0; index < list.size(); ++index)
            if (!items[index].IsNull())
                FromNrbf(items[index], list[index]);
    }
}

template <class T>
void FromNrbf(const NrbfValue& source, T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        value = Expect<T>(source);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = source.IsNull() ? std::string_view() : Expect<std::string_view>(source);
    } else if constexpr (std::is_same_v<T, UtcTime>) {
        // The division drops what is smaller than a microsecond: 15 ticks after the start of 1970
        // become 1 microsecond.
        value = UtcTime(
            std::chrono::microseconds((Expect<NrbfDateTime>(source).ticks - kTicksBefore1970) / kTicksPerMicrosecond));
    } else if constexpr (std::is_enum_v<T>) {
        // Any int is accepted here, even one that the enum does not name.
        value = static_cast<T>(Expect<int>(ExpectMember(ExpectObject(source, kTypeName<T>), kEnumValue)));
    } else if constexpr (kIsList<T>) {
        ListFromNrbf(source, value);
    } else {
        const NrbfObject& object = ExpectObject(source, kTypeName<T>);
        // Members are found by name, so their order in the file doesn't matter and extra ones are
        // ignored.
        SavedType<T>::Visit(value, [&](std::string_view name, auto& member) { ReadMember(object, name, member); });
    }
}

} // namespace

std::string EncodeSave(const SaveRecord& record) {
    NrbfObject root{kRootClass, NrbfClassKind::Class, {}};
    for (int index = 0; const SavedMember& member : SavedMembers())
        root.members.push_back({member.name, SavedValueToNrbf(record[index++])});
    return WriteNrbf(std::move(root), kLibrary);
}

SaveRecord DecodeSave(std::string_view stream) {
    const NrbfValue tree = ReadNrbf(stream);
    const NrbfObject& root = ExpectObject(tree, kRootClass);
    SaveRecord record = MakeEmptySaveRecord();
    for (int index = 0; const SavedMember& member : SavedMembers()) {
        SavedValue& value = record[index++];
        // A newer member that a save lacks keeps its value from the empty record. If present, it
        // must still have the right type.
        if (!member.isNewer || root.Find(member.name))
            std::visit([&](auto& held) { ReadMember(root, member.name, held); }, value);
    }
    return record;
}

std::string EncodeSavedValue(const SavedValue& value) {
    return WriteNrbf(SavedValueToNrbf(value), kLibrary);
}

void DecodeSavedValue(std::string_view stream, SavedValue& value) {
    // The alternative that `value` holds on entry picks the type. After a DataError it may be
    // partly filled.
    std::visit([&](auto& held) { FromNrbf(ReadNrbf(stream), held); }, value);
}

} // namespace ff
