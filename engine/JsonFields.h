#pragma once

#include "DateTimeUtc.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// The JSON files the engine writes and reads (descriptions, favourites, sets): property order kept,
// absent values written as null, and read by property name, an exact match first and then one ignoring
// case, as the files' first writers read them.
namespace Karvello::JsonFields {

using Json = nlohmann::ordered_json;

// What a reader throws for a value of the wrong kind; its caller names the file.
struct Unreadable {
    QString why;
};

Json text(const QString& value);
// Base64, null for a null array.
Json base64(const QByteArray& bytes);
// ISO 8601 with "Z", null for none.
Json date(const std::optional<DateTimeUtc>& value);
// Indented by two, invalid UTF-8 replaced.
QByteArray dump(const Json& json);

// The content parsed, a UTF-8 byte-order mark passed over; throws Unreadable.
Json parse(const QByteArray& content);
const Json* property(const Json& object, const char* name);
// None when the property is missing; a null string for null; throws Unreadable for anything but a text.
std::optional<QString> readText(const Json& object, const char* name);
template <typename Set> void readTextInto(const Json& object, const char* name, Set set)
{
    if (std::optional<QString> value = readText(object, name))
        set(std::move(*value));
}
// The decoded bytes (an empty array for ""); none when missing or null; throws Unreadable for a text
// that is not Base64.
std::optional<QByteArray> readBase64(const Json& object, const char* name);
// None when missing or null; throws Unreadable for a text that is not a date.
std::optional<DateTimeUtc> readDate(const Json& object, const char* name);

} // namespace Karvello::JsonFields
