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

bool SameValue(const Store::Value& a, const Store::Value& b) {
    if (a.index() != b.index()) return false;
    if (const int* i = std::get_if<int>(&a)) return *i == std::get<int>(b);
    const float x = std::get<float>(a);
    const float y = std::get<float>(b);
    return x == y || (std::isnan(x) && std::isnan(y));
}

// Runs a prepared write and leaves it ready for the next one. Returns the error, empty when none.
std::string Run(sqlite3_stmt* stmt) {
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    std::string error = ok ? "" : sqlite3_errmsg(sqlite3_db_handle(stmt));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return error;
}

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
    if (o.verdict != store_file::Verdict::Ok)
        throw std::runtime_error("store: cannot open in memory: " + o.why);
    o.entries = std::move(entries);
    auto store = std::unique_ptr<Store>(new Store(std::move(o), false, log));
    store->openProblem_ = std::move(problem);
    return store;
}

std::unique_ptr<Store> Store::OpenWith(const std::string& path, Log* log) {
    auto inMemory = [log](Entries entries, std::string problem) {
        return InMemory(std::move(entries), std::move(problem), log);
    };
    if (path == store_file::kMemoryPath) return inMemory({}, {});
    const std::string unsaved = "; nothing will be saved in this run";

    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
        ReportError(log, "store " + path + ": cannot create its directory: " + ec.message() + unsaved);
        return inMemory({}, "cannot create the folder for saved data: " + ec.message());
    }
    store_file::Opened o = store_file::Open(path);
    Entries salvaged;
    if (o.verdict == store_file::Verdict::NotAStore) {
        o.db.reset();  // closed before it is renamed
        std::string why;
        const std::string aside = store_file::SetAside(path, why);
        if (aside.empty()) {
            ReportError(log, "store " + path + " is not readable (" + o.why +
                                 ") and cannot be set aside: " + why + unsaved);
            return inMemory({}, "the saved data is damaged and cannot be set aside: " + why);
        }
        std::string kept = "started an empty store";
        if (o.damaged) {
            store_file::Readable readable = store_file::ReadWhatCanBeRead(aside);
            salvaged = std::move(readable.entries);
            kept = "started a new store with the " + std::to_string(salvaged.size()) +
                   " values still readable in it";
            if (readable.badRows > 0) kept += " (some rows could not be read)";
        }
        ReportError(
            log, "store " + path + " is not readable (" + o.why + "); kept it as " + aside + " and " + kept);
        o = store_file::Open(path);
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
        ReportError(log, "store " + path + ": cannot open: " + o.why + readNote + unsaved);
        return inMemory(salvaged.empty() ? readable.entries : std::move(salvaged), o.why);
    }
    if (!o.note.empty()) ReportError(log, "store " + path + ": " + o.note);
    auto store = std::unique_ptr<Store>(new Store(std::move(o), true, log));
    if (!salvaged.empty()) {
        store->BeginBatch();
        for (const auto& [key, entry] : salvaged) store->Write(key, entry.value);
        store->EndBatch();
    }
    return store;
}

Store::Store(store_file::Opened&& opened, bool persistent, Log* log)
    : db_(opened.db.release()),
      upsert_(opened.upsert.release()),
      delete_(opened.remove.release()),
      entries_(std::move(opened.entries)),
      persistent_(persistent),
      log_(log) {}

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
        if (nonFiniteReported_.insert(it->first).second) {
            ReportError(log_, "store: \"" + it->first + "\" holds " + std::to_string(*v) + ", read as " +
                                  std::to_string(fallback) + " instead");
        }
        return fallback;
    }
    return *v;
}

bool Store::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

bool Store::SetInt(std::string_view key, int value) { return Write(key, value); }
bool Store::SetFloat(std::string_view key, float value) { return Write(key, value); }

bool Store::Holds(std::string_view key, const Value& value) const {
    const auto it = entries_.find(key);
    return it != entries_.end() && it->second.onDisk && SameValue(it->second.value, value);
}

bool Store::SetInts(std::initializer_list<std::pair<std::string_view, int>> values) {
    bool changed = false;
    for (const auto& [key, value] : values) changed = changed || !Holds(key, value);
    if (!changed) return persistent_;
    BeginBatch();
    for (const auto& [key, value] : values) SetInt(key, value);
    return EndBatch();
}

bool Store::Write(std::string_view key, const Value& value) {
    if (Holds(key, value)) return persistent_;
    auto it = entries_.find(key);

    BindKey(upsert_, key);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, store_file::kInt);
        sqlite3_bind_int(upsert_, 3, *i);
        sqlite3_bind_null(upsert_, 4);
    } else {
        sqlite3_bind_int(upsert_, 2, store_file::kFloat);
        sqlite3_bind_null(upsert_, 3);
        sqlite3_bind_double(upsert_, 4, std::get<float>(value));
    }
    const bool ok = NoteWrite(Run(upsert_), key);
    // The game keeps the value it set even when the disk refused it.
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), Entry{value, ok});
    } else {
        it->second = Entry{value, ok};
    }
    if (ok && batchDepth_ > 0) batchKeys_.emplace_back(key);
    if (ok && (batchDepth_ == 0 || !batchOpen_)) Committed();
    return ok && persistent_;
}

void Store::BeginBatch() {
    if (batchDepth_++ > 0) return;
    batchOpen_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Without a transaction each write commits on its own: slower, but nothing is lost.
}

bool Store::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return batchOk_;
    std::string error;
    // A batch is all or nothing: after a refused write, none of it is committed.
    if (batchOpen_ && batchOk_ && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        Committed();
    } else if (batchOpen_) {
        error = batchOk_ ? sqlite3_errmsg(db_) : writeError_;
        if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // Nothing of the batch reached the disk: the next write of each of its keys tries again.
        for (const std::string& k : batchKeys_) {
            if (auto it = entries_.find(k); it != entries_.end()) it->second.onDisk = false;
        }
    }
    batchOpen_ = false;
    batchKeys_.clear();
    // A write of the batch that failed has already been reported; a commit that worked after it
    // is no recovery, as that value is still not on the disk.
    if (batchOk_ || !error.empty()) batchOk_ = NoteWrite(error, "a batch of writes") && batchOk_;
    const bool ok = batchOk_ && persistent_;
    batchOk_ = true;
    return ok;
}

void Store::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    BindKey(delete_, key);
    if (NoteWrite(Run(delete_), key) && (batchDepth_ == 0 || !batchOpen_)) Committed();
    entries_.erase(it);  // gone for this run even if the disk refused; the next run may see it again
}

bool Store::NoteWrite(const std::string& error, std::string_view key) {
    const bool ok = error.empty();
    if (batchDepth_ > 0) {
        // Inside a batch only the commit tells whether anything reached the disk.
        if (ok) return true;
        batchOk_ = false;
    }
    if (!ok) writeError_ = error;
    if (ok == failing_) {
        failing_ = !ok;
        const std::string k(key);
        if (!ok) {
            ReportError(log_, "store: cannot save \"" + k + "\": " + error +
                                  "; values stay in memory and later writes try again");
        } else if (log_ != nullptr) {
            log_->Info("store: saving works again (\"" + k + "\" saved)");
        }
    }
    return ok;
}

void Store::Committed() {
    ++commits_;
    if (persistent_ && commitListener_) commitListener_();
}

std::string Store::notSavingReason() const {
    if (failing_) return "progress is not being saved: " + writeError_;
    if (!openProblem_.empty()) return "progress cannot be saved this run: " + openProblem_;
    return {};
}

std::int64_t Store::writes() const { return sqlite3_total_changes64(db_); }

}  // namespace engine
