#pragma once

#include <any>

// A value that one page leaves for another.
namespace Karvello::SharedValues {

inline std::any PageParameter;

} // namespace Karvello::SharedValues
