#pragma once
// Integers and floats by text key, kept in one SQLite file.
//
// Every value is loaded when the store opens and kept in memory, so reads never touch the disk.
// A write of a changed value is one committed transaction by the time the call returns; a write of
// the value the key already holds does no I/O at all (floats compare by value, and NaN matches NaN).
// The file runs in WAL journal mode with synchronous=FULL, which syncs the log at every commit, so a
// write that has returned survives a crash or a power cut (NORMAL would only sync at checkpoints).
// If the file system cannot do WAL, SQLite keeps its rollback journal, which FULL also makes durable.
//
// A key holds one value of one type. Writing it with the other type replaces both, and reading it
// with the other type gives the fallback, with no conversion: "golden" written by SetInt reads the
// fallback through GetFloat. An absent key reads the fallback, 0 unless given.
//
// Opening never fails, so the game always goes on:
// - missing directories on the way to the file are created;
// - a file that is not a store of this game (not SQLite, other tables, another format version) or a
//   damaged one (cut short, its size not what its header says, failing the integrity check) is
//   logged as an error, renamed to "<name>.corrupt-<N>" with the first N not yet used (never
//   deleted, never overwritten) together with its journal files, and a new store is made in its
//   place; from a damaged store every value SQLite can still read is carried over;
// - a row that is not a value of this store (an unknown kind, a wrong type, a key that is not text)
//   is moved into "<name>.corrupt-<N>" of its own and logged; every other value is kept;
// - a file that cannot be created or opened (read-only, in use by another run) is logged as an
//   error, its values are read from a copy, and the store lives in memory: nothing is saved in
//   that run (persistent() is false, notSavingReason() says why).
// One process at a time: the file stays locked while the store is open.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;
namespace store_file {
struct Opened;
}

class Store {
public:
    // Opens or creates the store at `path`; ":memory:" opens one that is never written to disk.
    // Errors go to `log`, which must outlive the store.
    static std::unique_ptr<Store> Open(const std::string& path, Log& log);
    // The same with errors written to stderr; meant for ":memory:".
    static std::unique_ptr<Store> Open(const std::string& path);
    // A store in memory where one on disk was wanted but the platform has no place for it (a
    // browser that refuses its storage): nothing is saved, and notSavingReason() gives `problem`.
    static std::unique_ptr<Store> OpenInMemory(std::string problem, Log& log);

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    // A stored NaN or infinity reads as `fallback`, with one log line per key.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    bool HasKey(std::string_view key) const;

    // True when the value reached the disk (inside a batch: its transaction; EndBatch tells
    // whether that reached the disk). False for a store in memory and for a write the disk refused.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    // Several integers in one transaction: after a crash either all of them are on disk or none
    // is. Keys that already hold their value are left out; when none changes there is no I/O.
    bool SetInts(std::initializer_list<std::pair<std::string_view, int>> values);
    void DeleteKey(std::string_view key);

    // The writes between the two calls are one transaction, so one durable write for all of them.
    // Batches nest; the outermost EndBatch commits and returns whether everything reached the disk.
    void BeginBatch();
    bool EndBatch();

    // False for ":memory:" and for the in-memory fallback after an open error.
    bool persistent() const { return persistent_; }
    // Empty while what the game sets is being saved, or was never meant to be (":memory:");
    // otherwise one line for the player saying that progress is not kept, and why.
    std::string notSavingReason() const;
    // Rows this store has written since it opened, as SQLite counts them (sqlite3_total_changes:
    // inserts, updates, deletions). A Set that leaves it unchanged ran no statement and did no I/O.
    std::int64_t writes() const;
    // Transactions this store has committed since it opened: one for each write outside a batch
    // and one for each batch. Each is one durable write (a sync) on a file store.
    std::int64_t commits() const { return commits_; }
    // Called after each transaction a persistent store commits, for a platform whose file lives
    // in memory until it is copied out (a browser page's storage).
    void SetCommitListener(std::function<void()> listener) { commitListener_ = std::move(listener); }

    // What the store holds for each key; public so that the file loader can fill it.
    using Value = std::variant<int, float>;
    struct Entry {
        Value value;
        bool onDisk = true;  // false after a failed write, so that the next write tries again
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

private:
    Store(store_file::Opened&& opened, bool persistent, Log* log);
    static std::unique_ptr<Store> OpenWith(const std::string& path, Log* log);
    static std::unique_ptr<Store> InMemory(Entries entries, std::string problem, Log* log);
    // Whether the key already holds the value on disk, so that writing it would change nothing.
    bool Holds(std::string_view key, const Value& value) const;
    bool Write(std::string_view key, const Value& value);
    // Logs the first failure of a run of failures, and the recovery after it, so that a full disk
    // does not flood the log. Returns whether the write worked.
    bool NoteWrite(const std::string& error, std::string_view key);
    void Committed();

    sqlite3* db_;
    sqlite3_stmt* upsert_;
    sqlite3_stmt* delete_;
    Entries entries_;
    bool persistent_;
    Log* log_;
    bool failing_ = false;
    std::string writeError_;   // the last write error, while failing
    std::string openProblem_;  // why a store meant to be saved lives in memory
    std::int64_t commits_ = 0;
    std::function<void()> commitListener_;
    int batchDepth_ = 0;
    bool batchOpen_ = false;
    bool batchOk_ = true;
    std::vector<std::string> batchKeys_;  // written in the open batch, to mark unsaved if it fails
    mutable std::set<std::string, std::less<>> nonFiniteReported_;
};

}  // namespace engine
