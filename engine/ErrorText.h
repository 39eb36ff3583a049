#pragma once

#include <QString>

#include <exception>
#include <optional>

// The texts of a caught error: the one a person reads and the technical one of the error report.
namespace Karvello::Helper {

// What a person reads of the error, in the interface's language: what happened and what to do. A
// platform::Error's reason; a description or favourites file that the JSON library could not read as a
// damaged file; a lack of memory as such; anything else as an unexpected error. Never a library's or
// the system's own message, nor a path. None for no error. Every place that shows an error to a person
// asks this.
std::optional<QString> ErrorMessage(const std::exception_ptr& error);

// The key of the person's text for a database's failure, by its SQLite result code: a damaged file, a
// full drive, a read-only one, a file in use, and so on.
QString DatabaseReason(int code);

// ErrorMessage, then the path a platform::Error concerns on a paragraph of its own, so that the person
// can find the item: for a message that stands alone, not for a title. Empty for no error.
QString ErrorNotice(const std::exception_ptr& error);

// The error's type and message, for the error report's details: for platform::Error also its kind and
// path ("platform::Error (NotFound): message" and "Path: ..." on the next line), for any other
// std::exception its type and what(). C++ keeps no call trace with an error, so none is given. Empty
// for no error.
QString ErrorFullText(const std::exception_ptr& error);

} // namespace Karvello::Helper
