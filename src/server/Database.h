#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <filesystem>

namespace tobrik::server {

/// The server's SQLite file. Statements are literals, and values reach them only as bound parameters.
class Database final {
public:
    /// Opens the file or creates it. Throws, without having written to it, if it is damaged or not one of ours.
    explicit Database(const std::filesystem::path& file);

    SQLite::Database& connection() { return mConnection; }

    /// A statement to step through.
    template <typename... Values>
    SQLite::Statement select(const char* sql, const Values&... values) {
        SQLite::Statement statement(mConnection, sql);
        if constexpr (sizeof...(values) > 0) {
            SQLite::bind(statement, values...);
        }
        return statement;
    }

    /// The first column of the first row; 0 when there is no row.
    template <typename... Values>
    std::int64_t number(const char* sql, const Values&... values) {
        SQLite::Statement statement = select(sql, values...);
        return statement.executeStep() ? statement.getColumn(0).getInt64() : 0;
    }

    /// Runs a statement and tells whether it changed a row.
    template <typename... Values>
    bool change(const char* sql, const Values&... values) {
        return select(sql, values...).exec() > 0;
    }

private:
    bool isBlank();
    void checkUsable();
    void createTables();

    SQLite::Database mConnection;
};

} // namespace tobrik::server
