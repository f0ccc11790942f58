#include <sqlite3.h>
#include <unistd.h>

#include "tests/engine/store_test_fixture.hpp"

using namespace engine;
using namespace store_test;
using namespace std::string_literals;

namespace {

// Files found at the store's path, and places where no file can be made.
class StoreFileTest : public StoreTest {};

TEST_F(StoreFileTest, AFileThatIsNotAStoreIsKeptAsideAndReplaced) {
    struct Case {
        const char* name;
        std::function<void(StoreFileTest&)> make;  // builds the bad file at the store's path
    };
    // A store of ours with one more thing done to it.
    auto storeThen = [](std::function<void(const fs::path&)> spoil) {
        return [spoil](StoreFileTest& t) {
            t.MakeStoreWithValues();
            spoil(t.path_);
        };
    };
    const Case cases[] = {
        {"garbage bytes", [](StoreFileTest& t) { WriteBytes(t.path_, "not a database at all\n"s + '\0'); }},
        // SQLite itself takes a one-byte file for an empty database.
        {"a store cut to its first byte", [](StoreFileTest& t) { WriteBytes(t.path_, "S"); }},
        {"a store cut after its header", storeThen([](const fs::path& p) { fs::resize_file(p, 100); })},
        {"another program's database",
         [](StoreFileTest& t) { RawSql(t.path_, "CREATE TABLE settings (name TEXT, value TEXT)"); }},
        {"our table beside another",
         storeThen([](const fs::path& p) { RawSql(p, "CREATE TABLE extra (x)"); })},
        {"a table kv of another shape",
         [](StoreFileTest& t) {
             RawSql(t.path_, "CREATE TABLE kv (key TEXT PRIMARY KEY, value); PRAGMA user_version = 1");
         }},
        {"another format version",
         storeThen([](const fs::path& p) { RawSql(p, "PRAGMA user_version = 2"); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyDir();
        c.make(*this);
        ASSERT_TRUE(fs::exists(path_));
        const std::string original = ReadBytes(path_);
        const std::size_t errorsBefore = log_.errorCount();
        {
            auto store = Open();
            EXPECT_EQ(log_.errorCount(), errorsBefore + 1);
            EXPECT_TRUE(log_.Contains(Aside(1).filename().string()));
            ASSERT_TRUE(fs::exists(Aside(1)));
            EXPECT_TRUE(ReadBytes(Aside(1)) == original) << "the kept file differs from the bad one";
            EXPECT_TRUE(store->persistent());
            EXPECT_FALSE(store->HasKey("key number 5"));
            store->SetInt("golden", 60);
        }
        auto store = Open();
        EXPECT_EQ(store->GetInt("golden"), 60);
        EXPECT_EQ(log_.errorCount(), errorsBefore + 1);
    }
}

TEST_F(StoreFileTest, ASecondBadFileDoesNotOverwriteTheFirst) {
    WriteBytes(path_, "first garbage");
    Open();
    WriteBytes(path_, "second garbage");
    Open();
    EXPECT_EQ(ReadBytes(Aside(1)), "first garbage");
    EXPECT_EQ(ReadBytes(Aside(2)), "second garbage");
    EXPECT_EQ(log_.errorCount(), 2u);

    // A name already taken by anything is skipped too.
    fs::remove(Aside(1));
    WriteBytes(Aside(1).string() + "-wal", "someone else's");
    WriteBytes(path_, "third garbage");
    Open();
    EXPECT_FALSE(fs::exists(Aside(1)));
    EXPECT_EQ(ReadBytes(Aside(3)), "third garbage");
}

TEST_F(StoreFileTest, AJournalLeftBesideABadFileGoesWithIt) {
    // A run that died leaves its recent writes in the journal only.
    const int exitCode = RunInChild([&] {
        Log log;
        auto store = Store::Open(path_.string(), log);
        for (int i = 0; i < 20; ++i) store->SetInt("key number " + std::to_string(i), i);
        std::_Exit(0);
    });
    ASSERT_EQ(exitCode, 0);
    const fs::path journal = path_.string() + "-wal";
    ASSERT_TRUE(fs::exists(journal));
    const std::string journalBytes = ReadBytes(journal);
    WriteBytes(path_, "garbage over the main file");
    // A run that did not hold the file alone leaves the shared-memory index too.
    const std::string shmBytes(32768, '\x01');
    WriteBytes(path_.string() + "-shm", shmBytes);

    auto store = Open();
    EXPECT_EQ(ReadBytes(Aside(1).string() + "-wal"), journalBytes);
    EXPECT_EQ(ReadBytes(Aside(1).string() + "-shm"), shmBytes);
    EXPECT_FALSE(fs::exists(path_.string() + "-shm"));
    EXPECT_FALSE(store->HasKey("key number 5"));
    store->SetInt("golden", 1);
    store.reset();
    EXPECT_EQ(Open()->GetInt("golden"), 1);
}

TEST_F(StoreFileTest, AFileThatCannotBeCreatedLeavesAStoreInMemory) {
    WriteBytes(dir_ / "blocker", "a file where a directory should be");
    const fs::path path = dir_ / "blocker" / "prefs.db";
    auto store = Store::Open(path.string(), log_);
    EXPECT_EQ(log_.errorCount(), 1u);
    EXPECT_TRUE(log_.Contains("nothing will be saved"));
    EXPECT_FALSE(store->persistent());
    store->SetInt("golden", 10);
    EXPECT_EQ(store->GetInt("golden"), 10);
    EXPECT_EQ(ReadBytes(dir_ / "blocker"), "a file where a directory should be");
}

TEST_F(StoreFileTest, AFileInUseByAnotherStoreIsLeftAlone) {
    auto first = Open();
    first->SetInt("golden", 10);
    auto second = Open();
    EXPECT_EQ(log_.errorCount(), 1u);
    EXPECT_FALSE(second->persistent());
    EXPECT_FALSE(fs::exists(Aside(1)));
    second->SetInt("golden", 99);
    first->SetInt("diff", 2);
    second.reset();
    first.reset();
    auto store = Open();
    EXPECT_EQ(store->GetInt("golden"), 10);
    EXPECT_EQ(store->GetInt("diff"), 2);
}

TEST_F(StoreFileTest, MissingDirectoriesAreCreated) {
    const fs::path path = dir_ / "a" / "b" / "prefs.db";
    Store::Open(path.string(), log_)->SetInt("golden", 5);
    EXPECT_EQ(Store::Open(path.string(), log_)->GetInt("golden"), 5);
    EXPECT_EQ(log_.errorCount(), 0u);
}

}  // namespace

// SQLite reads a name that starts with "file:" as a URI; the store takes every name as a file's.
TEST_F(StoreFileTest, ANameThatLooksLikeAUriIsAPlainFileName) {
    for (const std::string folder : {"file:saves?mode=memory&x=", "file:saves"}) {
        SCOPED_TRACE(folder);
        const int failures = RunInChild([&] {
            if (chdir(dir_.c_str()) != 0) std::_Exit(10);
            Log log;
            auto store = Store::Open(folder + "/touchline.db", log);
            const bool saved = store->persistent() && store->SetInt("golden", 42);
            std::_Exit(saved ? 0 : 1);
        });
        EXPECT_EQ(failures, 0);
        auto store = Store::Open((dir_ / folder / "touchline.db").string(), log_);
        EXPECT_EQ(store->GetInt("golden"), 42) << "the value is in the folder of that name";
    }
}

// The store file is never reached through a symbolic link, which could write the player's data
// anywhere outside the data folder.
TEST_F(StoreFileTest, AStoreThatIsASymbolicLinkIsNotFollowedAndSaysSo) {
    const fs::path outside = dir_ / "outside";
    fs::create_directory(outside);
    const struct {
        const char* name;
        bool targetExists;
    } cases[] = {{"a link to an empty file", true}, {"a dangling link", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path_);
        fs::remove(outside / "target.db");
        if (c.targetExists) WriteBytes(outside / "target.db", "");
        fs::create_symlink(outside / "target.db", path_);
        {
            auto store = Open();
            EXPECT_FALSE(store->persistent());
            EXPECT_NE(store->notSavingReason().find("symbolic link"), std::string::npos)
                << store->notSavingReason();
            EXPECT_FALSE(store->SetInt("golden", 5));
        }
        EXPECT_TRUE(fs::is_symlink(path_));
        EXPECT_EQ(fs::exists(outside / "target.db"), c.targetExists) << "nothing made where it points";
        if (c.targetExists) {
            EXPECT_EQ(fs::file_size(outside / "target.db"), 0u) << "nor written there";
        }
    }
}
