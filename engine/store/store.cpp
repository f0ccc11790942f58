#include "engine/store/store.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/store/store_file.hpp"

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

std::unique_ptr<Store> Store::Open(const std::string& path, Log& log) {
    return OpenWith(path, &log);
}
std::unique_ptr<Store> Store::Open(const std::string& path) {
    return OpenWith(path, nullptr);
}

std::unique_ptr<Store> Store::OpenWith(const std::string& path, Log* log) {
    auto inMemory = [log] {
        store_file::Opened o = store_file::Open(store_file::kMemoryPath);
        if (o.verdict != store_file::Verdict::Ok)
            throw std::runtime_error("store: cannot open in memory: " + o.why);
        return std::unique_ptr<Store>(new Store(std::move(o), false, log));
    };
    if (path == store_file::kMemoryPath) return inMemory();
    const std::string unsaved = "; nothing will be saved in this run";

    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
        ReportError(log, "store " + path + ": cannot create its directory: " + ec.message() + unsaved);
        return inMemory();
    }
    store_file::Opened o = store_file::Open(path);
    if (o.verdict == store_file::Verdict::NotAStore) {
        o.db.reset();  // closed before it is renamed
        std::string why;
        const std::string aside = store_file::SetAside(path, why);
        if (aside.empty()) {
            ReportError(log, "store " + path + " is not readable (" + o.why +
                                 ") and cannot be set aside: " + why + unsaved);
            return inMemory();
        }
        ReportError(log, "store " + path + " is not readable (" + o.why + "); kept it as " + aside +
                             " and started an empty store");
        o = store_file::Open(path);
    }
    if (o.verdict != store_file::Verdict::Ok) {
        ReportError(log, "store " + path + ": cannot open: " + o.why + unsaved);
        return inMemory();
    }
    return std::unique_ptr<Store>(new Store(std::move(o), true, log));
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
    return v != nullptr ? *v : fallback;
}

bool Store::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void Store::SetInt(std::string_view key, int value) {
    Write(key, value);
}
void Store::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

bool Store::Holds(std::string_view key, const Value& value) const {
    const auto it = entries_.find(key);
    return it != entries_.end() && it->second.onDisk && SameValue(it->second.value, value);
}

std::string Store::Upsert(std::string_view key, const Value& value) {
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
    return Run(upsert_);
}

void Store::Remember(std::string_view key, const Value& value, bool onDisk) {
    // The game keeps the value it set even when the disk refused it.
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), Entry{value, onDisk});
    } else {
        it->second = Entry{value, onDisk};
    }
}

void Store::Write(std::string_view key, const Value& value) {
    if (Holds(key, value)) return;
    const bool ok = NoteWrite(Upsert(key, value), key);
    if (ok) ++commits_;
    Remember(key, value, ok);
}

void Store::SetInts(std::initializer_list<std::pair<std::string_view, int>> values) {
    std::vector<std::pair<std::string_view, int>> changed;
    for (const auto& [key, value] : values) {
        if (!Holds(key, value)) changed.emplace_back(key, value);
    }
    if (changed.empty()) return;
    std::string error;
    char* message = nullptr;
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, &message) != SQLITE_OK) {
        error = message != nullptr ? message : "cannot begin a transaction";
    }
    for (const auto& [key, value] : changed) {
        if (error.empty()) error = Upsert(key, value);
    }
    if (error.empty() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, &message) != SQLITE_OK) {
        error = message != nullptr ? message : "cannot commit";
    }
    sqlite3_free(message);
    // Nothing half-done stays behind: a failed step takes the whole transaction back.
    if (!error.empty() && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    const bool ok = NoteWrite(error, changed.front().first);
    if (ok) ++commits_;
    for (const auto& [key, value] : changed) Remember(key, value, ok);
}

void Store::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    BindKey(delete_, key);
    NoteWrite(Run(delete_), key);
    entries_.erase(it);  // gone for this run even if the disk refused; the next run may see it again
}

bool Store::NoteWrite(const std::string& error, std::string_view key) {
    const bool ok = error.empty();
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

std::int64_t Store::writes() const {
    return sqlite3_total_changes64(db_);
}

}  // namespace engine
