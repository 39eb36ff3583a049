#pragma once

#include <QByteArray>
#include <QString>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <optional>

// Qt's values in and out of bound parameters and columns: a null string or array is SQL NULL.
namespace Karvello::SqlValues {

// The statement kept in `statement`, prepared on first use: a writer of many rows prepares each of its
// statements once.
inline SQLite::Statement& prepared(SQLite::Database& con, std::optional<SQLite::Statement>& statement, const char* sql)
{
    if (!statement)
        statement.emplace(con, sql);
    return *statement;
}

inline void bindText(SQLite::Statement& statement, int index, const QString& value)
{
    if (value.isNull())
        statement.bind(index);
    else
        statement.bind(index, value.toStdString());
}

inline void bindBlob(SQLite::Statement& statement, int index, const QByteArray& value)
{
    if (value.isNull())
        statement.bind(index);
    else
        statement.bind(index, value.constData(), int(value.size()));
}

inline void bindFlag(SQLite::Statement& statement, int index, std::optional<bool> value)
{
    if (value)
        statement.bind(index, *value ? 1 : 0);
    else
        statement.bind(index);
}

// A NULL column is a null string; an empty text an empty, not null, one.
inline QString text(const SQLite::Column& column)
{
    if (column.isNull())
        return {};
    const QString value = QString::fromUtf8(column.getText(), column.getBytes());
    return value.isNull() ? QString(QLatin1String("")) : value;
}

inline QByteArray blob(const SQLite::Column& column)
{
    if (column.isNull())
        return {};
    const auto* data = static_cast<const char*>(column.getBlob());
    return data ? QByteArray(data, column.getBytes()) : QByteArray("");
}

inline std::optional<bool> flag(const SQLite::Column& column)
{
    if (column.isNull())
        return std::nullopt;
    return column.getInt64() != 0;
}

// Makes a prepared statement ready for its next use when the scope ends, also after an error; every
// parameter is bound again for each use.
struct ResetOnExit {
    SQLite::Statement& statement;
    ~ResetOnExit() { statement.tryReset(); }
};

// Runs a prepared statement once; the number of rows changed.
inline int runOnce(SQLite::Statement& statement)
{
    const ResetOnExit ready{statement};
    return statement.exec();
}

} // namespace Karvello::SqlValues
