#include "platform/store/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "platform/folders.h"

namespace orbwright::platform {
namespace {

namespace fs = std::filesystem;

class SqliteError : public std::runtime_error {
public:
    SqliteError(int errorCode, const char* message) : runtime_error(message), code(errorCode) {}

    // A plain error is a database with other tables than ours.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

private:
    int code;
};

class Statement {
public:
    Statement(sqlite3* of, const char* sql) : database(of) {
        Check(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void Bind(int place, int value) { sqlite3_bind_int(handle, place, value); }
    void Bind(int place, float value) { sqlite3_bind_double(handle, place, value); }
    void Bind(int place, const std::string& value) {
        sqlite3_bind_text(handle, place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    // Says whether there is a row; after the last the statement is ready to run again.
    bool Step() {
        const int code = sqlite3_step(handle);
        if (code == SQLITE_ROW) return true;
        Check(sqlite3_reset(handle));
        return false;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return text != nullptr ? std::string(text, sqlite3_column_bytes(handle, column)) : "";
    }

    StoredValue Value(int column) const {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(handle, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle, column));
            default: return Text(column);
        }
    }

private:
    void Check(int code) const {
        if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errmsg(database));
    }

    sqlite3* database;
    sqlite3_stmt* handle = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
    if (const int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr); code != SQLITE_OK)
        throw SqliteError(code, sqlite3_errmsg(database));
}

}  // namespace

// Locks the folder itself, which needs no right to write and ends with the process however that ends.
class SqliteStore::FolderLock {
public:
    explicit FolderLock(const std::string& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        close(descriptor);
        const std::string message = "Another copy of Orbwright is already using the saved data in " + folder + ".";
        throw SqliteError(SQLITE_BUSY, message.c_str());
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor >= 0) close(descriptor);
    }

    bool HasFolder() const { return descriptor >= 0; }

private:
    int descriptor;
};

SqliteStore::SqliteStore(const std::string& folder)
    : file(fs::absolute(folder).lexically_normal() / "save.db"), database(nullptr, sqlite3_close) {
    ClaimFolder();
    Load();
}

SqliteStore::~SqliteStore() = default;

// A disk that is full or read-only at the first start has no folder to lock until it takes writes again.
void SqliteStore::ClaimFolder() {
    if (lock && lock->HasFolder()) return;
    const fs::path folder = fs::path(file).parent_path();
    std::error_code reportedByTheWrite;
    fs::create_directories(folder, reportedByTheWrite);
    lock = std::make_unique<FolderLock>(folder);
}

