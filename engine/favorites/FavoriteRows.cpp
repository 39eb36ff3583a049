/*
 * Reads, tests and writes the favourites' rows with SQL on a connection that the caller owns. The
 * read functions prepare a statement per call and walk it to the end, while Writer keeps its
 * statements for reuse over many rows. Two kinds of match exist side by side: the sets and lists
 * keyed by lower case ignore the case of ASCII letters, whereas Writer compares the stored family
 * name exactly. Callers of Update and Delete must therefore pass the name as stored, which
 * ReadFamilyNamesByLower can supply.
 */
#include "FavoriteRows.h"

#include "engine/cache/SqlValues.h"

namespace Karvello::FavoriteRows {

std::vector<FavoritePtr> ReadAll(SQLite::Database& favConn)
{
    std::vector<FavoritePtr> rows;
    SQLite::Statement query(favConn, "select DisplayName, FamilyName, Logo from Favorite order by rowid");
    while (query.executeStep()) {
        auto row = std::make_shared<Favorite>();
        row->setDisplayName(SqlValues::text(query.getColumn(0)));
        row->setFamilyName(SqlValues::text(query.getColumn(1)));
        row->setLogo(SqlValues::blob(query.getColumn(2)));
        rows.push_back(std::move(row));
    }
    return rows;
}

QSet<QString> ReadLowerFamilyNames(SQLite::Database& favConn)
{
    QSet<QString> names;
    SQLite::Statement query(favConn, "select lower(FamilyName) from Favorite");
    while (query.executeStep())
        names.insert(SqlValues::text(query.getColumn(0)));
    return names;
}

// Names that differ only in ASCII case share one key: "App_1" followed by "APP_1" gives "app_1"
// with both, in that order. The index operator creates the empty list when a key is first met.
QHash<QString, QStringList> ReadFamilyNamesByLower(SQLite::Database& favConn)
{
    QHash<QString, QStringList> names;
    SQLite::Statement query(favConn, "select lower(FamilyName), FamilyName from Favorite order by rowid");
    while (query.executeStep())
        names[SqlValues::text(query.getColumn(0))].append(SqlValues::text(query.getColumn(1)));
    return names;
}

// Only A to Z are moved, by 32 code units, so "ÄB" becomes "Äb". QString::toLower would change the
// "Ä" too, and the result would no longer equal a key made by SQLite's lower().
QString LowerFamilyName(const QString& familyName)
{
    QString lower = familyName;
    for (QChar& c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lower;
}

bool Contains(const QSet<QString>& lowerFamilyNames, const QString& familyName)
{
    return lowerFamilyNames.contains(LowerFamilyName(familyName));
}

void DeleteAll(SQLite::Database& favConn)
{
    favConn.exec("delete from Favorite");
}

// Prepares nothing yet. The connection is held by reference and must outlive the writer, whose
// statements belong to it.
Writer::Writer(SQLite::Database& favConn) : m_con(favConn) {}

bool Writer::Exists(const QString& familyName)
{
    SQLite::Statement& query = SqlValues::prepared(m_con, m_exists, "select 1 from Favorite where FamilyName = ?1");
    // The statement is reused, and SQLite refuses new bindings while it still stands on a row.
    // Declared before the binding and the step, the guard ends after both, also when one of them
    // throws.
    const SqlValues::ResetOnExit ready{query};
    SqlValues::bindText(query, 1, familyName);
    return query.executeStep();
}

void Writer::Insert(const QString& displayName, const QString& familyName, const QByteArray& logo)
{
    SQLite::Statement& statement = SqlValues::prepared(
        m_con, m_insert, "insert into Favorite (DisplayName, FamilyName, Logo) values (?1, ?2, ?3)");
    SqlValues::bindText(statement, 1, displayName);
    SqlValues::bindText(statement, 2, familyName);
    SqlValues::bindBlob(statement, 3, logo);
    SqlValues::runOnce(statement);
}

// On a conflict SQLite deletes the old row and inserts a new one with a new rowid, so a replaced
// favourite moves in the order that ReadAll returns. Update keeps its place.
void Writer::InsertOrReplace(const QString& displayName, const QString& familyName, const QByteArray& logo)
{
    SQLite::Statement& statement =
        SqlValues::prepared(m_con, m_insertOrReplace,
                            "insert or replace into Favorite (DisplayName, FamilyName, Logo) values (?1, ?2, ?3)");
    SqlValues::bindText(statement, 1, displayName);
    SqlValues::bindText(statement, 2, familyName);
    SqlValues::bindBlob(statement, 3, logo);
    SqlValues::runOnce(statement);
}

void Writer::Update(const QString& storedFamilyName, const QString& displayName, const QByteArray& logo)
{
    // The parameters are numbered, so the bindings follow the numbers and not their order in the
    // text: ?3 is the logo although it stands before ?2. A name that matches no row changes
    // nothing and raises no error.
    SQLite::Statement& statement =
        SqlValues::prepared(m_con, m_update, "update Favorite set DisplayName = ?1, Logo = ?3 where FamilyName = ?2");
    SqlValues::bindText(statement, 1, displayName);
    SqlValues::bindText(statement, 2, storedFamilyName);
    SqlValues::bindBlob(statement, 3, logo);
    SqlValues::runOnce(statement);
}

void Writer::Delete(const QString& storedFamilyName)
{
    SQLite::Statement& statement = SqlValues::prepared(m_con, m_delete, "delete from Favorite where FamilyName = ?1");
    SqlValues::bindText(statement, 1, storedFamilyName);
    SqlValues::runOnce(statement);
}

} // namespace Karvello::FavoriteRows
