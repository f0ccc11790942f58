#include "engine/store/store_recovery.hpp"

#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/store/store_file.hpp"

namespace engine::store_file {
namespace fs = std::filesystem;

namespace {

constexpr const char* kForwardSql = "SELECT key, kind, int_value, real_value FROM kv ORDER BY key";
constexpr const char* kBackwardSql = "SELECT key, kind, int_value, real_value FROM kv ORDER BY key DESC";
constexpr const char* kBackwardAfterSql =
    "SELECT key, kind, int_value, real_value FROM kv WHERE key > ?1 ORDER BY key DESC";

std::uint32_t BigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

bool NonEmptyFile(const std::string& path) {
    std::error_code ec;
    return fs::file_size(path, ec) > 0 && !ec;
}

// Reads rows until the statement ends or fails; returns the code it ended with. `last` keeps the
// key of the last row reached, good or bad.
int Drain(sqlite3_stmt* stmt, Readable& out, std::vector<sqlite3_value*>* badKeys, sqlite3_value** last) {
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (last != nullptr) {
            sqlite3_value_free(*last);
            *last = sqlite3_value_dup(sqlite3_column_value(stmt, 0));
        }
        if (ReadRow(stmt, out.entries)) continue;
        ++out.badRows;
        if (badKeys != nullptr) badKeys->push_back(sqlite3_value_dup(sqlite3_column_value(stmt, 0)));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

StmtPtr PrepareRead(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return StmtPtr(raw);
}

// A private directory that is removed with everything in it.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string name = (fs::temp_directory_path() / "touchline-store-read-XXXXXX").string();
        if (mkdtemp(name.data()) != nullptr) path = name;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

// Runs `sql` once for each key bound as ?1, all in one transaction.
int ForEachKey(sqlite3* db, const char* sql, const std::vector<sqlite3_value*>& keys) {
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* raw = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StmtPtr stmt(raw);
    for (sqlite3_value* key : keys) {
        if (rc != SQLITE_OK) break;
        sqlite3_bind_value(stmt.get(), 1, key);
        rc = sqlite3_step(stmt.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
        sqlite3_reset(stmt.get());
    }
    stmt.reset();
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

}  // namespace

std::string SizeProblem(const std::string& path) {
    if (NonEmptyFile(path + "-wal") || NonEmptyFile(path + "-journal")) return {};
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size == 0) return {};
    std::array<unsigned char, 100> header{};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    if (in.gcount() != static_cast<std::streamsize>(header.size()))
        return "it is " + std::to_string(size) + " bytes, shorter than a database header";
    std::uint32_t pageSize = BigEndian(&header[16], 2);
    if (pageSize == 1) pageSize = 65536;
    const std::uint32_t pages = BigEndian(&header[28], 4);
    // The page count in the header only counts when the file's change counter matches the
    // number that vouches for it (older writers did not keep it).
    const bool countValid = pages != 0 && BigEndian(&header[24], 4) == BigEndian(&header[92], 4);
    if (!countValid || pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return {};
    const std::uintmax_t expected = static_cast<std::uintmax_t>(pages) * pageSize;
    if (size == expected) return {};
    return "it is " + std::to_string(size) + " bytes where its header says " + std::to_string(pages) +
           " pages of " + std::to_string(pageSize) + " bytes (" + std::to_string(expected) + ")";
}

int ScanRows(sqlite3* db, Readable& out, std::vector<sqlite3_value*>* badKeys) {
    int rc = SQLITE_OK;
    StmtPtr forward = PrepareRead(db, kForwardSql, rc);
    if (rc != SQLITE_OK) return rc;
    sqlite3_value* last = nullptr;
    const int damage = Drain(forward.get(), out, badKeys, &last);
    forward.reset();
    if (damage == SQLITE_OK) {
        sqlite3_value_free(last);
        return SQLITE_OK;
    }
    // The rows past the damaged part, read from the other end, down to where the first scan stopped.
    StmtPtr backward = PrepareRead(db, last != nullptr ? kBackwardAfterSql : kBackwardSql, rc);
    if (rc == SQLITE_OK) {
        if (last != nullptr) sqlite3_bind_value(backward.get(), 1, last);
        Drain(backward.get(), out, badKeys, nullptr);
    }
    sqlite3_value_free(last);
    ++out.badRows;  // whatever sat on the damaged part is lost
    return damage;
}

Readable ReadWhatCanBeRead(const std::string& path) {
    Readable out;
    TempDir dir;
    if (dir.path.empty()) {
        out.why = "no temporary directory to read a copy in";
        return out;
    }
    const fs::path copy = dir.path / "copy.db";
    std::error_code ec;
    fs::copy_file(path, copy, ec);
    for (const char* suffix : {"-wal", "-journal"}) {
        // A folder in a journal's place holds nothing to replay.
        if (!ec && fs::is_regular_file(path + suffix))
            fs::copy_file(path + suffix, copy.string() + suffix, ec);
    }
    if (ec) {
        out.why = "cannot copy it: " + ec.message();
        return out;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    DbPtr db(raw);
    if (rc == SQLITE_OK) rc = ScanRows(db.get(), out, nullptr);
    if (rc != SQLITE_OK && out.entries.empty()) out.why = sqlite3_errstr(rc);
    return out;
}

std::string SetRowsAside(sqlite3* db, const std::string& path, const std::vector<sqlite3_value*>& badKeys,
                         std::string& why) {
    const std::string target = FreeAsideName(path, why);
    if (target.empty()) return {};
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS aside", -1, &raw, nullptr);
    StmtPtr attach(raw);
    if (rc == SQLITE_OK) sqlite3_bind_text(attach.get(), 1, target.c_str(), -1, SQLITE_TRANSIENT);
    if (rc == SQLITE_OK) rc = sqlite3_step(attach.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
    attach.reset();
    // Copied first and deleted after, in two transactions: a crash between them leaves a row in
    // both places, never in neither. The aside table has no declared types, so rows go as they are.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "CREATE TABLE aside.kv (key, kind, int_value, real_value)", nullptr, nullptr,
                          nullptr);
    if (rc == SQLITE_OK)
        rc = ForEachKey(db, "INSERT INTO aside.kv SELECT * FROM main.kv WHERE key = ?1", badKeys);
    if (rc == SQLITE_OK) rc = ForEachKey(db, "DELETE FROM main.kv WHERE key = ?1", badKeys);
    if (rc != SQLITE_OK) why = sqlite3_errmsg(db);
    sqlite3_exec(db, "DETACH DATABASE aside", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? target : std::string();
}

}  // namespace engine::store_file
