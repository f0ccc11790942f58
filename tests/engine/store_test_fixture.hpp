#pragma once
// The store tests' shared pieces: a fresh temporary directory per test, and helpers to read and
// write raw files and to run a game that dies without closing its store.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/store/store.hpp"

namespace store_test {
namespace fs = std::filesystem;
using engine::Log;
using engine::Store;

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs `body` in a child process and returns its exit code. The child ends with std::_Exit, so it
// dies with whatever it opened still open, as a crashed game would.
inline int RunInChild(const std::function<void()>& body) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        body();
        std::_Exit(0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A child's checks: each failed one is told on stderr and counted, the count its exit code.
struct ChildChecks {
    int failed = 0;
    void operator()(bool ok, const char* what) {
        if (!ok) std::fprintf(stderr, "child: %s\n", what);
        failed += ok ? 0 : 1;
    }
};

class StoreTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "touchline-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        dir_ = dir;
        path_ = dir_ / "prefs.db";
        log_.KeepRecent(64);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<Store> Open() { return Store::Open(path_.string(), log_); }
    fs::path Aside(int n) const { return path_.string() + ".corrupt-" + std::to_string(n); }
    // Starts each case of a table in an empty directory.
    void EmptyDir() {
        fs::remove_all(dir_);
        fs::create_directory(dir_);
    }
    void MakeStoreWithValues() {
        auto store = Open();
        for (int i = 0; i < 200; ++i) store->SetInt("key number " + std::to_string(i), i);
    }

    // Every file in the directory with its size and modification time.
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Files() const {
        std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
        for (const auto& e : fs::directory_iterator(dir_)) {
            files[e.path().filename().string()] = {e.file_size(), e.last_write_time()};
        }
        return files;
    }

    fs::path dir_;
    fs::path path_;
    Log log_;
};

// Runs raw SQL on a file, to build files the store did not write.
inline void RawSql(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

}  // namespace store_test
