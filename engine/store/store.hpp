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
//   logged as an error and kept as "<name>.corrupt-<N>" with the first N not yet used (never
//   deleted, never overwritten) together with its journal files; a new store, holding every value
//   SQLite can still read from a damaged one, is built and synced beside it and put in its place in
//   one rename, so a crash or a full disk during the recovery loses nothing;
// - an empty store beside a set-aside file that still holds values (a recovery cut short by an
//   older version of the game) takes those values;
// - a row that is not a value of this store (an unknown kind, a wrong type, a key that is not text)
//   is moved into "<name>.corrupt-<N>" of its own and logged; every other value is kept;
// - a store file that is a symbolic link is never followed for writing: it is treated as a file
//   that cannot be opened (below), so nothing is written where it points;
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

#include "engine/store/store_key.hpp"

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
    // The key's value brought into its range, with one log line per key when it was not in it;
    // an absent key, or a NaN or an infinity, reads the key's fallback.
    int Get(const StoreKey<int>& key) const;
    float Get(const StoreKey<float>& key) const;

    // True when the value reached the disk (inside a batch, where nothing is written until the
    // batch ends: true; EndBatch tells). False for a store in memory and for a write the disk
    // refused. A refused value stays pending and goes out with the next commit that works.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool Set(const StoreKey<int>& key, int value) { return SetInt(key.name, value); }
    bool Set(const StoreKey<float>& key, float value) { return SetFloat(key.name, value); }
    // Several integers in one transaction: after a crash either all of them are on disk or none
    // is. Keys that already hold their value are left out; when none changes there is no I/O.
    bool SetInts(std::initializer_list<std::pair<std::string_view, int>> values);
    void DeleteKey(std::string_view key);

    // The writes between the two calls are one transaction, so one durable write for all of them.
    // Batches nest; the outermost EndBatch commits and returns whether everything reached the disk.
    void BeginBatch();
    bool EndBatch();
    // Whether the key's value (or its deletion) is still waiting for a commit that works.
    bool Pending(std::string_view key) const { return pending_.find(key) != pending_.end(); }

    // False for ":memory:" and for the in-memory fallback after an open error.
    bool persistent() const { return persistent_; }
    // Empty while what the game sets is being saved, or was never meant to be (":memory:");
    // otherwise one line for the player saying that progress is not kept, and why.
    std::string notSavingReason() const;
    // What opening the store did about a file it could not simply use (set aside, recovered, read
    // from a copy), one line each, as it was logged: for a command with no log to show.
    const std::vector<std::string>& openReport() const { return openReport_; }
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
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

private:
    Store(store_file::Opened&& opened, bool persistent, Log* log);
    static std::unique_ptr<Store> OpenWith(const std::string& path, Log* log);
    // Opens, and adds each line it reports to `said`.
    static std::unique_ptr<Store> OpenReporting(const std::string& path, Log* log,
                                                std::vector<std::string>& said);
    static std::unique_ptr<Store> InMemory(Entries entries, std::string problem, Log* log);
    // Whether the key already holds the value on disk, so that writing it would change nothing.
    bool Holds(std::string_view key, const Value& value) const;
    bool Write(std::string_view key, const Value& value);
    // The one place where values reach the disk: every pending key, in one transaction. Outside a
    // batch it runs at once; inside one, when the outermost batch ends. Returns whether it worked.
    bool Commit();
    // Writes every pending key in one transaction; the error, empty when it worked.
    std::string WritePending();
    // The statement that puts the key's state in memory (its value, or its absence) on the disk.
    std::string WriteRow(const std::string& key);
    // Logs the first failure of a run of failures, and the recovery after it, so that a full disk
    // does not flood the log.
    void NoteCommit(const std::string& error);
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
    std::vector<std::string> openReport_;
    std::int64_t commits_ = 0;
    std::function<void()> commitListener_;
    int batchDepth_ = 0;
    bool changed_ = false;                        // a write since the last commit
    std::set<std::string, std::less<>> pending_;  // keys whose state in memory is not on disk
    template <class T>
    T InRange(const StoreKey<T>& key, T value) const;

    mutable std::set<std::string, std::less<>> reported_;  // keys whose odd value was logged
};

}  // namespace engine
