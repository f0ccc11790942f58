#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csignal>
#include <limits>

#include "tests/engine/store_test_fixture.hpp"

using namespace engine;
using namespace store_test;
using namespace std::string_literals;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct StoredValue {
    std::string key;
    Store::Value value;
};

void Put(Store& store, const StoredValue& v) {
    if (const int* i = std::get_if<int>(&v.value)) {
        store.SetInt(v.key, *i);
    } else {
        store.SetFloat(v.key, std::get<float>(v.value));
    }
}

void ExpectHolds(const Store& store, const StoredValue& v) {
    SCOPED_TRACE("key \"" + v.key + "\"");
    EXPECT_TRUE(store.HasKey(v.key));
    if (const int* i = std::get_if<int>(&v.value)) {
        EXPECT_EQ(store.GetInt(v.key, -7), *i);
    } else {
        EXPECT_EQ(store.GetFloat(v.key, -7.0f), std::get<float>(v.value));
    }
}

// A child's way to a full disk: no file may be written past its first page, where every file of
// a store already ends, and writing past that fails instead of killing the process. Returns the
// limit it replaced.
rlimit FillTheDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit capped = limit;
    capped.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &capped);
    return limit;
}

TEST_F(StoreTest, ValuesSurviveClosingAndReopening) {
    const StoredValue values[] = {
        {"golden", 250},
        {"zero", 0},
        {"negative", -40},
        {"int max", INT_MAX},
        {"int min", INT_MIN},
        {"timerate", 0.7f},
        {"float zero", 0.0f},
        {"float max", -std::numeric_limits<float>::max()},
        {"smallest float", std::numeric_limits<float>::denorm_min()},
    };
    {
        auto store = Open();
        EXPECT_TRUE(store->persistent());
        for (const StoredValue& v : values) Put(*store, v);
        for (const StoredValue& v : values) ExpectHolds(*store, v);
    }
    auto store = Open();
    for (const StoredValue& v : values) ExpectHolds(*store, v);
    EXPECT_EQ(log_.errorCount(), 0u);
}

TEST_F(StoreTest, ANonFiniteFloatReadsAsItsFallbackWithALogLine) {
    const StoredValue values[] = {{"infinity", kInf}, {"minus infinity", -kInf}, {"nan", kNaN}};
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "read after reopening" : "read in the run that wrote it");
        EmptyDir();
        auto store = Open();
        for (const StoredValue& v : values) Put(*store, v);
        if (reopened) {
            store.reset();
            store = Open();
        }
        for (const StoredValue& v : values) {
            SCOPED_TRACE(v.key);
            const std::size_t errorsBefore = log_.errorCount();
            EXPECT_TRUE(store->HasKey(v.key));
            EXPECT_EQ(store->GetFloat(v.key, 0.25f), 0.25f);
            EXPECT_EQ(log_.errorCount(), errorsBefore + 1);
            EXPECT_TRUE(log_.Contains("\"" + v.key + "\""));
            EXPECT_EQ(store->GetFloat(v.key), 0.0f);
            EXPECT_EQ(log_.errorCount(), errorsBefore + 1) << "said once per key";
        }
    }
}

// A value the game never writes, such as one edited in by hand, is brought into its key's range.
TEST_F(StoreTest, AValueOutsideItsKeysRangeIsReadAtTheNearestEndWithOneLogLine) {
    constexpr StoreKey<float> kRate{"rate", 0.0f, 0.0f, 1.0f};
    constexpr StoreKey<int> kCap{"cap", 60, 30, 60};
    struct Case {
        StoredValue stored;
        Store::Value read;
        bool logged;
    };
    const Case cases[] = {
        {{"rate", 1e30f}, 1.0f, true}, {{"rate", -1e30f}, 0.0f, true}, {{"rate", 0.5f}, 0.5f, false},
        {{"rate", kNaN}, 0.0f, true},  {{"cap", 1000}, 60, true},      {{"cap", INT_MIN}, 30, true},
        {{"cap", 30}, 30, false},      {{"rate", 7}, 0.0f, false},     {{"cap", 2.5f}, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.key + (c.logged ? " out of range" : " in range"));
        EmptyDir();
        auto store = Open();
        Put(*store, c.stored);
        const std::size_t errors = log_.errorCount();
        for (int read = 0; read < 2; ++read) {
            if (const int* i = std::get_if<int>(&c.read)) {
                EXPECT_EQ(store->Get(kCap), *i);
            } else {
                EXPECT_EQ(store->Get(kRate), std::get<float>(c.read));
            }
        }
        EXPECT_EQ(log_.errorCount(), errors + (c.logged ? 1 : 0)) << "one line, however often it is read";
    }
}

