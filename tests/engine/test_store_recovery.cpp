// Store files that are partly readable: rows that are not values, files cut short or damaged, and
// files this run may not write. Whatever can still be read is kept.
#include <sqlite3.h>
#include <unistd.h>

#include "tests/engine/store_test_fixture.hpp"

using namespace engine;
using namespace store_test;

namespace {

int CountRows(const fs::path& path) {
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT count(*) FROM kv",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = std::atoi(values[0]);
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

std::string Key(int i) { return "key number " + std::to_string(i); }

class StoreRecoveryTest : public StoreTest {
public:
    static constexpr int kKeys = 2000;
    // Numbered integers and "golden" over a few dozen pages, closed cleanly so that everything is
    // in the main file.
    void MakeStore() {
        auto store = Open();
        store->BeginBatch();
        for (int i = 0; i < kKeys; ++i) store->SetInt(Key(i), i);
        store->SetInt("golden", 1234);
        ASSERT_TRUE(store->EndBatch());
    }
    // Each numbered key still there holds the value it was given; returns how many are there.
    int ExpectNoValueChanged(const Store& store) {
        int kept = 0;
        for (int i = 0; i < kKeys; ++i) {
            if (!store.HasKey(Key(i))) continue;
            ++kept;
            EXPECT_EQ(store.GetInt(Key(i), -1), i) << Key(i);
        }
        return kept;
    }
};

TEST_F(StoreRecoveryTest, ARowThatIsNotAValueIsSetAsideAndEveryOtherValueKept) {
    struct Case {
        const char* name;
        const char* insert;
    };
    const Case cases[] = {
        {"a value of an unknown kind", "INSERT INTO kv VALUES ('odd', 3, 1, NULL)"},
        {"an integer too wide", "INSERT INTO kv VALUES ('wide', 1, 5000000000, NULL)"},
        {"text where a number belongs", "INSERT INTO kv VALUES ('words', 2, NULL, 'hello')"},
        {"a key of raw bytes", "INSERT INTO kv VALUES (x'00ff', 1, 7, NULL)"},
        {"two bad rows", "INSERT INTO kv VALUES ('odd', 3, 1, NULL), ('words', 2, NULL, 'half')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyDir();
        MakeStore();
        RawSql(path_, c.insert);
        const int badRows = CountRows(path_) - kKeys - 1;
        const std::size_t errorsBefore = log_.errorCount();
        {
            auto store = Open();
            EXPECT_EQ(log_.errorCount(), errorsBefore + 1);
            EXPECT_TRUE(log_.Contains(Aside(1).filename().string()));
            EXPECT_TRUE(store->persistent());
            EXPECT_EQ(ExpectNoValueChanged(*store), kKeys);
            EXPECT_EQ(store->GetInt("golden"), 1234);
            EXPECT_EQ(CountRows(Aside(1)), badRows) << "the bad rows are kept aside";
            store->SetInt("golden", 1244);
        }
        // The bad rows are out of the file: the next run opens it without a word.
        auto store = Open();
        EXPECT_EQ(log_.errorCount(), errorsBefore + 1);
        EXPECT_EQ(store->GetInt("golden"), 1244);
        EXPECT_EQ(ExpectNoValueChanged(*store), kKeys);
        EXPECT_FALSE(fs::exists(Aside(2)));
    }
}

TEST_F(StoreRecoveryTest, ADamagedStoreIsSetAsideAndItsReadableValuesKept) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        int atLeastKept;  // values that sit on pages the damage does not reach
    };
    const Case cases[] = {
        // SQLite itself reads the short last page as zeros and says nothing.
        {"cut short by a few bytes", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 3); },
         1500},
        {"a page in the middle overwritten",
         [](const fs::path& p) {
             std::string bytes = ReadBytes(p);
             const std::size_t page = 4096;
             ASSERT_GT(bytes.size(), 12 * page);
             std::fill(bytes.begin() + 8 * page, bytes.begin() + 9 * page, '\x5a');
             WriteBytes(p, bytes);
         },
         1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyDir();
        MakeStore();
        c.spoil(path_);
        const std::string damaged = ReadBytes(path_);
        const std::size_t errorsBefore = log_.errorCount();
        int kept = 0;
        {
            auto store = Open();
            EXPECT_EQ(log_.errorCount(), errorsBefore + 1);
            EXPECT_TRUE(log_.Contains(Aside(1).filename().string()));
            EXPECT_TRUE(ReadBytes(Aside(1)) == damaged) << "the damaged file is kept as it was";
            kept = ExpectNoValueChanged(*store);
            if (store->HasKey("golden")) {
                EXPECT_EQ(store->GetInt("golden"), 1234);
            }
            EXPECT_GE(kept, c.atLeastKept);
            EXPECT_LT(kept, kKeys + 1);
        }
        // What was kept is in the new file for good.
        auto store = Open();
        EXPECT_EQ(log_.errorCount(), errorsBefore + 1);
        EXPECT_EQ(ExpectNoValueChanged(*store), kept);
    }
}

