// Background scene loads: the assets prepared on a worker thread, progress that follows the work,
// activation held back, a newer load cancelling an older one, and the world going mid-load.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_list.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"

using namespace engine;

namespace {

constexpr int kFrontEnd = 0;
constexpr int kMatch = 1;
constexpr int kOther = 2;
constexpr float kDt = 1.0f / 60.0f;

// A door a worker entry waits at until the test opens it.
class Gate {
public:
    void Open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// What the worker did: the entries it ran and the threads it ran them on.
struct WorkLog {
    std::mutex mutex;
    std::vector<std::string> ran;
    std::set<std::thread::id> threads;
    void Note(const std::string& name) {
        const std::lock_guard lock(mutex);
        ran.push_back(name);
        threads.insert(std::this_thread::get_id());
    }
    std::vector<std::string> Ran() {
        const std::lock_guard lock(mutex);
        return ran;
    }
};

// The front end, and a match with `kEntries` textures to prepare; the match's builder takes them
// from the resources, as a real scene's builder would. Entry `gatedEntry` (if any) waits at the
// gate before it loads.
class BackgroundLoadTest : public ::testing::Test {
protected:
    static constexpr int kEntries = 6;

    BackgroundLoadTest() { MakeWorld(); }
    ~BackgroundLoadTest() override { gate.Open(); }

    void MakeWorld() {
        world = std::make_unique<World>();
        world->log().KeepRecent(64);
        world->resources().SetLoader<Texture>([this](const std::string& path) -> std::unique_ptr<Resource> {
            work.Note(path);
            if (path == gatedPath) gate.Wait();
            return std::make_unique<Texture>(path, 4, 4);
        });
        world->scenes().Register(kFrontEnd, [](World& w) { w.CreateObject("menu"); });
        world->scenes().Register(kOther, [](World& w) { w.CreateObject("other"); });
        AssetList assets;
        for (int i = 0; i < kEntries; ++i) assets.File<Texture>(Path(i));
        world->scenes().Register(
            kMatch,
            [this](World& w) {
                w.CreateObject("pitch");
                for (int i = 0; i < kEntries; ++i) built.push_back(w.resources().Load<Texture>(Path(i)));
            },
            std::move(assets));
        world->scenes().LoadScene(kFrontEnd);
        world->Frame(kDt);
    }

    static std::string Path(int i) { return "tex" + std::to_string(i); }
    bool Showing(const char* name) const { return world->Find(name) != nullptr; }
    int Prepared() const {
        int n = 0;
        for (int i = 0; i < kEntries; ++i) n += world->resources().Has<Texture>(Path(i)) ? 1 : 0;
        return n;
    }
    // Frames until `done` holds, giving a free-running worker time between them.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            world->Frame(kDt);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }

