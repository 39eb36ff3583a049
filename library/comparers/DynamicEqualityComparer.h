#pragma once

#include "DefaultComparison.h"

#include <cstddef>
#include <utility>

namespace OrvHelper::Comparers {

// An equality over a function given by its owner; without one, x's own equality with y, which
// needs x to be present (an absent x is an InvalidArgument error). The hash never consults the
// function: it is the value's own, and agrees with the fallback only.
template <typename T> class DynamicEqualityComparer {
public:
    Equality<T> CompareMethod;

    DynamicEqualityComparer() = default;
    explicit DynamicEqualityComparer(Equality<T> compareMethod) : CompareMethod(std::move(compareMethod)) {}

    bool Equals(const T& x, const T& y) const
    {
        if (CompareMethod)
            return CompareMethod(x, y);
        if (isAbsent(x))
            throw platform::Error(platform::ErrorKind::InvalidArgument,
                                  QStringLiteral("The first value to compare for equality is absent"));
        return defaultEquals(x, y);
    }
    bool operator()(const T& x, const T& y) const { return Equals(x, y); }

    std::size_t GetHashCode(const T& obj) const { return defaultHash(obj); }
};

} // namespace OrvHelper::Comparers
