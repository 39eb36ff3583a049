#pragma once

#include "engine/AppInfoCached.h"

#include <QSet>
#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <memory>
#include <optional>
#include <vector>

// The rows of the table AppInfoCached of "Cache.db". Blocking; SQLite's errors reach the caller.
// Transactions are the caller's.
namespace Karvello::CacheRows {

// Every row, in table order, as new records.
std::vector<std::shared_ptr<AppInfoCached>> ReadAll(SQLite::Database& con);
// The full names of every row.
QSet<QString> ReadFullNames(SQLite::Database& con);
// Deletes every row.
void DeleteAll(SQLite::Database& con);

// Statements prepared once on a connection and used for many rows.
class Writer {
public:
    explicit Writer(SQLite::Database& con);

    // A plain insert: a row of the same family name is a SQLite::Exception (a constraint).
    void Insert(const AppInfoCached& row);
    // Takes the place of a row of the same family name.
    void InsertOrReplace(const AppInfoCached& row);
    // Every stored column of the row whose family name is row's, compared exactly; isFavorite, when
    // given, is written in place of the record's own flag. False when there is no such row.
    bool Update(const AppInfoCached& row, std::optional<bool> isFavorite = std::nullopt);
    // The row of this family name, compared exactly; false when there is none.
    bool Delete(const QString& familyName);

private:
    SQLite::Database& m_con;
    std::optional<SQLite::Statement> m_insert;
    std::optional<SQLite::Statement> m_insertOrReplace;
    std::optional<SQLite::Statement> m_update;
    std::optional<SQLite::Statement> m_delete;
};

} // namespace Karvello::CacheRows
