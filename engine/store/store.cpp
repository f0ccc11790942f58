/*
 * Answers reads from a map in memory and sends changes to SQLite along one path: a write or
 * deletion alters the map, adds the key to the pending set and, unless a batch is open, commits
 * all pending keys in one transaction. Opening tries the file first, then a recovery, and falls
 * back to an in-memory database filled with whatever values could be read. That fallback runs the
 * same write code as a file store; persistent_ is what makes its results count as not saved. Keys
 * leave the pending set only after a commit succeeds, so a refused change is carried into the next
 * one.
 */
#include "engine/store/store.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/log/log.hpp"
#include "engine/store/store_file.hpp"
#include "engine/store/store_recovery.hpp"

namespace engine {
namespace {

void ReportError(Log* log, const std::string& text) {
    if (log != nullptr) {
        log->Error(text);
    } else {
        std::fprintf(stderr, "error: %s\n", text.c_str());
    }
}

// The type is compared first, so int 1 and float 1.0 differ and a change of type is written. NaN
// has to match itself here, or setting it again would cost a disk write every time.
bool SameValue(const Store::Value& a, const Store::Value& b) {
    if (a.index() != b.index()) return false;
    if (const int* i = std::get_if<int>(&a)) return *i == std::get<int>(b);
    const float x = std::get<float>(a);
    const float y = std::get<float>(b);
    return x == y || (std::isnan(x) && std::isnan(y));
}

// Runs a prepared write and leaves it ready for the next one. Returns the error, empty when none.
std::string Run(sqlite3_stmt* stmt) {
    // A statement that returns no rows ends with SQLITE_DONE. The error text is copied before the
    // reset, because later SQLite calls may overwrite it.
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    std::string error = ok ? "" : sqlite3_errmsg(sqlite3_db_handle(stmt));
    sqlite3_reset(stmt);
    // Resetting keeps the bindings, and the key is bound by pointer, so clearing them leaves no
    // pointer to a string that may soon be gone.
    sqlite3_clear_bindings(stmt);
    return error;
}

// SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so the key must stay
// alive and unchanged until Run has finished.
void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(stmt, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

std::unique_ptr<Store> Store::Open(const std::string& path, Log& log) { return OpenWith(path, &log); }
std::unique_ptr<Store> Store::Open(const std::string& path) { return OpenWith(path, nullptr); }

std::unique_ptr<Store> Store::OpenInMemory(std::string problem, Log& log) {
    return InMemory({}, std::move(problem), &log);
}

std::unique_ptr<Store> Store::InMemory(Entries entries, std::string problem, Log* log) {
    store_file::Opened o = store_file::Open(store_file::kMemoryPath);
    // This is the last fallback, so a failure here is thrown to the caller.
    if (o.verdict != store_file::Verdict::Ok)
        throw std::runtime_error("store: cannot open in memory: " + o.why);
    // Values handed in go into the map only. They are neither pending nor inserted into the memory
    // database, where a row appears once its key is changed.
    o.entries = std::move(entries);
    auto store = std::unique_ptr<Store>(new Store(std::move(o), false, log));
    store->openProblem_ = std::move(problem);
    return store;
}

std::unique_ptr<Store> Store::OpenReporting(const std::string& path, Log* log,
                                            std::vector<std::string>& said) {
    const auto report = [log, &said](const std::string& text) {
        ReportError(log, text);
        said.push_back(text);
    };
    auto inMemory = [log](Entries entries, std::string problem) {
        return InMemory(std::move(entries), std::move(problem), log);
    };
    if (path == store_file::kMemoryPath) return inMemory({}, {});
    const std::string unsaved = "; nothing will be saved in this run";

    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, for which there is no directory to create.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
        report("store " + path + ": cannot create its directory: " + ec.message() + unsaved);
        return inMemory({}, "cannot create the folder for saved data: " + ec.message());
    }
    store_file::Opened o = store_file::Open(path);
    Entries salvaged;
    if (o.verdict == store_file::Verdict::NotAStore) {
        o.db.reset();  // closed before it is replaced
        std::string kept = "started an empty store";
        if (o.damaged) {
            store_file::Readable readable = store_file::ReadWhatCanBeRead(path);
            salvaged = std::move(readable.entries);
            kept = "started a new store with the " + std::to_string(salvaged.size()) +
                   " values still readable in it";
            if (readable.badRows > 0) kept += " (some rows could not be read)";
        }
        std::string aside, why;
        if (!store_file::Replace(path, salvaged, true, aside, why)) {
            report("store " + path + " is not readable (" + o.why + ") and cannot be replaced: " + why +
                   unsaved);
            // The salvaged values still reach the player through memory, although the file could
            // not be replaced.
            return inMemory(std::move(salvaged), "the saved data is damaged and cannot be replaced: " + why);
        }
        report("store " + path + " is not readable (" + o.why + "); kept it as " + aside + " and " + kept);
        // The new file can fail to open too, so the verdict is checked again below, outside this
        // chain of branches.
        o = store_file::Open(path);
    } else if (o.verdict == store_file::Verdict::Ok && o.entries.empty()) {
        // An empty store beside a set-aside file that still holds values: a recovery that was cut
        // short (a crash, a full disk) before it carried them over.
        std::string from;
        Entries recovered = store_file::ValuesSetAside(path, from);
        if (!recovered.empty()) {
            o = store_file::Opened{};  // closed before it is replaced
            std::string aside, why;
            if (store_file::Replace(path, recovered, false, aside, why)) {
                report("store " + path + " was empty; took its " + std::to_string(recovered.size()) +
                       " values from " + from + ", whose recovery had not finished");
            } else {
                report("store " + path + " is empty and the values in " + from +
                       " cannot be put back: " + why + unsaved);
                return inMemory(std::move(recovered), "the saved data cannot be put back: " + why);
            }
            o = store_file::Open(path);
        }
    }
    if (o.verdict != store_file::Verdict::Ok) {
        // Whatever can be read from a file this run may not write still counts: the player keeps
        // their gold and teams on screen, and is told that this run's progress is not kept.
        const store_file::Readable readable =
            std::filesystem::exists(path, ec) ? store_file::ReadWhatCanBeRead(path) : store_file::Readable{};
        const std::string readNote =
            readable.entries.empty()
                ? ""
                : "; read its " + std::to_string(readable.entries.size()) + " values from a copy";
        report("store " + path + ": cannot open: " + o.why + readNote + unsaved);
        // Salvaged values are left over only when a rebuilt store failed to reopen, and then they
        // are preferred. After a plain open failure that map is empty and the values read from the
        // copy are used.
        return inMemory(salvaged.empty() ? readable.entries : std::move(salvaged), o.why);
    }
    if (!o.note.empty()) report("store " + path + ": " + o.note);
    return std::unique_ptr<Store>(new Store(std::move(o), true, log));
}

std::unique_ptr<Store> Store::OpenWith(const std::string& path, Log* log) {
    // Lines are gathered outside the store because they are reported before any Store object
    // exists to hold them.
    std::vector<std::string> said;
    std::unique_ptr<Store> store = OpenReporting(path, log, said);
    store->openReport_ = std::move(said);
    return store;
}

// Each release() takes a handle away from its owner in `opened`, which leaves this class to free
// all three.
Store::Store(store_file::Opened&& opened, bool persistent, Log* log)
    : db_(opened.db.release()),
      upsert_(opened.upsert.release()),
      delete_(opened.remove.release()),
      entries_(std::move(opened.entries)),
      persistent_(persistent),
      log_(log) {}

// The statements go before the connection, since sqlite3_close_v2 would otherwise keep it open
// until the last of them is finalized. Nothing pending is written here, so a batch must be ended
// before the store is destroyed.
Store::~Store() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_close_v2(db_);
}

int Store::GetInt(std::string_view key, int fallback) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second.value);
    return v != nullptr ? *v : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second.value);
    if (v == nullptr) return fallback;
    // No setting of the game means anything as NaN or infinity; it would spread into positions
    // and timers. Said once per key.
    if (!std::isfinite(*v)) {
        // insert() reports true only the first time a key is added, which limits the log to one
        // line. InRange shares this set, so a key already named here is not logged there either.
        if (reported_.insert(it->first).second) {
            ReportError(log_, "store: \"" + it->first + "\" holds " + std::to_string(*v) + ", read as " +
                                  std::to_string(fallback) + " instead");
        }
        return fallback;
    }
    return *v;
}

