#pragma once
// The match test context: the match scene as the game builds it, with the generated art, in a
// fresh world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/process_statics.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/log_errors.hpp"

namespace touchline::testing {

class MatchSceneTest : public ::testing::Test {
protected:
    static constexpr float kDt = touchline::testing::kDt;

    MatchSceneTest() {
        ResetProcessStatics();
        world.log().KeepRecent(4096);
        world.random().Seed(7);
        engine::InstallAssetLoaders(world.resources(), engine::FindAssetRoot(nullptr));
        content::RegisterScenes(world);
        world.scenes().LoadScene(content::kMatchScene);
        world.Frame(0.0f);  // applies the load
    }

    void Frames(int n) { StepFrames(world, n); }

    std::vector<std::string> Errors() { return ErrorLines(world.log()); }

    engine::World world;
};

}  // namespace touchline::testing
