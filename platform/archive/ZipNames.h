#pragma once

// Entry names as the format stores them.

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace platform::zip {

// With the UTF-8 flag: UTF-8. Without it: UTF-8 when the bytes are valid UTF-8 (tools that write
// UTF-8 without setting the flag), else code page 437, the format's original character set.
QString decodeName(const char* bytes, std::size_t size, bool utf8Flag);

// UTF-8; *needsFlag tells whether the name is more than plain ASCII.
QByteArray encodeName(const QString& name, bool* needsFlag);

} // namespace platform::zip
