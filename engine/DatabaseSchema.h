#pragma once

#include <SQLiteCpp/Database.h>

#include <initializer_list>
#include <vector>

// The tables of the two databases: one table per record type, named after it, one column per stored
// property in the record's order. Every indexed column has its own non-unique index named
// "<table>_<column>"; the primary key is indexed a second time that way.
namespace Karvello::dbHelper {

struct ColumnSchema {
    const char* name;
    const char* type; // "text", "integer" or "blob"
    bool primaryKey = false;
    bool indexed = false;
};

struct TableSchema {
    const char* name;
    std::vector<ColumnSchema> columns;
};

// "Cache.db": DisplayName, FamilyName (the key), FullName, IsLegacyApp, Logo, IsFavorite.
const TableSchema& AppInfoCachedTable();
// "Favorites.db": DisplayName, FamilyName (the key), Logo.
const TableSchema& FavoriteTable();

// Creates each table that is missing, with its columns, key and indexes; adds the columns an existing
// one lacks and keeps its rows. Returns the number of tables given.
int CreateTables(SQLite::Database& conn, std::initializer_list<const TableSchema*> types);
// AppInfoCached in conn and, when FavoritesConn is given, Favorite in it; the number of tables (1 or 2).
int CreateAllTables(SQLite::Database& conn, SQLite::Database* FavoritesConn);

} // namespace Karvello::dbHelper