// Clamps to the nearer bound: with a range of 0 to 10, -3 reads as 0 and 12 as 10. Only the result
// is changed; the stored value stays as it was. The key's fallback passes through here as well, so
// it has to lie within the range to be returned as is.
template <class T>
T Store::InRange(const StoreKey<T>& key, T value) const {
    if (value >= key.lo && value <= key.hi) return value;
    const T in = value < key.lo ? key.lo : key.hi;
    if (reported_.emplace(key.name).second) {
        const auto text = [](T v) {
            char s[32];
            // Nine significant digits tell any two floats apart, so a value just past a bound does
            // not print as the bound itself.
            std::snprintf(s, sizeof s, "%.9g", static_cast<double>(v));
            return std::string(s);
        };
        ReportError(log_, "store: \"" + std::string(key.name) + "\" holds " + text(value) + ", outside " +
                              text(key.lo) + " to " + text(key.hi) + "; read as " + text(in));
    }
    return in;
}

int Store::Get(const StoreKey<int>& key) const { return InRange(key, GetInt(key.name, key.fallback)); }
float Store::Get(const StoreKey<float>& key) const { return InRange(key, GetFloat(key.name, key.fallback)); }

bool Store::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

bool Store::SetInt(std::string_view key, int value) { return Write(key, value); }
bool Store::SetFloat(std::string_view key, float value) { return Write(key, value); }

