/*
 * Picks the score store back end from one connection string; the PostgreSQL test runs first, so a
 * string that also matches it never reaches the SQLite branches.
 */
#include "OpenScoreStore.hpp"

#include "TPostgresScoreStore.hpp"
#include "TSqliteScoreStore.hpp"

bool IsPostgresConnection(const std::string& connection) {
    return connection.rfind("postgresql://", 0) == 0 || connection.rfind("postgres://", 0) == 0 ||
           connection.find("dbname=") != std::string::npos || connection.find("host=") != std::string::npos;
}

std::unique_ptr<IScoreStore> OpenScoreStore(const std::string& connection) {
    if (IsPostgresConnection(connection))
        return std::make_unique<TPostgresScoreStore>(connection);
    // The seven-character "sqlite:" prefix is cut off, and what remains is the file path.
    if (connection.rfind("sqlite:", 0) == 0)
        return std::make_unique<TSqliteScoreStore>(connection.substr(7));
    return std::make_unique<TSqliteScoreStore>(connection);
}
