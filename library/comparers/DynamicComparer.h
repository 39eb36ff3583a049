#pragma once

#include "DefaultComparison.h"

#include <utility>

namespace OrvHelper::Comparers {

// An ordering over a function given by its owner; without one, the default ordering of T.
// It is also a callable, so it serves wherever an Ordering<T> is taken.
template <typename T> class DynamicComparer {
public:
    Ordering<T> CompareMethod;

    DynamicComparer() = default;
    explicit DynamicComparer(Ordering<T> compareMethod) : CompareMethod(std::move(compareMethod)) {}

    int Compare(const T& x, const T& y) const { return CompareMethod ? CompareMethod(x, y) : defaultCompare(x, y); }
    int operator()(const T& x, const T& y) const { return Compare(x, y); }

    static int DynamicCompare(const T& x, const T& y, Ordering<T> compareMethod)
    {
        return DynamicComparer(std::move(compareMethod)).Compare(x, y);
    }
};

} // namespace OrvHelper::Comparers
