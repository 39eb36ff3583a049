#pragma once

#include "platform/Error.h"

#include <QHash>

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// The orderings and equalities that apply when a caller gives no comparer.
//
// Absent values are null shared pointers and empty optionals: an absent value orders before every
// present one, and two absent values are equal. A shared pointer compares by what it points to: by
// the pointee's operator< and operator== where the pointee type has them (records are equal by the
// fields their type chooses), otherwise it has no order, and equality falls back to identity.
// Plain values compare by their own operator< and operator==; strings so compare ordinally.
// Comparing two present values of a type without operator< is an InvalidArgument error at run time,
// so that an operation which never needs to compare (a list with one group) still works.
namespace OrvHelper::Comparers {

// A three-way comparison: negative when x comes before y, 0 when equal, positive when after.
template <typename T> using Ordering = std::function<int(const T& x, const T& y)>;
template <typename T> using Equality = std::function<bool(const T& x, const T& y)>;

namespace detail {
template <typename T> struct Nullable : std::false_type {};
template <typename U> struct Nullable<std::shared_ptr<U>> : std::true_type {
    using Value = std::remove_cv_t<U>;
};
template <typename U> struct Nullable<std::optional<U>> : std::true_type {
    using Value = U;
};

template <typename T>
concept Ordered = requires(const T& a, const T& b) {
    { a < b } -> std::convertible_to<bool>;
};
template <typename T>
concept Equatable = requires(const T& a, const T& b) {
    { a == b } -> std::convertible_to<bool>;
};
template <typename T>
concept QtHashable = requires(const T& a) {
    { qHash(a) } -> std::convertible_to<std::size_t>;
};
template <typename T>
concept StdHashable = requires(const T& a) {
    { std::hash<T>{}(a) } -> std::convertible_to<std::size_t>;
};

inline int compareAbsent(bool xPresent, bool yPresent)
{
    return int(xPresent) - int(yPresent);
}
} // namespace detail

// True when T can be absent (a null shared pointer, an empty optional).
template <typename T> inline constexpr bool IsNullable = detail::Nullable<T>::value;

template <typename T> bool isAbsent(const T& value)
{
    if constexpr (IsNullable<T>)
        return !value;
    else
        return false;
}

template <typename T> int defaultCompare(const T& x, const T& y)
{
    if constexpr (IsNullable<T>) {
        if (!x || !y)
            return detail::compareAbsent(bool(x), bool(y));
        return defaultCompare<typename detail::Nullable<T>::Value>(*x, *y);
    } else if constexpr (detail::Ordered<T>) {
        if (x < y)
            return -1;
        if (y < x)
            return 1;
        return 0;
    } else {
        throw platform::Error(platform::ErrorKind::InvalidArgument,
                              QStringLiteral("The values have no natural order; a comparer is needed"));
    }
}

template <typename T> bool defaultEquals(const T& x, const T& y)
{
    if constexpr (IsNullable<T>) {
        if (!x || !y)
            return !x && !y;
        using Value = typename detail::Nullable<T>::Value;
        if constexpr (std::is_same_v<T, std::optional<Value>> || detail::Equatable<Value>)
            return defaultEquals<Value>(*x, *y);
        else
            return x == y; // a shared pointer to a type without equality: the same object
    } else {
        static_assert(detail::Equatable<T>, "the type needs operator== or an equality comparer");
        return x == y;
    }
}

// A hash that agrees with defaultEquals; absent values hash to 0.
template <typename T> std::size_t defaultHash(const T& value)
{
    if constexpr (IsNullable<T>) {
        if (!value)
            return 0;
        using Value = typename detail::Nullable<T>::Value;
        if constexpr (std::is_same_v<T, std::optional<Value>> || detail::Equatable<Value>)
            return defaultHash<Value>(*value);
        else
            return std::hash<T>{}(value);
    } else if constexpr (detail::QtHashable<T>) {
        return qHash(value);
    } else {
        static_assert(detail::StdHashable<T>, "the type needs qHash or std::hash");
        return std::hash<T>{}(value);
    }
}

} // namespace OrvHelper::Comparers