TEST_F(StoreRecoveryTest, AStoreInUseByAnotherRunIsReadAndSaysSo) {
    MakeStore();
    {
        auto first = Open();
        first->SetInt("golden", 1300);  // in the first run's journal only
        auto second = Open();
        EXPECT_FALSE(second->persistent());
        EXPECT_EQ(second->GetInt("golden"), 1300);
        EXPECT_EQ(ExpectNoValueChanged(*second), kKeys);
        EXPECT_NE(second->notSavingReason(), "");
        EXPECT_FALSE(second->SetInt("golden", 1310)) << "a write that stays in memory is not reported saved";
        EXPECT_EQ(second->GetInt("golden"), 1310);
        EXPECT_EQ(first->notSavingReason(), "");
        EXPECT_TRUE(first->SetInt("golden", 1320));
    }
    EXPECT_EQ(Open()->GetInt("golden"), 1320);
    EXPECT_FALSE(fs::exists(Aside(1)));
}

TEST_F(StoreRecoveryTest, AReadOnlyStoreIsReadAndSaysSo) {
    MakeStore();
    Open()->SetInt("golden", 1320);
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(path_, readOnly);
    fs::permissions(dir_, readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    // The superuser writes read-only files: the check then runs as an ordinary user, in a child.
    const int failures = RunInChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(100);
        Log log;
        auto store = Store::Open(path_.string(), log);
        int failed = store->persistent() ? 1 : 0;
        failed += store->GetInt("golden") == 1320 ? 0 : 1;
        failed += ExpectNoValueChanged(*store) == kKeys ? 0 : 1;
        failed += store->notSavingReason().find("read-only") != std::string::npos ? 0 : 1;
        failed += store->SetInt("golden", 1330) ? 1 : 0;
        std::_Exit(failed);
    });
    fs::permissions(dir_, fs::perms::owner_all);
    ASSERT_NE(failures, 100) << "cannot become an ordinary user";
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(fs::exists(Aside(1))) << "a read-only file is not damaged";
    EXPECT_EQ(Open()->GetInt("golden"), 1320);
}

TEST(MemoryStore, IsNotMeantToSaveAndSaysNothingAboutIt) {
    auto store = Store::Open(":memory:");
    EXPECT_FALSE(store->SetInt("golden", 3));
    EXPECT_EQ(store->notSavingReason(), "");
}

}  // namespace

namespace {

// A store of a few values, cut short so that it must be recovered.
class InterruptedRecoveryTest : public StoreTest {
public:
    void MakeDamagedStore() {
        {
            auto store = Open();
            store->SetInts({{"golden", 100}, {"baxi", 1}, {"Argentina_lock", 1}});
        }
        fs::resize_file(path_, 8191);
    }
    void ExpectRecovered(const Store& store) {
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.GetInt("golden"), 100);
        EXPECT_EQ(store.GetInt("baxi"), 1);  // the first row sits on the lost last byte
    }
};

}  // namespace

// Each state a run of the recovery can be cut off in, by a kill or a full disk, is finished by the
// next run.
TEST_F(InterruptedRecoveryTest, TheNextRunFindsEveryRecoveredValue) {
    struct Case {
        const char* name;
        std::function<void(InterruptedRecoveryTest&)> cutOff;
    };
    const Case cases[] = {
        {"killed after the damaged file was set aside",
         [](InterruptedRecoveryTest& t) { fs::rename(t.path_, t.Aside(1)); }},
        {"a full disk left an empty file in its place",
         [](InterruptedRecoveryTest& t) {
             fs::rename(t.path_, t.Aside(1));
             WriteBytes(t.path_, "");
         }},
        {"killed while the new store was being built",
         [](InterruptedRecoveryTest& t) { WriteBytes(t.path_.string() + ".new", std::string(5000, 'x')); }},
        {"killed after the old file was linked aside",
         [](InterruptedRecoveryTest& t) { fs::create_hard_link(t.path_, t.Aside(1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyDir();
        MakeDamagedStore();
        c.cutOff(*this);
        {
            auto store = Open();
            ExpectRecovered(*store);
        }
        EXPECT_FALSE(fs::exists(path_.string() + ".new"));
        auto store = Open();
        ExpectRecovered(*store);
    }
}

// A full disk, or anything else that stops the new store from being written whole, leaves the
// damaged file where it was: never an empty store that the next run would take for a new one.
TEST_F(InterruptedRecoveryTest, ANewStoreThatCannotBeWrittenLeavesTheDamagedFileForTheNextRun) {
    MakeDamagedStore();
    const std::string damaged = ReadBytes(path_);
    const fs::path blocker = path_.string() + ".new";
    fs::create_directories(blocker / "in the way");
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("golden"), 100) << "read, and kept in memory for this run";
        EXPECT_FALSE(store->notSavingReason().empty());
    }
    EXPECT_TRUE(ReadBytes(path_) == damaged) << "the store is not replaced by a part of one";
    fs::remove_all(blocker);
    auto store = Open();
    ExpectRecovered(*store);
}

// A journal's name taken by a folder: SQLite cannot open the store, but its values still count.
TEST_F(StoreRecoveryTest, AStoreWhoseJournalNameIsAFolderIsStillRead) {
    MakeStore();
    fs::create_directory(path_.string() + "-wal");
    auto store = Open();
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->GetInt("golden"), 1234);
    EXPECT_EQ(ExpectNoValueChanged(*store), kKeys);
}
