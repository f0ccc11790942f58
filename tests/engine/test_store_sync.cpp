// Copying the store out after each commit (a browser page's IndexedDB): one copy at a time, one
// more when asked during a copy, and a failed copy logged.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/store/store.hpp"
#include "engine/store/store_sync.hpp"

namespace engine {
namespace {

// A copy that finishes only when the test says so, as IndexedDB answers later.
class PendingCopies final : public StoreCopyTarget {
public:
    void Start(std::function<void(const std::string&)> done) override { pending.push_back(std::move(done)); }
    // The callback is taken out of the list before it runs, because it can start the waiting copy,
    // which calls Start and appends to the same list. An empty error means the copy succeeded.
    void FinishOldest(const std::string& error = "") {
        ASSERT_FALSE(pending.empty());
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(error);
    }
    std::vector<std::function<void(const std::string&)>> pending;
};

class StoreSyncTest : public ::testing::Test {
protected:
    StoreSyncTest() { log.KeepRecent(16); }
    Log log;
    PendingCopies target;
    // Declared last, so that the target and log it works with are built before it and destroyed
    // after it.
    StoreSync sync{target, log};
};

TEST_F(StoreSyncTest, RequestsDuringACopyMakeOneMoreCopyAfterItNeverTwoAtOnce) {
    sync.Request();
    EXPECT_EQ(sync.copiesStarted(), 1);
    EXPECT_TRUE(sync.copying());
    // However many requests come during a copy, they add up to one more: these five take
    // copiesStarted from 1 to 2 once the first copy ends, not to 6.
    for (int i = 0; i < 5; ++i) sync.Request();
    EXPECT_EQ(target.pending.size(), 1u) << "never two copies at once";
    target.FinishOldest();
    EXPECT_EQ(sync.copiesStarted(), 2) << "the writes made during the first copy are copied too";
    EXPECT_EQ(target.pending.size(), 1u);
    target.FinishOldest();
    EXPECT_FALSE(sync.copying());
    EXPECT_EQ(sync.copiesStarted(), 2) << "nothing was asked during the second";
    sync.Request();
    EXPECT_EQ(sync.copiesStarted(), 3);
    target.FinishOldest();
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(StoreSyncTest, AFailedCopyIsLoggedAndTheNextRequestTriesAgain) {
    sync.Request();
    target.FinishOldest("QuotaExceededError");
    EXPECT_EQ(sync.copiesFailed(), 1);
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.Contains("QuotaExceededError"));
    EXPECT_FALSE(sync.copying());
    // A failure starts no retry by itself: copying() stays false until this request. copiesStarted
    // counts the failed copy too, so it is now 2.
    sync.Request();
    EXPECT_EQ(sync.copiesStarted(), 2);
    target.FinishOldest();
    EXPECT_EQ(sync.copiesFailed(), 1);
}

TEST_F(StoreSyncTest, EachCommitOfAPersistentStoreAsksForACopyAndAStoreInMemoryNever) {
    const std::string path = ::testing::TempDir() + "store-sync-test.db";
    // A file left by an earlier run might already hold golden 10, and the first SetInt below would
    // then commit nothing.
    std::remove(path.c_str());
    auto onDisk = Store::Open(path, log);
    auto inMemory = Store::OpenInMemory("this browser keeps no data", log);
    int commitsHeard = 0;
    // Both stores report to the same counter, so a commit heard from the one in memory would raise
    // it past 3 at the end.
    for (Store* store : {onDisk.get(), inMemory.get()}) {
        store->SetCommitListener([&] {
            ++commitsHeard;
            sync.Request();
        });
    }
    onDisk->SetInt("golden", 10);
    EXPECT_EQ(commitsHeard, 1);
    onDisk->SetInt("golden", 10);
    EXPECT_EQ(commitsHeard, 1) << "an unchanged value commits nothing";
    onDisk->SetInts({{"golden", 0}, {"baxi", 1}});
    EXPECT_EQ(commitsHeard, 2) << "a purchase is one commit";
    onDisk->BeginBatch();
    onDisk->SetFloat("diff", 0.5f);
    onDisk->SetFloat("timerate", 0.25f);
    EXPECT_EQ(commitsHeard, 2) << "nothing is committed inside a batch";
    onDisk->EndBatch();
    EXPECT_EQ(commitsHeard, 3);
    inMemory->SetInt("golden", 10);
    EXPECT_EQ(commitsHeard, 3);
    // Three commits made three requests: the first started a copy, and the other two were folded
    // into the one that starts when it finishes.
    EXPECT_EQ(sync.copiesStarted(), 1);
    target.FinishOldest();
    EXPECT_EQ(sync.copiesStarted(), 2);
    target.FinishOldest();
    onDisk.reset();
    std::remove(path.c_str());
}

TEST(StoreInMemoryTest, AStoreWithNoPlaceToLiveSaysWhyOnScreen) {
    Log log;
    auto store = Store::OpenInMemory("this browser does not keep saved data", log);
    EXPECT_FALSE(store->persistent());
    EXPECT_NE(store->notSavingReason().find("this browser does not keep saved data"), std::string::npos);
    store->SetInt("golden", 30);
    EXPECT_EQ(store->GetInt("golden"), 30) << "the game goes on with what it sets";
    // Both stores live in memory, but only the one from OpenInMemory was given a reason to report.
    EXPECT_EQ(Store::Open(":memory:")->notSavingReason(), "") << "a store meant for memory says nothing";
}

}  // namespace
}  // namespace engine
