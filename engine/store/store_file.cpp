#include "engine/store/store_file.hpp"

#include "engine/store/store_recovery.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

namespace engine::store_file {
namespace fs = std::filesystem;

namespace {

// Bumped when the table changes shape; a file of another version is not read.
constexpr int kFormatVersion = 1;
constexpr const char* kTableSql =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
    "real_value REAL) WITHOUT ROWID";
constexpr const char* kUpsertSql =
    "INSERT INTO kv (key, kind, int_value, real_value) VALUES (?1, ?2, ?3, ?4) ON CONFLICT (key) DO UPDATE "
    "SET kind = excluded.kind, int_value = excluded.int_value, real_value = excluded.real_value";
constexpr const char* kDeleteSql = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

// A lock held by another process gives up quickly: the game then runs on without saving.
constexpr int kBusyTimeoutMs = 250;

Opened Fail(int rc, sqlite3* db) {
    const int primary = rc & 0xff;
    Opened o;
    o.verdict =
        primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Verdict::NotAStore : Verdict::Unusable;
    o.damaged = primary == SQLITE_CORRUPT;
    o.why = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (primary == SQLITE_BUSY) o.why += " (is another copy of the game running?)";
    return o;
}

Opened NotAStore(std::string why) {
    Opened o;
    o.verdict = Verdict::NotAStore;
    o.why = std::move(why);
    return o;
}

// SQLite takes a file shorter than its header, such as a store cut off after its first bytes, for
// an empty database and would write over it. Any non-empty file must start like a database.
bool LooksLikeSqlite(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size == 0) return true;  // absent or empty: nothing to lose, SQLite reports the rest
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    char head[sizeof kMagic] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(head, sizeof head);
    return in.gcount() == sizeof head && std::equal(head, head + sizeof head, kMagic);
}

// Runs `sql` and collects the first column of every row as text.
int Query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StmtPtr stmt(raw);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        rows.emplace_back(text != nullptr ? text : "");
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int CreateTable(sqlite3* db) {
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + kTableSql +
                            "; PRAGMA user_version = " + std::to_string(kFormatVersion) + "; COMMIT;";
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

}  // namespace

bool ReadRow(sqlite3_stmt* s, Store::Entries& entries) {
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) != SQLITE_INTEGER) return false;
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    const int intType = sqlite3_column_type(s, 2);
    const int realType = sqlite3_column_type(s, 3);
    switch (sqlite3_column_int64(s, 1)) {
        case kInt: {
            const sqlite3_int64 v = sqlite3_column_int64(s, 2);
            if (intType != SQLITE_INTEGER || realType != SQLITE_NULL || v < INT_MIN || v > INT_MAX)
                return false;
            entries[std::move(key)] = {static_cast<int>(v)};
            return true;
        }
        case kFloat: {
            // SQLite keeps NaN as NULL.
            if (intType != SQLITE_NULL || (realType != SQLITE_FLOAT && realType != SQLITE_NULL)) return false;
            const double v = realType == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                     : sqlite3_column_double(s, 3);
            if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return false;
            entries[std::move(key)] = {static_cast<float>(v)};
            return true;
        }
        default: return false;
    }
}

namespace {

StmtPtr Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return StmtPtr(stmt);
}

void FreeValues(std::vector<sqlite3_value*>& values) {
    for (sqlite3_value* v : values) sqlite3_value_free(v);
    values.clear();
}

// A row that is not a value of this store is moved out of the way so that every other value
// stays in use; what was done goes to the log.
std::string SetBadRowsAside(sqlite3* db, const std::string& path,
                            const std::vector<sqlite3_value*>& badKeys) {
    const std::string rows = std::to_string(badKeys.size()) + (badKeys.size() == 1 ? " row" : " rows");
    std::string why;
    const std::string aside = SetRowsAside(db, path, badKeys, why);
    if (aside.empty())
        return rows + " that are not an integer or a float could not be set aside (" + why +
               "); they stay in the file unread";
    return rows + " that are not an integer or a float moved to " + aside + "; every other value is kept";
}

