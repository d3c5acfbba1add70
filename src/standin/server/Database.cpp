/*
 * Keeps JSON texts in one SQLite table with owner and name as its key. All SQL, savepoints
 * included, goes through run, which turns a failed prepare or step into a DataError. A Transaction
 * opens a savepoint when it is made, and its destructor rolls back to it unless commit has
 * released it.
 */
#include "standin/server/Database.h"

#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/runtime/Log.h"

#include <sqlite3.h>

namespace lumbrook::standin {

namespace {

// Call it straight after the failure, as another SQLite call on the connection can replace the
// message.
[[noreturn]] void fail(sqlite3* connection) {
    throw DataError(fmt::format("The server's database failed: {}", sqlite3_errmsg(connection)));
}

} // namespace

Database::Transaction::Transaction(Database& database) : _database(database) {
    // A savepoint, unlike BEGIN, can be opened inside another. The shared name works because
    // SQLite picks the innermost match, so transactions must end in reverse order, as scopes do.
    _database.run("SAVEPOINT work");
}

Database::Transaction::~Transaction() {
    if (!_isOpen)
        return;
    // An exception leaving a destructor would end the program, so it is logged instead.
    try {
        _database.run("ROLLBACK TO work");
        // ROLLBACK TO undoes the changes but leaves the savepoint open; this closes it.
        _database.run("RELEASE work");
    } catch (const DataError& error) {
        // After a full disk, SQLite has already rolled everything back.
        logWarning("{}", error.what());
    }
}

void Database::Transaction::commit() {
    _database.run("RELEASE work");
    // Reached only if the release succeeded; otherwise the destructor still rolls back.
    _isOpen = false;
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    // SQLite gives its journal the permissions of this file.
    if (!std::filesystem::exists(file))
        replaceFile(file, "");

    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a connection even when opening fails, and it must be closed, so it
    // is owned before the result is checked.
    _connection.reset(connection);
    if (result != SQLITE_OK)
        fail(connection);

    // Set before WAL is first used, this lets SQLite do without a shared-memory file, and it keeps
    // other processes out.
    run("PRAGMA locking_mode = EXCLUSIVE");
    run("PRAGMA journal_mode = WAL");
    // In WAL mode a power cut may lose the latest commits at this level but does not corrupt the
    // database.
    run("PRAGMA synchronous = NORMAL");
    run("CREATE TABLE IF NOT EXISTS records (owner TEXT, name TEXT, json TEXT NOT NULL, PRIMARY KEY (owner, name))");
}

Value Database::read(std::string_view owner, std::string_view name) {
    const auto rows = run("SELECT json FROM records WHERE owner = ? AND name = ?", {owner, name});
    return rows.empty() ? Value() : json::parse(rows[0][0]);
}

Value Database::readAll(std::string_view owner) {
    Value records = Value::object();
    for (const Row& row : run("SELECT name, json FROM records WHERE owner = ?", {owner}))
        records.set(row[0], json::parse(row[1]));
    return records;
}

void Database::write(std::string_view owner, std::string_view name, const Value& record) {
    run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {owner, name, json::write(record)});
}

void Database::removeAll(std::string_view owner) {
    run("DELETE FROM records WHERE owner = ?", {owner});
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        fail(_connection.get());
    // Finalizes the statement on every way out, including when fail throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int position = 0;
    // SQLite numbers parameters from 1. SQLITE_STATIC means it does not copy the text, which must
    // live until the last step; a temporary in the caller's argument list does, as it lasts until
    // run returns.
    for (const std::string_view text : parameters)
        sqlite3_bind_text(statement, ++position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    }
    if (result != SQLITE_DONE)
        fail(_connection.get());
    return rows;
}

} // namespace lumbrook::standin