TEST_F(StoreTest, AbsentKeysReadZeroOrTheFallback) {
    {
        auto store = Open();
        store->SetInt("present", 5);
        EXPECT_FALSE(store->HasKey("absent"));
        EXPECT_EQ(store->GetInt("absent"), 0);
        EXPECT_EQ(store->GetFloat("absent"), 0.0f);
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_EQ(store->GetInt("absent"), 0);
    EXPECT_EQ(store->GetFloat("absent"), 0.0f);
    EXPECT_EQ(store->GetInt("absent", 12), 12);
    EXPECT_EQ(store->GetFloat("absent", 2.5f), 2.5f);
}

TEST_F(StoreTest, TheLastOfSeveralWritesPersists) {
    {
        auto store = Open();
        store->SetInt("golden", 10);
        store->SetFloat("diff", 0.25f);
        store->SetInt("golden", 20);
        store->SetFloat("diff", 0.75f);
        EXPECT_EQ(store->writes(), 4);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("golden"), 20);
    EXPECT_EQ(store->GetFloat("diff"), 0.75f);
}

TEST_F(StoreTest, OnlyAChangedWriteReachesTheFile) {
    struct Case {
        const char* name;
        Store::Value first;
        Store::Value second;
        std::int64_t extraWrites;
    };
    const Case cases[] = {
        {"same integer", 7, 7, 0},
        {"same float", 0.5f, 0.5f, 0},
        {"NaN again", kNaN, kNaN, 0},
        {"zero of the other sign", 0.0f, -0.0f, 0},
        {"another integer", 7, 8, 1},
        {"another float", 0.5f, 0.5000001f, 1},
        {"same number as the other type", 1, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyDir();
        {
            auto store = Open();
            Put(*store, {"k", c.first});
            const std::int64_t before = store->writes();
            Put(*store, {"k", c.second});
            EXPECT_EQ(store->writes() - before, c.extraWrites);
        }
        // A value loaded from the file counts as held too.
        auto store = Open();
        Put(*store, {"k", c.second});
        EXPECT_EQ(store->writes(), 0);
    }
}

TEST_F(StoreTest, AnUnchangedWriteLeavesTheFilesUntouched) {
    auto store = Open();
    store->SetInt("golden", 30);
    store->SetFloat("timerate", 0.4f);
    const auto before = Files();
    for (int pass = 0; pass < 50; ++pass) {
        store->SetInt("golden", 30);
        store->SetFloat("timerate", 0.4f);
    }
    EXPECT_EQ(Files(), before);
    store->SetInt("golden", 40);
    EXPECT_NE(Files(), before);
}

TEST_F(StoreTest, AWriteIsSavedWhenTheCallReturns) {
    // The writer dies without closing the store: only what was committed is left.
    const int exitCode = RunInChild([&] {
        Log log;
        auto store = Store::Open(path_.string(), log);
        store->SetInt("golden", 90);
        store->SetFloat("diff", 0.5f);
        std::_Exit(0);
    });
    ASSERT_EQ(exitCode, 0);
    auto store = Open();
    EXPECT_EQ(store->GetInt("golden"), 90);
    EXPECT_EQ(store->GetFloat("diff"), 0.5f);
}

TEST_F(StoreTest, AWriteTheDiskRefusedIsTriedAgain) {
    // The child caps the size of the files it may write, as a full disk would.
    const int failures = RunInChild([&] {
        ChildChecks check;
        Log log;
        log.KeepRecent(16);
        auto store = Store::Open(path_.string(), log);
        store->SetInt("golden", 1);
        const rlimit limit = FillTheDisk();

        check(store->notSavingReason().empty(), "no complaint before the disk fills");
        check(!store->SetInt("golden", 2), "a refused write is not reported saved");
        check(!store->SetInt("golden", 3), "nor the next one");
        check(!store->SetInt("golden", 3), "nor the same value again, still unsaved");
        store->BeginBatch();
        store->SetFloat("diff", 0.5f);
        check(!store->EndBatch(), "a refused batch is not reported saved");
        check(log.errorCount() == 1, "one error for a run of failed writes");
        check(!store->notSavingReason().empty(), "the player can be told");
        check(store->GetInt("golden") == 3, "the game reads what it wrote");

        setrlimit(RLIMIT_FSIZE, &limit);
        const std::int64_t before = store->writes();
        check(store->SetInt("golden", 3), "the same value, but never saved: written now");
        check(store->writes() == before + 2, "every unsaved value goes out with it");
        check(log.Contains("works again"), "the recovery is logged");
        check(store->notSavingReason().empty(), "the complaint ends with the recovery");
        std::_Exit(check.failed);
    });
    ASSERT_EQ(failures, 0);
    auto store = Open();
    EXPECT_EQ(store->GetInt("golden"), 3);
    EXPECT_EQ(store->GetFloat("diff"), 0.5f);
}

// The disk fills and frees: a value written once while it was full must not wait for a second
// write of its own key, and nothing may say "saved" while it is still only in memory.
TEST_F(StoreTest, AValueTheDiskRefusedGoesOutWithTheNextCommitThatWorks) {
    const int failures = RunInChild([&] {
        ChildChecks check;
        Log log;
        auto store = Store::Open(path_.string(), log);
        store->SetInt("golden", 350);
        const rlimit limit = FillTheDisk();
        check(!store->SetInts({{"golden", 150}, {"baxi", 1}}), "the purchase is refused");
        check(store->Pending("golden") && store->Pending("baxi"), "both wait for the disk");
        setrlimit(RLIMIT_FSIZE, &limit);
        store->BeginBatch();
        check(!store->EndBatch(), "a batch that writes nothing saves nothing");
        check(!store->notSavingReason().empty(), "nor does it clear the notice");
        check(store->SetFloat("diff", 0.25f), "another key's write works");
        check(!store->Pending("baxi") && !store->Pending("golden"), "and took the purchase with it");
        check(store->notSavingReason().empty(), "the notice clears once nothing is pending");
        std::_Exit(check.failed);
    });
    ASSERT_EQ(failures, 0);
    auto store = Open();
    EXPECT_EQ(store->GetInt("golden"), 150);
    EXPECT_EQ(store->GetInt("baxi"), 1) << "the gold after paying, and the team with it";
    EXPECT_EQ(store->GetFloat("diff"), 0.25f);
}

// A disk with room for the store but not for its write-ahead log to grow: the log's space is
// given back to it and the commit tried again, instead of every save failing for the rest of
// the run.
TEST_F(StoreTest, ALogThatCannotGrowIsCheckpointedAndTheCommitTriedAgain) {
    const int failures = RunInChild([&] {
        ChildChecks check;
        Log log;
        auto store = Store::Open(path_.string(), log);
        store->SetInt("golden", 0);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &small);
        bool allSaved = true;
        for (int i = 1; i <= 200; ++i)
            allSaved = store->SetInts({{"golden", i}, {"key " + std::to_string(i % 7), i}}) && allSaved;
        check(allSaved, "every commit reaches the disk");
        check(log.errorCount() == 0, "and none is refused on the way");
        std::_Exit(check.failed);
    });
    ASSERT_EQ(failures, 0);
    EXPECT_EQ(Open()->GetInt("golden"), 200);
}

// A purchase: the new gold total and the team's key in one transaction.
TEST_F(StoreTest, SeveralIntsAreWrittenInOneTransactionOfTheChangedKeysOnly) {
    auto store = Open();
    store->SetInt("golden", 230);
    const std::int64_t commits = store->commits();
    const std::int64_t writes = store->writes();
    store->SetInts({{"golden", 30}, {"baxi", 1}});
    EXPECT_EQ(store->commits(), commits + 1);
    EXPECT_EQ(store->writes(), writes + 2);
    store->SetInts({{"golden", 30}, {"faguo", 1}});
    EXPECT_EQ(store->commits(), commits + 2);
    EXPECT_EQ(store->writes(), writes + 3) << "the unchanged gold is left out";
    store->SetInts({{"golden", 30}, {"faguo", 1}});
    EXPECT_EQ(store->commits(), commits + 2) << "nothing changed, nothing written";
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("golden"), 30);
    EXPECT_EQ(store->GetInt("baxi"), 1);
    EXPECT_EQ(store->GetInt("faguo"), 1);
}

