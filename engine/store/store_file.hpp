#pragma once
// The store's SQLite file: opening it, checking that it is a store of this game, loading its
// values, and setting aside a file that is not. Only the store uses this.
#include <sqlite3.h>

#include <memory>
#include <string>

#include "engine/store/store.hpp"

namespace engine::store_file {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbPtr = std::unique_ptr<sqlite3, CloseDb>;
struct FinalizeStmt {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

enum class Verdict {
    Ok,
    NotAStore,  // the file holds something else: set it aside and start afresh
    Unusable,   // the file cannot be used now (locked, read-only, no room): leave it alone
};

// The path SQLite reads as a database in memory only.
inline constexpr const char* kMemoryPath = ":memory:";

// The kinds of value in the table's kind column.
enum Kind : int { kInt = 1, kFloat = 2 };

struct Opened {
    Verdict verdict = Verdict::Unusable;
    std::string why;       // what went wrong, when not Ok
    bool damaged = false;  // NotAStore because it is a store of ours that is broken: worth salvaging
    std::string note;      // when Ok: what was done about rows that were not values (for the log)
    // When Ok: the connection, the values it holds, and the two statements the store keeps
    // prepared. Upsert binds key, kind, integer and real in that order; delete binds the key.
    DbPtr db;
    Store::Entries entries;
    StmtPtr upsert;
    StmtPtr remove;
};

// Opens `path` (or kMemoryPath), making the table when the file is new or empty.
Opened Open(const std::string& path);

// Reads the row under `s` (key, kind, integer, real) into `entries`; false when it is not a value
// this store writes.
bool ReadRow(sqlite3_stmt* s, Store::Entries& entries);

// "<path>.corrupt-<N>" with the first N for which neither it nor any of its side files exists;
// empty with `why` set when the directory cannot be read.
std::string FreeAsideName(const std::string& path, std::string& why);

// Builds a store holding `entries` beside `path`, syncs it, and only then puts it in place of
// `path` in one rename, so that a crash at any moment leaves either the old file or the whole new
// one. With `keepOld` the old file and its journals are kept as "<path>.corrupt-<N>" (returned in
// `aside`). On failure (a full disk) `path` is left as it was and `why` says what went wrong.
bool Replace(const std::string& path, const Store::Entries& entries, bool keepOld, std::string& aside,
             std::string& why);

// `path` as SQLite must be given it to take it as a plain file name: a name that starts with
// "file:" would otherwise be read as a URI.
std::string PlainFileName(const std::string& path);

// For a store found empty: the values of the newest "<path>.corrupt-<N>" that still holds any,
// which a recovery cut short never carried over; `from` names that file.
Store::Entries ValuesSetAside(const std::string& path, std::string& from);

}  // namespace engine::store_file