void SqliteStore::OpenForWriting(const std::string& path) {
    database.reset();
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database.reset(opened);
    if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errstr(code));

    // Exclusive locking keeps the log's index in memory, so reading needs no room on the disk.
    Execute(database.get(),
            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

StoredValues SqliteStore::ReadAll() {
    if (Statement check(database.get(), "PRAGMA quick_check(1)"); check.Step() && check.Text(0) != "ok") {
        throw SqliteError(SQLITE_CORRUPT, check.Text(0).c_str());
    }
    StoredValues values;
    for (Statement rows(database.get(), "SELECT key, value FROM store"); rows.Step();)
        values[rows.Text(0)] = rows.Value(1);
    return values;
}

// Turning the log on rewrites the header, so damage is looked for before anything may write, and a damaged file is
// moved aside as it was. A file that cannot be opened only to read is left to the opening that follows.
void SqliteStore::CheckBeforeWriting() const {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> reader(opened, sqlite3_close);
    if (code != SQLITE_OK) return;
    try {
        if (Statement check(reader.get(), "PRAGMA quick_check(1)"); check.Step() && check.Text(0) != "ok")
            throw SqliteError(SQLITE_CORRUPT, check.Text(0).c_str());
    } catch (const SqliteError& error) {
        if (error.IsDamage()) throw;
    }
}

StoredValues SqliteStore::Load() {
    try {
        CheckBeforeWriting();
        OpenForWriting(file);
        saved = ReadAll();
        if (sqlite3_db_readonly(database.get(), "main") == 1) SaveAfresh();
        return saved;
    } catch (const SqliteError& error) {
        LogError("The saved data in {} cannot be used: {}", file, error.what());
        if (error.IsDamage()) {
            MoveAside();
            if (damagedInPlace) LogWarning("The damaged file cannot be moved aside; nothing is saved until it can.");
            return saved = {};
        }
        database.reset();
    }
    std::error_code missing;
    if (fs::file_size(file, missing) == 0 || missing == std::errc::no_such_file_or_directory ||
        missing == std::errc::not_a_directory)
        return saved = {};
    try {
        return saved = ReadCopy();
    } catch (const std::runtime_error& error) {
        // Starting from nothing would later overwrite a save that may be sound.
        throw std::runtime_error(fmt::format("The saved data in {} cannot be read: {}", file, error.what()));
    }
}

// The latest frames may be in the log, which SQLite can only read where it may write.
StoredValues SqliteStore::ReadCopy() {
    const TemporaryFolder folder;
    const std::string copy = folder.Path() + "/save.db";
    for (const char* suffix : {"", "-wal"}) {
        if (!fs::exists(file + suffix)) continue;
        fs::copy_file(file + suffix, copy + suffix);
        fs::permissions(copy + suffix, fs::perms::owner_write, fs::perm_options::add);
    }
    OpenForWriting(copy);
    StoredValues values = ReadAll();
    database.reset();
    return values;
}

void SqliteStore::MoveAside() {
    if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file, number);
    std::error_code error;
    fs::rename(file, aside, error);
    damagedInPlace = error && error != std::errc::no_such_file_or_directory;
    if (error) return;
    fs::rename(file + "-wal", aside + "-wal", error);
    LogWarning("The damaged file is now {}.", aside);
}

// A file of a newer format opens only to read, in a folder that takes writes: its values move to a fresh file, and the
// file itself is kept beside it as it was. A folder that takes no writes is left to the retries of Write.
void SqliteStore::SaveAfresh() {
    if (access(fs::path(file).parent_path().c_str(), W_OK) != 0) return;
    LogWarning("The saved data in {} can be read but not written; it is saved afresh.", file);
    MoveAside();
    if (damagedInPlace) return;
    failing = true;
    Write({});
}

bool SqliteStore::Write(const StoreChanges& changes) {
    // After a failure the file may be a new one, which needs everything.
    StoreChanges everything = failing ? changes : StoreChanges();
    if (failing) everything.insert(saved.begin(), saved.end());
    try {
        ClaimFolder();
        if (damagedInPlace) MoveAside();
        if (damagedInPlace) throw SqliteError(SQLITE_READONLY, "a damaged file is in the way");
        if (!database) OpenForWriting(file);
        Execute(database.get(), "BEGIN IMMEDIATE");
        Statement set(database.get(), "INSERT OR REPLACE INTO store VALUES (?, ?)");
        Statement remove(database.get(), "DELETE FROM store WHERE key = ?");
        for (const auto& [key, value] : failing ? everything : changes) {
            Statement& statement = value ? set : remove;
            statement.Bind(1, key);
            if (value) std::visit([&set](const auto& held) { set.Bind(2, held); }, *value);
            statement.Step();
        }
        Execute(database.get(), "COMMIT");
        ApplyChanges(changes, saved);
        if (std::exchange(failing, false)) LogInfo("Saving works again.");
        return true;
    } catch (const SqliteError& error) {
        if (!std::exchange(failing, true))
            LogError("Cannot save to {}: {}. The game goes on and keeps trying.", file, error.what());
        if (error.IsDamage()) MoveAside();
        // Closing rolls back; the next try starts from a fresh connection.
        database.reset();
        return false;
    }
}

}  // namespace orbwright::platform