TEST_F(StoreTest, SeveralIntsTheDiskRefusedLeaveNeitherOnDisk) {
    const int failures = RunInChild([&] {
        int failed = 0;
        Log log;
        auto store = Store::Open(path_.string(), log);
        store->SetInt("golden", 230);
        FillTheDisk();
        store->SetInts({{"golden", 30}, {"England_lock", 1}});
        failed += store->GetInt("golden") == 30 && store->GetInt("England_lock") == 1 ? 0 : 1;
        failed += log.errorCount() == 1 ? 0 : 1;
        std::_Exit(failed);
    });
    ASSERT_EQ(failures, 0);
    auto store = Open();
    EXPECT_EQ(store->GetInt("golden"), 230) << "the gold is not spent";
    EXPECT_EQ(store->GetInt("England_lock"), 0);
    store->SetInts({{"golden", 30}, {"England_lock", 1}});
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("golden"), 30);
    EXPECT_EQ(store->GetInt("England_lock"), 1);
}

TEST_F(StoreTest, KeysAreTakenLiterally) {
    const StoredValue values[] = {
        {"it's", 1},         {"say \"hi\"", 2},           {"two words", 3}, {" padded ", 4}, {"padded", 5},
        {"Ölfaß 足球 ⚽", 6}, {"'; DROP TABLE kv; --", 7}, {"", 8},          {"a\0b"s, 9},    {"%_*?", 0.5f},
    };
    {
        auto store = Open();
        for (const StoredValue& v : values) Put(*store, v);
    }
    auto store = Open();
    for (const StoredValue& v : values) ExpectHolds(*store, v);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("IT'S"));
    EXPECT_EQ(log_.errorCount(), 0u);
}

