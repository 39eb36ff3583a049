#pragma once

#include <QString>

#include <exception>
#include <optional>

// Texts of a caught error for the error report.
namespace Karvello::Helper {

// The error's type and message: for platform::Error also its kind and path ("platform::Error
// (NotFound): message" and "Path: ..." on the next line), for any other std::exception its type and
// what(). C++ keeps no call trace with an error, so none is given. Empty for no error.
QString ErrorFullText(const std::exception_ptr& error);

// The message alone (a platform::Error's with its path); none for no error and for one that is no
// std::exception.
std::optional<QString> ErrorMessage(const std::exception_ptr& error);

} // namespace Karvello::Helper
