#pragma once

#include "platform/data/Value.h"

#include <filesystem>

struct sqlite3;

namespace lumbrook::standin {

/// The server's store: named JSON records, each belonging to an owner. Every failure throws DataError.
class Database {
public:
    /// Undoes what was written since it was made, unless it is committed. Transactions nest.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void commit();

    private:
        Database& _database;
        bool _isOpen = true;
    };

    /// Creates the file, for its owner alone, when it is missing.
    explicit Database(const std::filesystem::path& file);

    /// Absent when there is no such record.
    Value read(std::string_view owner, std::string_view name);
    /// An object of all the owner's records.
    Value readAll(std::string_view owner);
    void write(std::string_view owner, std::string_view name, const Value& record);
    void removeAll(std::string_view owner);

private:
    using Row = std::vector<std::string>;

    std::vector<Row> run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace lumbrook::standin