// Checks the file's format and shape and loads its values, all without writing, so that a file
// which is not a store is set aside exactly as it was found. Then readies the file for writing.
Opened CheckAndLoad(DbPtr db, const std::string& path) {
    std::vector<std::string> version, schema, check;
    // The first read: this is where a file that is not a database shows.
    int rc = Query(db.get(), "PRAGMA user_version", version);
    if (rc == SQLITE_OK)
        rc = Query(db.get(), "SELECT type || ' ' || name || ': ' || sql FROM sqlite_master", schema);
    if (rc != SQLITE_OK) return Fail(rc, db.get());
    const bool fresh = schema.empty() && version.at(0) == "0";
    if (!fresh && version.at(0) != std::to_string(kFormatVersion)) {
        return NotAStore("its format version is " + version.at(0) + ", not " +
                         std::to_string(kFormatVersion));
    }
    if (!fresh && (schema.size() != 1 || schema[0] != std::string("table kv: ") + kTableSql)) {
        return NotAStore("it does not hold exactly the table kv of the expected shape");
    }
    rc = Query(db.get(), "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return Fail(rc, db.get());
    if (check.size() != 1 || check[0] != "ok") {
        Opened o = NotAStore("integrity check: " + (check.empty() ? std::string("no answer") : check[0]));
        o.damaged = true;
        return o;
    }

    Opened o;
    std::vector<sqlite3_value*> badKeys;
    if (!fresh) {
        Readable read;
        rc = ScanRows(db.get(), read, &badKeys);
        if (rc != SQLITE_OK) {
            FreeValues(badKeys);
            return Fail(rc, db.get());
        }
        o.entries = std::move(read.entries);
    }

    rc = sqlite3_exec(db.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr,
                      nullptr);
    if (rc == SQLITE_OK && fresh) rc = CreateTable(db.get());
    if (rc != SQLITE_OK) {
        FreeValues(badKeys);
        return Fail(rc, db.get());
    }
    o.upsert = Prepare(db.get(), kUpsertSql);
    o.remove = Prepare(db.get(), kDeleteSql);
    if (o.upsert == nullptr || o.remove == nullptr) {
        FreeValues(badKeys);
        return Fail(sqlite3_errcode(db.get()), db.get());
    }
    if (!badKeys.empty()) o.note = SetBadRowsAside(db.get(), path, badKeys);
    FreeValues(badKeys);
    o.verdict = Verdict::Ok;
    o.db = std::move(db);
    return o;
}

}  // namespace

