#pragma once

#include "Favorite.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <optional>
#include <vector>

// The rows of the table Favorite of "Favorites.db". Blocking; SQLite's errors reach the caller.
// Transactions are the caller's.
namespace Karvello::FavoriteRows {

// Every row, in table order, as new records.
std::vector<FavoritePtr> ReadAll(SQLite::Database& favConn);
// The family names of every row in SQLite's lower case, the form that a record's match compares.
QSet<QString> ReadLowerFamilyNames(SQLite::Database& favConn);
// For each of those, the stored family names of its rows in table order.
QHash<QString, QStringList> ReadFamilyNamesByLower(SQLite::Database& favConn);
// SQLite's lower case of a text (ASCII letters only), as a record's match applies it.
QString LowerFamilyName(const QString& familyName);
// Whether the names of ReadLowerFamilyNames hold a favourite of this family name.
bool Contains(const QSet<QString>& lowerFamilyNames, const QString& familyName);
void DeleteAll(SQLite::Database& favConn);

// Statements prepared once on a connection and used for many rows.
class Writer {
public:
    explicit Writer(SQLite::Database& favConn);

    // Whether a row has exactly this family name.
    bool Exists(const QString& familyName);
    // A plain insert: a row of the same family name is a SQLite::Exception (a constraint).
    void Insert(const QString& displayName, const QString& familyName, const QByteArray& logo);
    void InsertOrReplace(const QString& displayName, const QString& familyName, const QByteArray& logo);
    // The display name and logo of the row whose family name is exactly storedFamilyName.
    void Update(const QString& storedFamilyName, const QString& displayName, const QByteArray& logo);
    void Delete(const QString& storedFamilyName);

private:
    SQLite::Database& m_con;
    std::optional<SQLite::Statement> m_exists;
    std::optional<SQLite::Statement> m_insert;
    std::optional<SQLite::Statement> m_insertOrReplace;
    std::optional<SQLite::Statement> m_update;
    std::optional<SQLite::Statement> m_delete;
};

} // namespace Karvello::FavoriteRows