TEST_F(StoreTest, AKeyHoldsOneTypeAndReadsTheFallbackThroughTheOther) {
    {
        auto store = Open();
        store->SetInt("k", 3);
        EXPECT_EQ(store->GetInt("k"), 3);
        EXPECT_EQ(store->GetFloat("k", 9.5f), 9.5f);
        store->SetFloat("k", 0.25f);
        EXPECT_TRUE(store->HasKey("k"));
        EXPECT_EQ(store->GetFloat("k"), 0.25f);
        EXPECT_EQ(store->GetInt("k", -1), -1);
    }
    auto store = Open();
    EXPECT_EQ(store->GetFloat("k"), 0.25f);
    EXPECT_EQ(store->GetInt("k"), 0);
}

TEST_F(StoreTest, ADeletedKeyStaysDeleted) {
    {
        auto store = Open();
        store->SetInt("baxi", 1);
        store->SetInt("faguo", 1);
        store->DeleteKey("baxi");
        EXPECT_FALSE(store->HasKey("baxi"));
        const std::int64_t before = store->writes();
        store->DeleteKey("never written");
        EXPECT_EQ(store->writes(), before);
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("baxi"));
    EXPECT_EQ(store->GetInt("faguo"), 1);
}

TEST(MemoryStore, WorksWithoutAFile) {
    auto store = Store::Open(":memory:");
    EXPECT_FALSE(store->persistent());
    store->SetInt("golden", 3);
    store->SetInt("golden", 3);
    EXPECT_EQ(store->GetInt("golden"), 3);
    EXPECT_EQ(store->writes(), 1);
    EXPECT_FALSE(fs::exists(":memory:"));
}

}  // namespace
