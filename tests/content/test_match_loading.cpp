// The match loaded in the background: its files read on the worker and nowhere else, the
// builder's shared meshes and clips the ones the worker made, and the same match as an
// immediate load builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "content/match/match_scene.hpp"
#include "content/scenes.hpp"
#include "engine/animation/animation.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/process_statics.hpp"
#include "tests/support/log_errors.hpp"

namespace content::testing {
namespace {

using touchline::testing::ErrorLines;

constexpr float kDt = 1.0f / 60.0f;

// Every file read, and whether it was read on the thread that runs the frames.
struct FileReads {
    std::mutex mutex;
    std::vector<std::string> onFrameThread;
    std::vector<std::string> elsewhere;
    std::vector<std::string> byTheMenu;  // read on the frame thread before the match's load began
    std::thread::id frameThread = std::this_thread::get_id();
    void Note(const std::string& path) {
        const std::lock_guard lock(mutex);
        (std::this_thread::get_id() == frameThread ? onFrameThread : elsewhere).push_back(path);
    }
};

// The game's file loaders, with each read written down first.
void InstallWatchedLoaders(engine::World& world, engine::Resources& files, FileReads& reads) {
    engine::InstallAssetLoaders(files, engine::FindAssetRoot(nullptr));
    world.resources().SetLoader<engine::Texture>(
        [&](const std::string& path) -> std::unique_ptr<engine::Resource> {
            reads.Note(path);
            const engine::Texture* t = files.Load<engine::Texture>(path);
            return t ? std::make_unique<engine::Texture>(path, t->width(), t->height()) : nullptr;
        });
    world.resources().SetLoader<engine::AudioClip>(
        [&](const std::string& path) -> std::unique_ptr<engine::Resource> {
            reads.Note(path);
            const engine::AudioClip* c = files.Load<engine::AudioClip>(path);
            return c ? std::make_unique<engine::AudioClip>(path, c->length()) : nullptr;
        });
    world.resources().SetLoader<engine::Font>(
        [&](const std::string& path) -> std::unique_ptr<engine::Resource> {
            reads.Note(path);
            const engine::Font* f = files.Load<engine::Font>(path);
            if (f == nullptr) return nullptr;
            auto font = std::make_unique<engine::Font>(path);
            font->filePath = f->filePath;
            return font;
        });
}

// Runs frames of the front end until the background load of the match has taken over.
std::shared_ptr<engine::AsyncOperation> LoadMatchInTheBackground(engine::World& world,
                                                                 FileReads* reads = nullptr) {
    world.scenes().LoadScene(kFrontEndScene);
    world.Frame(kDt);
    world.Frame(kDt);  // the menu's first frame loads its own pictures
    if (reads != nullptr) std::swap(reads->byTheMenu, reads->onFrameThread);
    std::shared_ptr<engine::AsyncOperation> op = world.scenes().LoadSceneAsync(kMatchScene);
    for (int i = 0; i < 200 && !op->isDone; ++i) world.Frame(kDt);
    return op;
}

// Where everything is and which way it faces, object by object, in name order: objects kept
// from the front end (the host's receiver) come first in creation order after a menu.
std::string Snapshot(const engine::World& world) {
    std::vector<std::string> lines;
    for (const auto& o : world.objects()) {
        std::ostringstream out;
        out.precision(9);
        const engine::Vec3 p = o->transform().position();
        const engine::Quat q = o->transform().rotation();
        out << o->name() << ' ' << p.x << ' ' << p.y << ' ' << p.z << ' ' << q.w << ' ' << q.x << ' ' << q.y
            << ' ' << q.z << ' ' << o->components().size();
        lines.push_back(out.str());
    }
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const std::string& line : lines) all += line + '\n';
    return all;
}

class MatchLoadingTest : public ::testing::Test {
protected:
    MatchLoadingTest() { touchline::ResetProcessStatics(); }
};

TEST_F(MatchLoadingTest, EveryFileTheMatchUsesIsReadOnTheWorkerOnce) {
    FileReads reads;
    engine::World world;
    world.log().KeepRecent(4096);
    engine::Resources files(world.log());
    InstallWatchedLoaders(world, files, reads);
    RegisterScenes(world);
    ASSERT_TRUE(LoadMatchInTheBackground(world, &reads)->isDone);
    for (int i = 0; i < 240; ++i) world.Frame(kDt);  // kick-off, whistle, play

    EXPECT_EQ(reads.onFrameThread, std::vector<std::string>{}) << "the asset list misses these";
    std::vector<std::string> sorted = reads.elsewhere;
    sorted.insert(sorted.end(), reads.byTheMenu.begin(), reads.byTheMenu.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a file read twice";
    // The pictures the menu shares with the match (the dialog's panel, say) are in memory already.
    const engine::AssetList assets = MatchAssets();
    std::size_t sharedWithTheMenu = 0;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        sharedWithTheMenu += std::count(reads.byTheMenu.begin(), reads.byTheMenu.end(), assets.name(i));
    }
    EXPECT_EQ(reads.elsewhere.size() + sharedWithTheMenu, assets.size() - 7)
        << "all but the 7 made by code are files";
    EXPECT_EQ(ErrorLines(world.log()), std::vector<std::string>{});
}

TEST_F(MatchLoadingTest, TheBuilderDrawsAndAnimatesWithWhatTheWorkerMade) {
    engine::World world;
    engine::InstallAssetLoaders(world.resources(), engine::FindAssetRoot(nullptr));
    RegisterScenes(world);
    std::shared_ptr<engine::AsyncOperation> op = world.scenes().LoadSceneAsync(kMatchScene);
    op->allowSceneActivation = false;
    while (op->progress < 0.9f) world.Frame(kDt);
    // Everything shared is made before the scene exists.
    engine::Resources& res = world.resources();
    for (const char* path :
         {"Meshes/rig_torso", "Meshes/ball", "Meshes/Stand Left", "Meshes/stadium_grass"}) {
        EXPECT_TRUE(res.Has<engine::MeshAsset>(path)) << path;
    }
    for (const char* path : {"Clips/player", "Clips/oponent", "Clips/keeper"}) {
        EXPECT_TRUE(res.Has<engine::ClipSet>(path)) << path;
    }
    const std::shared_ptr<engine::Mesh> torso = res.Load<engine::MeshAsset>("Meshes/rig_torso")->mesh;
    const auto& keeperClips = res.Load<engine::ClipSet>("Clips/keeper")->clips;
    op->allowSceneActivation = true;
    world.Frame(kDt);
    ASSERT_TRUE(op->isDone);

    int torsos = 0;
    for (engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>()) {
        if (r->mesh && r->mesh->name == "rig_torso") {
            EXPECT_EQ(r->mesh, torso);
            ++torsos;
        }
    }
    EXPECT_EQ(torsos, 22) << "twenty outfield players and two keepers";
    const engine::GameObject* keeper = world.FindWithTag("GoalKeeper");
    ASSERT_NE(keeper, nullptr);
    const engine::Animation* anim = keeper->GetComponent<engine::Animation>();
    ASSERT_NE(anim, nullptr);
    ASSERT_FALSE(keeperClips.empty());
    EXPECT_TRUE(anim->HasClip(keeperClips.front()->name()));
    EXPECT_GE(keeperClips.front().use_count(), 3) << "the set, and both keepers' players, share each clip";
}

// The match as built, and after fifteen seconds of play. The game's statics are process-wide, so
// one match runs at a time.
std::vector<std::string> PlayMatch(bool inTheBackground) {
    touchline::ResetProcessStatics();
    engine::World world;
    world.random().Seed(11);
    engine::InstallAssetLoaders(world.resources(), engine::FindAssetRoot(nullptr));
    RegisterScenes(world);
    if (inTheBackground) {
        EXPECT_TRUE(LoadMatchInTheBackground(world)->isDone);
    } else {
        world.scenes().LoadScene(kMatchScene);
        world.Frame(kDt);
    }
    std::vector<std::string> shots{Snapshot(world)};
    for (int i = 0; i < 900; ++i) world.Frame(kDt);
    shots.push_back(Snapshot(world));
    return shots;
}

// The first line where two snapshots differ, or empty.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream ia(a);
    std::istringstream ib(b);
    std::string la;
    std::string lb;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(ia, la));
        const bool moreB = static_cast<bool>(std::getline(ib, lb));
        if (!moreA && !moreB) return {};
        if (la != lb || moreA != moreB) return "\n  " + la + "\n  " + lb;
    }
}

TEST_F(MatchLoadingTest, AMatchLoadedInTheBackgroundPlaysAsOneLoadedAtOnce) {
    const std::vector<std::string> now = PlayMatch(false);
    const std::vector<std::string> background = PlayMatch(true);
    ASSERT_EQ(now.size(), 2u);
    ASSERT_EQ(background.size(), 2u);
    EXPECT_EQ(FirstDifference(now[0], background[0]), "") << "as built";
    EXPECT_EQ(FirstDifference(now[1], background[1]), "") << "after fifteen seconds of play";
    EXPECT_NE(now[0], now[1]) << "the match moved";
}

}  // namespace
}  // namespace content::testing
