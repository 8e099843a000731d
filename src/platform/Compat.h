// What every build of the game may use of C++20, whichever standard library it has: the coroutine types, and the
// range algorithms for a library that lacks them. Every file sees this header first.
#pragma once

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
namespace ff::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace ff::coro
#else
#include <experimental/coroutine>
namespace ff::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace ff::coro
#endif

namespace ff {

/// Reads a number such as "1.5" from the start of the text, as `std::from_chars` in its fixed format does.
inline std::from_chars_result FromFixedChars(const char* first, const char* last, float& value) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
    const char* const start = first != last && *first == '-' ? first + 1 : first;
    const char* end = start;
    while (end != last && *end >= '0' && *end <= '9')
        ++end;
    const char* const digitsEnd = end;
    if (end != last && *end == '.')
        for (++end; end != last && *end >= '0' && *end <= '9';)
            ++end;
    if (digitsEnd == start && end - start < 2)
        return {first, std::errc::invalid_argument};
    value = std::stof(std::string(first, end));
    return {end, std::errc()};
#else
    return std::from_chars(first, last, value, std::chars_format::fixed);
#endif
}

/// Holds a range that it is given as a temporary, and refers to any other.
template <class Range>
class ReverseView {
public:
    explicit ReverseView(Range&& range) : m_Range(std::forward<Range>(range)) {}
    auto begin() { return std::make_reverse_iterator(std::end(m_Range)); }
    auto end() { return std::make_reverse_iterator(std::begin(m_Range)); }

private:
    Range m_Range;
};

/// The range from its end, as `std::views::reverse` has it.
template <class Range>
auto Reversed(Range&& range) {
    return ReverseView<Range>(std::forward<Range>(range));
}

/// `std::from_chars` in its general format, for integers and floating-point numbers alike.
template <class Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
    if constexpr (std::is_floating_point_v<Number>) {
        if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
            return {first, std::errc::invalid_argument};
        const std::string text(first, last);
        char* end = nullptr;
        errno = 0;
        const double read = std::strtod(text.c_str(), &end);
        if (end == text.c_str())
            return {first, std::errc::invalid_argument};
        if (errno == ERANGE)
            return {first + (end - text.c_str()), std::errc::result_out_of_range};
        value = static_cast<Number>(read);
        return {first + (end - text.c_str()), std::errc()};
    } else
#endif
        return std::from_chars(first, last, value);
}

} // namespace ff

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
// The classic algorithms, taking a whole range, a comparison and a projection as the range algorithms do. They go
// where the library keeps its own ranges, which is inside a namespace of its version.
_LIBCPP_BEGIN_NAMESPACE_STD
namespace ranges {

namespace compat {
template <class Comparison, class Projection>
auto Compared(Comparison& comparison, Projection& projection) {
    return [&](const auto& a, const auto& b) {
        return std::invoke(comparison, std::invoke(projection, a), std::invoke(projection, b));
    };
}
template <class Predicate, class Projection>
auto Projected(Predicate& predicate, Projection& projection) {
    return [&](auto&& item) { return std::invoke(predicate, std::invoke(projection, item)); };
}
template <class Value>
auto EqualTo(const Value& value) {
    return [&value](const auto& item) { return item == value; };
}
} // namespace compat

// Most shims hand the classic algorithm of their name the whole range and their function of one item, or comparison
// of two, seen through the projection.
#define FF_SHIM_OF_ONE_ITEM(name)                                                                                      \
    template <class Range, class Function, class Projection = std::identity>                                           \
    decltype(auto) name(Range&& range, Function function, Projection projection = {}) {                                \
        return std::name(std::begin(range), std::end(range), compat::Projected(function, projection));                 \
    }
#define FF_SHIM_OF_TWO_ITEMS(name)                                                                                     \
    template <class Range, class Comparison = std::less<>, class Projection = std::identity>                           \
    decltype(auto) name(Range&& range, Comparison comparison = {}, Projection projection = {}) {                       \
        return std::name(std::begin(range), std::end(range), compat::Compared(comparison, projection));                \
    }

FF_SHIM_OF_ONE_ITEM(all_of)
FF_SHIM_OF_ONE_ITEM(any_of)
FF_SHIM_OF_ONE_ITEM(none_of)
FF_SHIM_OF_ONE_ITEM(find_if)
FF_SHIM_OF_ONE_ITEM(count_if)
FF_SHIM_OF_ONE_ITEM(for_each)
FF_SHIM_OF_ONE_ITEM(stable_partition)
FF_SHIM_OF_TWO_ITEMS(sort)
FF_SHIM_OF_TWO_ITEMS(stable_sort)
FF_SHIM_OF_TWO_ITEMS(is_sorted)
FF_SHIM_OF_TWO_ITEMS(min_element)
FF_SHIM_OF_TWO_ITEMS(max_element)
#undef FF_SHIM_OF_ONE_ITEM
#undef FF_SHIM_OF_TWO_ITEMS

template <class Range, class Value, class Projection = std::identity>
auto find(Range&& range, const Value& value, Projection projection = {}) {
    return find_if(range, compat::EqualTo(value), projection);
}
template <class Range, class Value, class Projection = std::identity>
auto count(Range&& range, const Value& value, Projection projection = {}) {
    return count_if(range, compat::EqualTo(value), projection);
}
template <class Range, class Value>
void fill(Range&& range, const Value& value) {
    std::fill(std::begin(range), std::end(range), value);
}
template <class Range, class Generator>
void generate(Range&& range, Generator generator) {
    std::generate(std::begin(range), std::end(range), std::move(generator));
}
template <class Range>
void reverse(Range&& range) {
    std::reverse(std::begin(range), std::end(range));
}
template <class Range, class Predicate, class Value, class Projection = std::identity>
void replace_if(Range&& range, Predicate predicate, const Value& value, Projection projection = {}) {
    std::replace_if(std::begin(range), std::end(range), compat::Projected(predicate, projection), value);
}
template <class Range, class Output, class Function, class Projection = std::identity>
void transform(Range&& range, Output output, Function function, Projection projection = {}) {
    std::transform(std::begin(range), std::end(range), output, compat::Projected(function, projection));
}
template <class Range, class Value, class Comparison = std::less<>, class Projection = std::identity>
auto upper_bound(Range&& range, const Value& value, Comparison comparison = {}, Projection projection = {}) {
    return std::upper_bound(std::begin(range), std::end(range), value, [&](const Value& a, const auto& b) {
        return std::invoke(comparison, a, std::invoke(projection, b));
    });
}
template <class Range, class Value, class Comparison = std::less<>, class Projection = std::identity>
auto lower_bound(Range&& range, const Value& value, Comparison comparison = {}, Projection projection = {}) {
    return std::lower_bound(std::begin(range), std::end(range), value, [&](const auto& a, const Value& b) {
        return std::invoke(comparison, std::invoke(projection, a), b);
    });
}
template <class Range, class Comparison = std::less<>, class Projection = std::identity>
auto max(Range&& range, Comparison comparison = {}, Projection projection = {}) {
    return *std::max_element(std::begin(range), std::end(range), compat::Compared(comparison, projection));
}
template <class Range, class Comparison = std::less<>, class Projection = std::identity>
auto min(Range&& range, Comparison comparison = {}, Projection projection = {}) {
    return *std::min_element(std::begin(range), std::end(range), compat::Compared(comparison, projection));
}

} // namespace ranges
_LIBCPP_END_NAMESPACE_STD
#endif
