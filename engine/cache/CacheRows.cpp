#include "CacheRows.h"

#include "SqlValues.h"

namespace Karvello::CacheRows {

namespace {

constexpr const char* selectAll =
    "select DisplayName, FamilyName, FullName, IsLegacyApp, Logo, IsFavorite from AppInfoCached order by rowid";
constexpr const char* insertRow = "insert into AppInfoCached (DisplayName, FamilyName, FullName, IsLegacyApp, Logo, "
                                  "IsFavorite) values (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* insertOrReplaceRow = "insert or replace into AppInfoCached (DisplayName, FamilyName, FullName, "
                                           "IsLegacyApp, Logo, IsFavorite) values (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* updateRow = "update AppInfoCached set DisplayName = ?1, FullName = ?3, IsLegacyApp = ?4, "
                                  "Logo = ?5, IsFavorite = ?6 where FamilyName = ?2";
constexpr const char* deleteRow = "delete from AppInfoCached where FamilyName = ?1";

void bindRow(SQLite::Statement& statement, const AppInfoCached& row, std::optional<bool> isFavorite)
{
    SqlValues::bindText(statement, 1, row.DisplayName());
    SqlValues::bindText(statement, 2, row.FamilyName());
    SqlValues::bindText(statement, 3, row.FullName());
    statement.bind(4, row.IsLegacyApp() ? 1 : 0);
    SqlValues::bindBlob(statement, 5, row.Logo());
    SqlValues::bindFlag(statement, 6, isFavorite);
}

} // namespace

std::vector<std::shared_ptr<AppInfoCached>> ReadAll(SQLite::Database& con)
{
    std::vector<std::shared_ptr<AppInfoCached>> rows;
    SQLite::Statement query(con, selectAll);
    while (query.executeStep()) {
        auto row = std::make_shared<AppInfoCached>();
        row->setDisplayName(SqlValues::text(query.getColumn(0)));
        row->setFamilyName(SqlValues::text(query.getColumn(1)));
        row->setFullName(SqlValues::text(query.getColumn(2)));
        row->setIsLegacyApp(query.getColumn(3).getInt64() != 0);
        row->setLogo(SqlValues::blob(query.getColumn(4)));
        row->setIsFavorite(SqlValues::flag(query.getColumn(5)));
        rows.push_back(std::move(row));
    }
    return rows;
}

QSet<QString> ReadFullNames(SQLite::Database& con)
{
    QSet<QString> names;
    SQLite::Statement query(con, "select FullName from AppInfoCached");
    while (query.executeStep())
        names.insert(SqlValues::text(query.getColumn(0)));
    return names;
}

void DeleteAll(SQLite::Database& con)
{
    con.exec("delete from AppInfoCached");
}

Writer::Writer(SQLite::Database& con) : m_con(con) {}

void Writer::Insert(const AppInfoCached& row)
{
    SQLite::Statement& statement = SqlValues::prepared(m_con, m_insert, insertRow);
    bindRow(statement, row, row.IsFavorite());
    SqlValues::runOnce(statement);
}

void Writer::InsertOrReplace(const AppInfoCached& row)
{
    SQLite::Statement& statement = SqlValues::prepared(m_con, m_insertOrReplace, insertOrReplaceRow);
    bindRow(statement, row, row.IsFavorite());
    SqlValues::runOnce(statement);
}

bool Writer::Update(const AppInfoCached& row, std::optional<bool> isFavorite)
{
    SQLite::Statement& statement = SqlValues::prepared(m_con, m_update, updateRow);
    bindRow(statement, row, isFavorite ? isFavorite : row.IsFavorite());
    return SqlValues::runOnce(statement) > 0;
}

bool Writer::Delete(const QString& familyName)
{
    SQLite::Statement& statement = SqlValues::prepared(m_con, m_delete, deleteRow);
    SqlValues::bindText(statement, 1, familyName);
    return SqlValues::runOnce(statement) > 0;
}

} // namespace Karvello::CacheRows
