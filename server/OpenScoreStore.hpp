#pragma once

#include <memory>
#include <string>

#include "IScoreStore.hpp"

// Picks the back end from a connection string: "postgresql://..." or "postgres://...", or libpq's
// "key=value" form (it contains "dbname=" or "host="), is PostgreSQL; "sqlite:<path>" or any other
// text is the path of a SQLite file. Throws TStoreError when the database cannot be opened.
std::unique_ptr<IScoreStore> OpenScoreStore(const std::string& connection);
bool IsPostgresConnection(const std::string& connection);
