#pragma once

#include "DynamicComparer.h"
#include "DynamicEqualityComparer.h"

#include <utility>

// Comparers made on demand; each call gives a new one.
namespace OrvHelper::ComparersHelper {

template <typename T> Comparers::DynamicComparer<T> GetComparer(Comparers::Ordering<T> CompareMethod)
{
    return Comparers::DynamicComparer<T>(std::move(CompareMethod));
}

template <typename T> Comparers::DynamicEqualityComparer<T> GetEqualityComparer(Comparers::Equality<T> CompareMethod)
{
    return Comparers::DynamicEqualityComparer<T>(std::move(CompareMethod));
}

} // namespace OrvHelper::ComparersHelper