    WorkLog work;
    Gate gate;
    std::string gatedPath = "none";
    std::vector<Texture*> built;
    std::unique_ptr<World> world;
};

// The two pacings that go one asset a frame: the same frames, the same progress, on a worker
// thread or on the frame thread itself.
struct OneAFrameCase {
    const char* name;
    LoadPacing pacing;
    bool onFrameThread;
};
constexpr OneAFrameCase kOneAFrame[] = {
    {"lockstep", LoadPacing::Lockstep, false},
    {"on the frame thread", LoadPacing::FrameThread, true},
};

TEST_F(BackgroundLoadTest, ProgressRisesWithTheWorkAndWaitsAtNinetyPercentForActivation) {
    for (const OneAFrameCase& tc : kOneAFrame) {
        SCOPED_TRACE(tc.name);
        MakeWorld();
        world->scenes().SetLoadPacing(tc.pacing);
        std::shared_ptr<AsyncOperation> op = world->scenes().LoadSceneAsync(kMatch);
        op->allowSceneActivation = false;
        EXPECT_EQ(op->progress, 0.0f);
        // One asset a frame, so each frame's progress is the share of the work done.
        for (int frame = 1; frame <= kEntries + 20; ++frame) {
            world->Frame(kDt);
            const int done = std::min(frame, kEntries);
            ASSERT_EQ(Prepared(), done) << "frame " << frame;
            ASSERT_FLOAT_EQ(op->progress, 0.9f * static_cast<float>(done) / kEntries) << "frame " << frame;
            ASSERT_TRUE(Showing("menu")) << "held back, frame " << frame;
            ASSERT_FALSE(op->isDone);
        }
        EXPECT_EQ(op->progress, 0.9f);

        op->allowSceneActivation = true;
        world->Frame(kDt);
        EXPECT_TRUE(Showing("pitch"));
        EXPECT_FALSE(Showing("menu"));
        EXPECT_TRUE(op->isDone);
        EXPECT_EQ(op->progress, 1.0f);
        EXPECT_FALSE(world->scenes().loadingInBackground());
    }
}

TEST_F(BackgroundLoadTest, AssetsArePreparedOnTheirThreadAndTheBuilderUsesThemWithoutASecondLoad) {
    for (const OneAFrameCase& tc : kOneAFrame) {
        SCOPED_TRACE(tc.name);
        work.ran.clear();
        work.threads.clear();
        built.clear();
        MakeWorld();
        world->scenes().SetLoadPacing(tc.pacing);
        std::shared_ptr<AsyncOperation> op = world->scenes().LoadSceneAsync(kMatch);
        for (int i = 0; i < kEntries + 1; ++i) world->Frame(kDt);
        ASSERT_TRUE(op->isDone);
        std::vector<std::string> expected;
        for (int i = 0; i < kEntries; ++i) expected.push_back(Path(i));
        EXPECT_EQ(work.Ran(), expected) << "each asset loaded once, in list order";
        ASSERT_EQ(work.threads.size(), 1u);
        EXPECT_EQ(*work.threads.begin() == std::this_thread::get_id(), tc.onFrameThread);
        ASSERT_EQ(built.size(), static_cast<std::size_t>(kEntries));
        for (int i = 0; i < kEntries; ++i) {
            ASSERT_NE(built[i], nullptr);
            EXPECT_EQ(built[i]->path(), Path(i));
        }
        EXPECT_EQ(world->log().errorCount(), 0u);
    }
}

TEST_F(BackgroundLoadTest, AFreeRunningWorkerReportsNoMoreThanItHasDone) {
    world->scenes().SetLoadPacing(LoadPacing::Free);
    gatedPath = Path(2);
    std::shared_ptr<AsyncOperation> op = world->scenes().LoadSceneAsync(kMatch);
    ASSERT_TRUE(FramesUntil([&] { return op->progress > 0.2f; }));
    for (int i = 0; i < 30; ++i) {
        world->Frame(kDt);
        ASSERT_LE(op->progress, 0.9f * 2 / kEntries + 1e-6f) << "two done, the third waits at the gate";
        ASSERT_TRUE(Showing("menu"));
    }
    gate.Open();
    ASSERT_TRUE(FramesUntil([&] { return op->isDone; }));
    EXPECT_TRUE(Showing("pitch"));
    EXPECT_EQ(Prepared(), kEntries);
}

TEST_F(BackgroundLoadTest, AHeldProgressStaysThereAndHoldsTheSceneBackUntilReleased) {
    world->scenes().HoldProgressAt(0.45f);
    std::shared_ptr<AsyncOperation> op = world->scenes().LoadSceneAsync(kMatch);
    float last = 0.0f;
    for (int i = 0; i < kEntries + 30; ++i) {
        world->Frame(kDt);
        ASSERT_GE(op->progress, last);
        last = op->progress;
        ASSERT_LE(op->progress, 0.45f);
        ASSERT_TRUE(Showing("menu")) << "activation is allowed, but the load is not at 0.9";
    }
    EXPECT_EQ(op->progress, 0.45f);
    EXPECT_EQ(Prepared(), kEntries) << "the work itself went on";

    world->scenes().ReleaseProgress();
    world->Frame(kDt);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(Showing("pitch"));
}

struct NewerLoadCase {
    const char* name;
    std::function<std::shared_ptr<AsyncOperation>(World&)>
        ask;  // the newer load; null op for an immediate one
    bool newerIsBackground;
};

TEST_F(BackgroundLoadTest, ANewerLoadCancelsTheBackgroundOneSoItNeverReplacesTheNewerScene) {
    const NewerLoadCase cases[] = {
        {"an immediate load",
         [](World& w) {
             w.scenes().LoadScene(kOther);
             return nullptr;
         },
         false},
        {"another background load", [](World& w) { return w.scenes().LoadSceneAsync(kOther); }, true},
    };
    for (const NewerLoadCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        world->scenes().LoadScene(kFrontEnd);
        world->Frame(kDt);
        std::shared_ptr<AsyncOperation> stale = world->scenes().LoadSceneAsync(kMatch);
        world->Frame(kDt);
        world->Frame(kDt);
        std::shared_ptr<AsyncOperation> newer = tc.ask(*world);
        EXPECT_FALSE(world->scenes().loadingInBackground() && !tc.newerIsBackground);
        for (int i = 0; i < kEntries + 10; ++i) world->Frame(kDt);
        EXPECT_TRUE(Showing("other"));
        EXPECT_FALSE(Showing("pitch"));
        EXPECT_FALSE(stale->isDone) << "a cancelled load never completes";
        EXPECT_LT(stale->progress, 0.9f);
        if (newer) {
            EXPECT_TRUE(newer->isDone);
        }
        EXPECT_EQ(Prepared(), 2) << "the worker stopped after the two frames' assets";
        EXPECT_EQ(work.Ran().size(), 2u) << "the second case finds those two ready";
        EXPECT_TRUE(world->log().Contains("cancelled") || tc.newerIsBackground);
    }
}

TEST_F(BackgroundLoadTest, TheWorldGoingMidLoadLetsTheAssetInHandFinishAndJoinsTheWorker) {
    // Free running first: the gate opens only once.
    for (const bool lockstep : {false, true}) {
        SCOPED_TRACE(lockstep ? "lockstep" : "free running");
        world->scenes().SetLoadPacing(lockstep ? LoadPacing::Lockstep : LoadPacing::Free);
        gatedPath = lockstep ? "none" : Path(1);
        std::shared_ptr<AsyncOperation> op = world->scenes().LoadSceneAsync(kMatch);
        std::thread opener;
        if (lockstep) {
            world->Frame(kDt);
            world->Frame(kDt);
        } else {
            // The worker is inside entry 1; the gate opens while the world is being destroyed.
            while (work.Ran().size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            opener = std::thread([this] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                gate.Open();
            });
        }
        world.reset();
        if (opener.joinable()) opener.join();
        EXPECT_EQ(work.Ran().size(), 2u) << "nothing runs after the world is gone";
        EXPECT_FALSE(op->isDone);
        work.ran.clear();
        MakeWorld();
    }
}

// What a watcher of the run reads: each load asked for, the background load's progress as it
// moves, a cancellation, and each scene made active, in the order they happen.
TEST_F(BackgroundLoadTest, AWatcherIsToldOfEachLoadItsProgressItsCancellationAndEachActivation) {
    std::vector<std::string> told;
    world->scenes().SetObserver([&told](const SceneEvent& e) {
        static constexpr const char* kWords[] = {"load", "background", "progress", "cancelled", "active"};
        std::string line = std::string(kWords[static_cast<int>(e.kind)]) + " " + std::to_string(e.index);
        if (e.kind == SceneEvent::Kind::Progress) line += " " + std::to_string(e.progress).substr(0, 4);
        told.push_back(line);
    });
    std::shared_ptr<AsyncOperation> op = world->scenes().LoadSceneAsync(kMatch);
    op->allowSceneActivation = false;
    for (int i = 0; i < kEntries + 5; ++i) world->Frame(kDt);
    op->allowSceneActivation = true;
    world->Frame(kDt);
    world->scenes().LoadSceneAsync(kMatch);
    world->Frame(kDt);
    world->scenes().LoadScene(kOther);
    world->Frame(kDt);
    const std::vector<std::string> expected{
        "background 1",    "progress 1 0.15", "progress 1 0.30", "progress 1 0.45", "progress 1 0.60",
        "progress 1 0.75", "progress 1 0.90", "active 1",        "background 1",    "progress 1 0.15",
        "cancelled 1",     "load 2",          "active 2"};
    EXPECT_EQ(told, expected);
}

TEST(ResourcesAcrossThreads, EachPathIsMadeOnceWhicheverThreadsAskForIt) {
    Log log;
    Resources resources(log);
    std::atomic<int> loads{0};
    resources.SetLoader<Texture>([&](const std::string& path) -> std::unique_ptr<Resource> {
        ++loads;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // long enough for the others to ask too
        return std::make_unique<Texture>(path, 8, 8);
    });
    std::atomic<int> makes{0};
    std::vector<Texture*> loaded(8, nullptr);
    std::vector<Material*> made(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        threads.emplace_back([&, i] {
            loaded[i] = resources.Load<Texture>("score");
            made[i] = &resources.Make<Material>("Materials/kit", [&] {
                ++makes;
                return std::make_unique<Material>("Materials/kit", Vec4(1.0f));
            });
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(loads.load(), 1);
    EXPECT_EQ(makes.load(), 1);
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        EXPECT_EQ(loaded[i], loaded[0]);
        EXPECT_EQ(made[i], made[0]);
    }
    ASSERT_NE(loaded[0], nullptr);
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST(ResourcesAcrossThreads, APrefetchThatFindsNothingIsSilentAndTheLaterLoadReportsIt) {
    Log log;
    log.KeepRecent(8);
    Resources resources(log);
    EXPECT_FALSE(resources.Prefetch<Texture>("score"));
    EXPECT_EQ(log.errorCount(), 0u);
    EXPECT_EQ(resources.Load<Texture>("score"), nullptr);
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.Contains("\"score\""));
}

}  // namespace
