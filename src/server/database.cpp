#include "server/database.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmo::Server {

using Engine::Fail;
using Engine::Result;
using Engine::Status;

namespace {

// SQLite gives its journal the database file's permissions, so making the file private first keeps
// everything it writes private too.
Status CreatePrivateFile(const std::filesystem::path& file) {
    // The mode given here applies only when the file is created, so the fchmod below is what
    // restricts a file that already exists.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) return Fail("cannot open " + file.string() + ": " + std::strerror(errno));
    const bool restricted = ::fchmod(descriptor, 0600) == 0;
    // Saved at once, because close may overwrite errno before the message is built.
    const int error = errno;
    ::close(descriptor);
    if (!restricted) return Fail("cannot restrict " + file.string() + ": " + std::strerror(error));
    return Status::Success();
}

}  // namespace

// CreatePrivateFile must come first: the open flags do not include SQLITE_OPEN_CREATE, so SQLite
// would fail on a file that is not there.
Result<std::unique_ptr<Database>> Database::Open(const std::filesystem::path& file) {
    if (Status created = CreatePrivateFile(file); !created) return Fail(created.Error());
    sqlite3* connection = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails; it holds the message and
        // must still be closed. It is null when memory ran out, and closing null does nothing.
        std::string message = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
        sqlite3_close(connection);
        return Fail("cannot open the database " + file.string() + ": " + message);
    }
    std::unique_ptr<Database> database(new Database(connection));
    // Another server process on the same folder waits for the lock instead of failing at once.
    sqlite3_busy_timeout(connection, 5000);
    for (const char* pragma : {"PRAGMA synchronous = FULL", "PRAGMA foreign_keys = ON",
                               "PRAGMA journal_mode = DELETE", "PRAGMA secure_delete = ON"}) {
        if (Status status = database->Execute(pragma); !status) return Fail(status.Error());
    }
    return database;
}

// sqlite3_close refuses while a statement is not finalized and leaves the connection open, so
// every Statement must be destroyed first.
Database::~Database() { sqlite3_close(connection_); }

Status Database::Execute(const char* sql) {
    if (sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Fail("database: " + LastError());
    }
    return Status::Success();
}

// The length is passed along, so the text needs no terminating zero. Only the first statement in
// it is compiled, as the tail pointer is null.
Result<Statement> Database::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        return Fail("database: " + LastError());
    }
    return Statement(connection_, statement);
}

std::string Database::LastError() const { return sqlite3_errmsg(connection_); }

Statement::Statement(Statement&& other) noexcept
    : connection_(other.connection_), statement_(other.statement_), bindError_(other.bindError_) {
    // Leaves the moved-from object with null, which sqlite3_finalize ignores, so the statement is
    // finalized once.
    other.statement_ = nullptr;
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int index, std::int64_t value) {
    const int code = sqlite3_bind_int64(statement_, index, value);
    // Keeps the first failure only; later binds still run but cannot replace its code.
    if (bindError_ == 0 && code != SQLITE_OK) bindError_ = code;
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    const int code =
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (bindError_ == 0 && code != SQLITE_OK) bindError_ = code;
    return *this;
}

Statement& Statement::BindBlob(int index, std::span<const unsigned char> bytes) {
    const int code = sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    if (bindError_ == 0 && code != SQLITE_OK) bindError_ = code;
    return *this;
}

Status Statement::BindFailure(int code) { return Fail(std::string("database: ") + sqlite3_errstr(code)); }

Result<bool> Statement::Step() {
    // Checked before stepping, because SQLite treats an unbound parameter as NULL and would run
    // the statement with it.
    if (bindError_ != 0) return Fail(BindFailure(bindError_).Error());
    switch (sqlite3_step(statement_)) {
        case SQLITE_ROW:
            return true;
        case SQLITE_DONE:
            return false;
        default:
            return Fail(std::string("database: ") + sqlite3_errmsg(connection_));
    }
}

// Steps once and drops the answer whether a row was ready, so only failure is reported.
Status Statement::Run() {
    Result<bool> stepped = Step();
    if (!stepped) return Fail(stepped.Error());
    return Status::Success();
}

// The count belongs to the connection, not to this statement, so read it before another statement
// changes rows.
int Statement::Changes() const { return sqlite3_changes(connection_); }

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Statement::Text(int column) const {
    // The text is fetched before its byte count, since the fetch may convert the value and change
    // its length. A NULL column reads as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

Result<Transaction> Transaction::Begin(Database& database) {
    if (Status begun = database.Execute("BEGIN IMMEDIATE"); !begun) return Fail(begun.Error());
    return Transaction(database);
}

Transaction::~Transaction() {
    // The pointer is null after a commit or a move, so only the object still holding an open
    // transaction rolls back. A destructor has no way to return the result, so it is dropped.
    if (database_ != nullptr) (void)database_->Execute("ROLLBACK");
}

Status Transaction::Commit() {
    Status committed = database_->Execute("COMMIT");
    // A failed COMMIT leaves the transaction open; the destructor then rolls it back.
    if (committed) database_ = nullptr;
    return committed;
}

}  // namespace Velmo::Server