// A pending key does not count as held even when memory has the same value. If a write of 50 was
// refused, setting 50 again must reach Commit and try the disk once more.
bool Store::Holds(std::string_view key, const Value& value) const {
    const auto it = entries_.find(key);
    return it != entries_.end() && !Pending(key) && SameValue(it->second.value, value);
}

bool Store::SetInts(std::initializer_list<std::pair<std::string_view, int>> values) {
    BeginBatch();
    for (const auto& [key, value] : values) SetInt(key, value);
    return EndBatch();
}

bool Store::Write(std::string_view key, const Value& value) {
    // Nothing needs writing, and the value is on disk exactly when this store has a disk file
    // behind it.
    if (Holds(key, value)) return persistent_;
    // The game keeps the value it set even when the disk refuses it.
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.value = value;
    } else {
        entries_.emplace(std::string(key), Entry{value});
    }
    // The set keeps a key once, and its value is looked up at commit time. Setting 5 and then 7 in
    // one batch therefore writes a single row holding 7.
    pending_.emplace(key);
    changed_ = true;
    if (batchDepth_ > 0) return persistent_;
    return Commit();
}

void Store::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);  // gone for this run even if the disk refuses; the next run may see it again
    // A pending key that is missing from the map is how WriteRow knows to delete the row.
    pending_.emplace(key);
    changed_ = true;
    if (batchDepth_ == 0) Commit();
}

void Store::BeginBatch() { ++batchDepth_; }

bool Store::EndBatch() {
    // With two batches open the depth drops from 2 to 1 and this returns; the next call takes it
    // to 0 and goes on to commit. A call with no batch open leaves the depth at 0 instead of
    // making it negative.
    if (batchDepth_ > 0 && --batchDepth_ > 0) return persistent_;
    // A batch that changed nothing writes nothing, and what is still pending stays so.
    if (!changed_) return persistent_ && pending_.empty();
    return Commit();
}

