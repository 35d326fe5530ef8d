#pragma once

// The server's SQLite file, reached through prepared statements alone: SQL text is always a constant of
// ours and every value from a request is bound as a parameter. One connection serves every request; callers
// hold Lock() around each use, so statements and transactions of two requests never interleave.
//
// The file is created readable by its owner alone, and every commit reaches the disk before it returns
// (synchronous=FULL), so a reply sent after a commit is never lost to a crash.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Velmo::Server {

class Statement;

class Database {
public:
    static Engine::Result<std::unique_ptr<Database>> Open(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

    // Runs constant SQL of ours that takes no parameters (schema, pragmas).
    Engine::Status Execute(const char* sql);
    Engine::Result<Statement> Prepare(std::string_view sql);

    // The message of the last failure on this connection, for the log.
    std::string LastError() const;

private:
    explicit Database(sqlite3* connection) : connection_(connection) {}

    sqlite3* connection_;
    std::mutex mutex_;
};

// One prepared statement. Parameters are numbered from 1 and columns from 0, as SQLite does.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement();

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, std::span<const unsigned char> bytes);

    // True when a row is ready to read, false when the statement is done.
    Engine::Result<bool> Step();
    // Steps a statement that returns no rows.
    Engine::Status Run();
    // How many rows the last completed statement changed.
    int Changes() const;

    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    Statement(sqlite3* connection, sqlite3_stmt* statement)
        : connection_(connection), statement_(statement) {}
    Engine::Status BindFailure(int code);

    sqlite3* connection_;
    sqlite3_stmt* statement_;
    // The first failed Bind, reported by the next Step so that binding can be chained.
    int bindError_ = 0;
};

// An IMMEDIATE transaction: it takes the write lock at once, so a read inside it cannot be overtaken by
// another writer before the write that depends on it. Rolled back unless committed.
class Transaction {
public:
    static Engine::Result<Transaction> Begin(Database& database);
    Transaction(Transaction&& other) noexcept : database_(other.database_) { other.database_ = nullptr; }
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();

    Engine::Status Commit();

private:
    explicit Transaction(Database& database) : database_(&database) {}

    Database* database_;
};

}  // namespace Velmo::Server
