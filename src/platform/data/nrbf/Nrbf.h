// The binary object format of [MS-NRBF], as far as a save needs it: classes, texts, five kinds of
// primitive, and arrays of one dimension. A stream is read into, and written from, a tree of plain
// values, so that no stream can make the game create an object of its choosing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ff {

struct NrbfValue;
struct NrbfMember;

/// A moment in UTC, in steps of 100 ns from the start of the year 1.
struct NrbfDateTime {
    std::int64_t ticks = 0;
};

enum class NrbfClassKind {
    Class,       ///< of the stream's own library
    ValueType,   ///< likewise, but written inside its owner; reads back as Class
    SystemClass, ///< of the format's system library, such as its generic list
};

/// Objects of one class must have the same members, with the same types, in the same order.
struct NrbfObject {
    std::string_view className;
    NrbfClassKind kind = NrbfClassKind::Class;
    std::vector<NrbfMember> members;

    const NrbfValue* Find(std::string_view name) const;
};

struct NrbfObjectArray {
    std::string_view itemClassName;
    std::vector<NrbfValue> items;
};

/// Stands for an object further on in the stream. None is left in a tree that has been read.
struct NrbfReference {
    std::int32_t id = 0;
};

/// The tree does not own its names and texts: they point into the stream or into what is written.
struct NrbfValue
    : std::variant<std::monostate, bool, std::int32_t, float, double, NrbfDateTime, std::string_view, std::vector<bool>,
                   std::vector<std::int32_t>, std::vector<float>, NrbfObject, NrbfObjectArray, NrbfReference> {
    using variant::variant;

    bool IsNull() const { return std::holds_alternative<std::monostate>(*this); }
    template <class T>
    const T* GetIf() const {
        return std::get_if<T>(this);
    }
};

struct NrbfMember {
    std::string_view name;
    NrbfValue value;
};

inline const NrbfValue* NrbfObject::Find(std::string_view name) const {
    for (const NrbfMember& member : members)
        if (member.name == name)
            return &member.value;
    return nullptr;
}

std::string WriteNrbf(const NrbfValue& root, std::string_view libraryName);

/// Throws a DataError for a stream that is damaged, nests too deeply or shares an object between
/// two owners. Time and memory are linear in the stream's size, whatever lengths it claims.
NrbfValue ReadNrbf(std::string_view stream);

} // namespace ff
