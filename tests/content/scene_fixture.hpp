#pragma once
// The match scene as the game builds it, with the generated art, in a fresh world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/process_statics.hpp"
#include "tests/content/log_errors.hpp"

namespace content::testing {

class MatchSceneTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    MatchSceneTest() {
        touchline::ResetProcessStatics();
        world.log().KeepRecent(4096);
        world.random().Seed(7);
        engine::InstallAssetLoaders(world.resources(), engine::FindAssetRoot(nullptr));
        RegisterScenes(world);
        world.scenes().LoadScene(kMatchScene);
        world.Frame(0.0f);  // applies the load
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kDt);
    }

    std::vector<std::string> Errors() { return ErrorLines(world.log()); }

    engine::World world;
};

}  // namespace content::testing
