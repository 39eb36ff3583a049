/*
 * Describes the tables of the two databases as data and builds them from it. The same pass serves
 * new and existing files: a missing table is created, a missing column added, a missing index
 * made, and rows already there are kept. CreateTables works on whichever connection it is given,
 * so the caller decides which table goes into which database.
 */
#include "DatabaseSchema.h"

#include <SQLiteCpp/Statement.h>

#include <set>
#include <string>

namespace Karvello::dbHelper {

namespace {

// Names are the schema's own constants, never text from outside, so they are written into the SQL.
std::string quoted(const char* name)
{
    return std::string("\"") + name + "\"";
}

std::set<std::string> existingColumns(SQLite::Database& conn, const TableSchema& table)
{
    std::set<std::string> names;
    SQLite::Statement query(conn, "select name from pragma_table_info(?)");
    query.bind(1, table.name);
    while (query.executeStep())
        names.insert(query.getColumn(0).getString());
    return names;
}

void createTable(SQLite::Database& conn, const TableSchema& table)
{
    // A key column becomes, for example, "FamilyName" text primary key not null.
    std::string columns;
    for (const ColumnSchema& column : table.columns) {
        if (!columns.empty())
            columns += ", ";
        columns += quoted(column.name) + " " + column.type;
        if (column.primaryKey)
            columns += " primary key not null";
    }
    conn.exec("create table if not exists " + quoted(table.name) + " (" + columns + ")");

    // An existing table is left alone by the statement above, so its columns are compared with the
    // schema and the absent ones added.
    const std::set<std::string> existing = existingColumns(conn, table);
    for (const ColumnSchema& column : table.columns) {
        // The key clause is left out, since SQLite cannot add a primary key column to an existing
        // table.
        if (!existing.contains(column.name))
            conn.exec("alter table " + quoted(table.name) + " add column " + quoted(column.name) + " " + column.type);
    }
    // Indexes come last because they may name a column that was only just added.
    for (const ColumnSchema& column : table.columns) {
        if (column.indexed)
            conn.exec("create index if not exists " + quoted((std::string(table.name) + "_" + column.name).c_str()) +
                      " on " + quoted(table.name) + " (" + quoted(column.name) + ")");
    }
}

} // namespace

const TableSchema& AppInfoCachedTable()
{
    static const TableSchema table{"AppInfoCached",
                                   {{"DisplayName", "text", false, true},
                                    {"FamilyName", "text", true, true},
                                    {"FullName", "text", false, true},
                                    {"IsLegacyApp", "integer"},
                                    {"Logo", "blob"},
                                    {"IsFavorite", "integer"}}};
    return table;
}

const TableSchema& FavoriteTable()
{
    static const TableSchema table{
        "Favorite", {{"DisplayName", "text", false, true}, {"FamilyName", "text", true, true}, {"Logo", "blob"}}};
    return table;
}

int CreateTables(SQLite::Database& conn, std::initializer_list<const TableSchema*> types)
{
    for (const TableSchema* table : types)
        createTable(conn, *table);
    // Counts the tables asked for, whether or not they existed before.
    return int(types.size());
}

int CreateAllTables(SQLite::Database& conn, SQLite::Database* FavoritesConn)
{
    int created = CreateTables(conn, {&AppInfoCachedTable()});
    // Without a favourites connection only the cache's table is made and the result is 1,
    // otherwise 2.
    if (FavoritesConn)
        created += CreateTables(*FavoritesConn, {&FavoriteTable()});
    return created;
}

} // namespace Karvello::dbHelper
