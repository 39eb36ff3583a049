/*
 * Fills numbered placeholders by way of fmt, converting to UTF-8 and back, and turns fmt's errors
 * into platform::Error.
 */
#include "FormatText.h"

#include "platform/Error.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <string>

namespace OrvHelper {

QString formatText(const QString& format, const QStringList& values)
{
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    // The store keeps its own copy of a std::string, so the temporary may end here. Values go in
    // as strings, so a numeric specifier such as {0:d} is a format error.
    for (const QString& value : values)
        arguments.push_back(value.toStdString());
    const std::string pattern = format.toStdString();
    try {
        return QString::fromStdString(fmt::vformat(fmt::string_view(pattern), arguments));
    } catch (const fmt::format_error& error) {
        throw platform::Error(platform::ErrorKind::InvalidArgument,
                              QStringLiteral("The text cannot be formatted: %1").arg(QString::fromUtf8(error.what())));
    }
}

} // namespace OrvHelper