// Chooses between delete and upsert by what the map holds now, not by which call made the key
// pending. A key deleted and then set again in one batch is thus simply upserted.
std::string Store::WriteRow(const std::string& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        BindKey(delete_, key);
        return Run(delete_);
    }
    BindKey(upsert_, key);
    if (const int* i = std::get_if<int>(&it->second.value)) {
        sqlite3_bind_int(upsert_, 2, store_file::kInt);
        sqlite3_bind_int(upsert_, 3, *i);
        sqlite3_bind_null(upsert_, 4);
    } else {
        sqlite3_bind_int(upsert_, 2, store_file::kFloat);
        sqlite3_bind_null(upsert_, 3);
        sqlite3_bind_double(upsert_, 4, std::get<float>(it->second.value));
    }
    return Run(upsert_);
}

std::string Store::WritePending() {
    // All or nothing: the gold a purchase takes and the team it gives reach the disk together,
    // with whatever an earlier refused commit left pending.
    std::string error;
    // IMMEDIATE takes the write lock at once, so a locked database is refused before any row is
    // written.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        error = sqlite3_errmsg(db_);
    for (auto key = pending_.begin(); error.empty() && key != pending_.end(); ++key) error = WriteRow(*key);
    if (error.empty() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        error = sqlite3_errmsg(db_);
    // Some errors, such as a full disk, can make SQLite roll back by itself; autocommit is then on
    // again and there is nothing to undo. A transaction left open would make the next BEGIN fail.
    if (!error.empty() && sqlite3_get_autocommit(db_) == 0)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return error;
}

bool Store::Commit() {
    // Cleared even if the write then fails. A later batch that changes nothing does not retry,
    // while the next real change takes the pending keys along.
    changed_ = false;
    std::string error = WritePending();
    // On a nearly full disk the write-ahead log may have no room to grow although the store
    // itself has: moved into the store and cut to nothing, its space serves the commit again.
    if (!error.empty() && persistent_ &&
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK) {
        // The first attempt left pending_ untouched, so this one writes the same full set of keys.
        error = WritePending();
    }
    if (error.empty()) {
        pending_.clear();
        Committed();
    }
    NoteCommit(error);
    // A memory store commits without error and still returns false, as nothing reached a disk.
    return error.empty() && persistent_;
}

// Logs only when the state flips. For two failures followed by a success, the first failure logs
// an error, the second just updates writeError_, so the player's notice shows the newest reason,
// and the success logs the recovery. Commit must leave the keys pending on failure, because the
// message lists them.
void Store::NoteCommit(const std::string& error) {
    const bool ok = error.empty();
    if (!ok) writeError_ = error;
    if (ok != failing_) return;
    failing_ = !ok;
    if (!ok) {
        std::string keys;
        for (const std::string& k : pending_) keys += (keys.empty() ? "\"" : ", \"") + k + "\"";
        ReportError(log_, "store: cannot save " + keys + ": " + error +
                              "; values stay in memory and go out with the next save that works");
    } else if (log_ != nullptr) {
        log_->Info("store: saving works again (every value is on the disk)");
    }
}

void Store::Committed() {
    // Commits of a memory store are counted too, but the listener hears only of those that reached
    // a file.
    ++commits_;
    if (persistent_ && commitListener_) commitListener_();
}

std::string Store::notSavingReason() const {
    // A current write failure comes before the problem met at opening. A store opened as
    // ":memory:" has no opening problem, so it stays silent unless a write fails.
    if (failing_) return "progress is not being saved: " + writeError_;
    if (!openProblem_.empty()) return "progress cannot be saved this run: " + openProblem_;
    return {};
}

std::int64_t Store::writes() const { return sqlite3_total_changes64(db_); }

}  // namespace engine
