// A vector with `int` counts and checked indexing: a bad index is a fault, never undefined behaviour.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace ff {

[[noreturn]] void RaiseIndexFault(std::int64_t index, std::size_t count);

template <class T>
concept ListIndex = std::is_integral_v<T> || std::is_enum_v<T>;

template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List() = default;
    // Implicit, so a plain vector can be given where a `List` is expected; a temporary is moved
    // in, not copied.
    List(Base items) : Base(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }
    // The cast makes a negative index a huge number, so one comparison rejects both ends: -1
    // becomes 2^64 - 1.
    bool HasIndex(ListIndex auto index) const { return static_cast<std::uint64_t>(index) < this->size(); }

    decltype(auto) operator[](ListIndex auto index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](ListIndex auto index) const { return Base::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    // On an empty list the index is -1, which `Checked` turns into a fault.
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

    /// The position of the first equal entry, or -1.
    template <class U>
    int IndexOf(const U& value) const {
        const auto found = std::find(this->begin(), this->end(), value);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    template <class U>
    bool Contains(const U& value) const {
        return IndexOf(value) >= 0;
    }
    // Later entries move down by one, so a loop that removes as it goes must look at the same
    // index again.
    void RemoveAt(int index) { this->erase(this->begin() + static_cast<std::ptrdiff_t>(Checked(index))); }

private:
    std::size_t Checked(ListIndex auto index) const {
        if (!HasIndex(index)) [[unlikely]]
            RaiseIndexFault(static_cast<std::int64_t>(index), this->size());
        return static_cast<std::size_t>(index);
    }
};

} // namespace ff
