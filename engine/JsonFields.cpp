/*
 * Converts between the engine's values and JSON, keeping null apart from empty in both directions.
 * The typed readers go through readText, which finds the value with property and settles missing,
 * null and wrong kind; readBase64 and readDate then decode its text. Unparsable content and
 * unfitting values leave as Unreadable, without the file's name.
 */
#include "JsonFields.h"

namespace Karvello::JsonFields {

Json text(const QString& value)
{
    return value.isNull() ? Json(nullptr) : Json(value.toStdString());
}

Json base64(const QByteArray& bytes)
{
    return bytes.isNull() ? Json(nullptr) : Json(bytes.toBase64().toStdString());
}

Json date(const std::optional<DateTimeUtc>& value)
{
    return value ? Json(value->toIsoString().toStdString()) : Json(nullptr);
}

QByteArray dump(const Json& json)
{
    // With the default handler dump would throw on invalid UTF-8, and one bad string would stop
    // the whole file from being written.
    return QByteArray::fromStdString(json.dump(2, ' ', false, Json::error_handler_t::replace));
}

Json parse(const QByteArray& content)
{
    QByteArrayView body(content);
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    try {
        return Json::parse(body.begin(), body.end());
    } catch (const Json::exception& error) {
        throw Unreadable{QString::fromUtf8(error.what())};
    }
}

const Json* property(const Json& object, const char* name)
{
    if (const auto exact = object.find(name); exact != object.end())
        return &*exact;
    // Reached only without an exact match. Where several keys differ only in case, the first in
    // the file's order wins, as ordered_json keeps that order.
    const QString wanted = QString::fromLatin1(name);
    for (const auto& [key, value] : object.items()) {
        if (QString::fromStdString(key).compare(wanted, Qt::CaseInsensitive) == 0)
            return &value;
    }
    return nullptr;
}

std::optional<QString> readText(const Json& object, const char* name)
{
    const Json* value = property(object, name);
    if (!value)
        return std::nullopt;
    if (value->is_null())
        return QString();
    if (!value->is_string())
        throw Unreadable{QStringLiteral("%1 is not a text").arg(QLatin1String(name))};
    QString read = QString::fromStdString(value->get<std::string>());
    // A null string stands for JSON null, so an empty text must come back as empty but not null.
    return read.isNull() ? QString(QLatin1String("")) : read;
}

std::optional<QByteArray> readBase64(const Json& object, const char* name)
{
    const std::optional<QString> encoded = readText(object, name);
    if (!encoded || encoded->isNull())
        return std::nullopt;
    // Without the abort flag Qt skips characters outside the alphabet and would return bytes from
    // a damaged text.
    auto decoded = QByteArray::fromBase64Encoding(encoded->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw Unreadable{QStringLiteral("%1 is not Base64").arg(QLatin1String(name))};
    // Keeps "" a non-null array, because base64 would write a null one back as null.
    return decoded.decoded.isNull() ? QByteArray("") : std::move(decoded.decoded);
}

std::optional<DateTimeUtc> readDate(const Json& object, const char* name)
{
    const std::optional<QString> text = readText(object, name);
    if (!text || text->isNull())
        return std::nullopt;
    const std::optional<DateTimeUtc> read = DateTimeUtc::fromIsoString(*text);
    if (!read)
        throw Unreadable{QStringLiteral("%1 is not a date: ").arg(QLatin1String(name)) + *text};
    return read;
}

} // namespace Karvello::JsonFields