Opened Open(const std::string& given) {
    const std::string path = given == kMemoryPath ? given : PlainFileName(given);
    // A link could put the player's data anywhere outside the data folder.
    std::error_code ec;
    if (path != kMemoryPath && fs::is_symlink(path, ec)) {
        Opened o;
        o.why = "the store file is a symbolic link, which the game does not follow";
        return o;
    }
    if (path != kMemoryPath && !LooksLikeSqlite(path)) return NotAStore("file is not a database");
    if (path != kMemoryPath) {
        if (std::string problem = SizeProblem(path); !problem.empty()) {
            Opened o = NotAStore("it is damaged: " + problem);
            o.damaged = true;
            return o;
        }
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(
        path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    DbPtr db(raw);  // a failed open still hands back a handle to close
    if (rc != SQLITE_OK) return Fail(rc, db.get());
    // SQLite quietly opens a file it may not write to read-only.
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        Opened o;
        o.why = "the file is read-only";
        return o;
    }
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // The lock, once taken by the first read, keeps a second run off the file until close; it also
    // lets WAL work without shared memory.
    const int lock = sqlite3_exec(db.get(), "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    if (lock != SQLITE_OK) return Fail(lock, db.get());
    return CheckAndLoad(std::move(db), path);
}

std::string PlainFileName(const std::string& path) {
    return path.rfind("file:", 0) == 0 ? "./" + path : path;
}

std::string FreeAsideName(const std::string& path, std::string& why) {
    std::error_code ec;
    auto exists = [&](const std::string& p) { return fs::exists(p, ec) || ec; };
    for (int n = 1;; ++n) {
        const std::string target = path + ".corrupt-" + std::to_string(n);
        bool taken = exists(target);
        for (const char* suffix : kSideSuffixes) taken = taken || exists(target + suffix);
        if (ec) {
            why = ec.message();
            return {};
        }
        if (!taken) return target;
    }
}

namespace {

// Flushes a file, or a directory's entries, to the disk.
bool Sync(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void RemoveWithJournals(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    for (const char* suffix : kSideSuffixes) fs::remove(path + suffix, ec);
}

// A complete store file at `path` holding `entries`, synced. Empty when it worked, else why not.
std::string Build(const std::string& path, const Store::Entries& entries) {
    RemoveWithJournals(path);  // what a run killed while building left
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(PlainFileName(path).c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    DbPtr db(raw);
    // A rollback journal, gone after the commit: the finished file stands on its own.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db.get(), "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL", nullptr,
                          nullptr, nullptr);
    if (rc == SQLITE_OK) rc = CreateTable(db.get());
    if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    StmtPtr upsert = rc == SQLITE_OK ? Prepare(db.get(), kUpsertSql) : nullptr;
    if (rc == SQLITE_OK && upsert == nullptr) rc = sqlite3_errcode(db.get());
    for (auto it = entries.begin(); rc == SQLITE_OK && it != entries.end(); ++it) {
        sqlite3_stmt* st = upsert.get();
        sqlite3_bind_text(st, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&it->second.value)) {
            sqlite3_bind_int(st, 2, kInt);
            sqlite3_bind_int(st, 3, *i);
            sqlite3_bind_null(st, 4);
        } else {
            sqlite3_bind_int(st, 2, kFloat);
            sqlite3_bind_null(st, 3);
            sqlite3_bind_double(st, 4, std::get<float>(it->second.value));
        }
        rc = sqlite3_step(st) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db.get());
        sqlite3_reset(st);
    }
    upsert.reset();
    if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
    std::string why = rc == SQLITE_OK ? "" : sqlite3_errmsg(db.get());
    if (db != nullptr && sqlite3_close(db.release()) != SQLITE_OK && why.empty()) why = "cannot close it";
    if (why.empty() && !Sync(path, O_RDONLY)) why = "cannot sync it";
    if (!why.empty()) RemoveWithJournals(path);
    return why;
}

}  // namespace

bool Replace(const std::string& path, const Store::Entries& entries, bool keepOld, std::string& aside,
             std::string& why) {
    const std::string built = path + ".new";
    why = Build(built, entries);
    if (!why.empty()) {
        why = "cannot write a new store beside it: " + why;
        return false;
    }
    std::error_code ec;
    if (keepOld) {
        aside = FreeAsideName(path, why);
        // The journals go first, so that none is ever replayed into the new file. The old file is
        // linked to its new name rather than moved, so that the store's own name never goes missing.
        for (const char* suffix : kSideSuffixes) {
            if (!ec && fs::exists(path + suffix, ec) && !ec) fs::rename(path + suffix, aside + suffix, ec);
        }
        if (!aside.empty() && !ec && ::link(path.c_str(), aside.c_str()) != 0) fs::rename(path, aside, ec);
        if (aside.empty() || ec) {
            if (ec) why = ec.message();
            RemoveWithJournals(built);
            return false;
        }
    }
    fs::rename(built, path, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    const fs::path dir = fs::path(path).parent_path();
    Sync(dir.empty() ? "." : dir.string(), O_RDONLY | O_DIRECTORY);
    return true;
}

Store::Entries ValuesSetAside(const std::string& path, std::string& from) {
    std::error_code ec;
    const fs::path dir = fs::path(path).parent_path().empty() ? fs::path(".") : fs::path(path).parent_path();
    const std::string prefix = fs::path(path).filename().string() + ".corrupt-";
    int newest = 0;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string number = name.substr(prefix.size());
        if (number.empty() || number.size() > 6 ||
            !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        newest = std::max(newest, std::stoi(number));
    }
    for (int n = newest; n > 0; --n) {
        const std::string candidate = path + ".corrupt-" + std::to_string(n);
        if (!fs::is_regular_file(candidate, ec)) continue;
        Readable readable = ReadWhatCanBeRead(candidate);
        if (readable.entries.empty()) continue;
        from = candidate;
        return std::move(readable.entries);
    }
    return {};
}

}  // namespace engine::store_file
