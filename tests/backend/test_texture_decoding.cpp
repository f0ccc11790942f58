// The window's texture loader decodes each picture as it reads it, so a background load leaves
// drawing only the upload; the pixels come premultiplied, like the ones read at draw time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes.hpp"
#include "engine/backend/sdl_gles/image_io.hpp"
#include "engine/backend/sdl_gles/texture_cache.hpp"
#include "engine/backend/sdl_gles/window_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/process_statics.hpp"

namespace engine {
namespace {

TEST(TextureDecoding, TheLoaderGivesEachTextureItsPremultipliedPixels) {
    Log log;
    Resources resources(log);
    const std::string root = FindAssetRoot(nullptr).string();
    InstallDecodingTextureLoader(resources, root);
    for (const char* path : {"score", "controls/pass_button", "pause"}) {
        SCOPED_TRACE(path);
        const Texture* t = resources.Load<Texture>(path);
        ASSERT_NE(t, nullptr);
        const std::optional<RgbaImage> file = LoadPng(TextureFile(root, path).string());
        ASSERT_TRUE(file);
        EXPECT_EQ(t->width(), file->width);
        EXPECT_EQ(t->height(), file->height);
        ASSERT_EQ(t->pixels().size(), file->pixels.size());
        bool sawTranslucent = false;
        for (std::size_t i = 0; i < file->pixels.size(); i += 4) {
            const unsigned a = file->pixels[i + 3];
            sawTranslucent = sawTranslucent || (a > 0 && a < 255);
            for (std::size_t c = 0; c < 3; ++c) {
                ASSERT_EQ(t->pixels()[i + c], (file->pixels[i + c] * a + 127) / 255) << "byte " << i + c;
            }
            ASSERT_EQ(t->pixels()[i + 3], a);
        }
        EXPECT_TRUE(sawTranslucent) << "a picture with soft edges shows the premultiplying";
    }
    EXPECT_EQ(resources.Load<Texture>("no such picture"), nullptr);
    EXPECT_EQ(log.errorCount(), 1u);
}

TEST(TextureDecoding, AMatchLoadedInTheBackgroundInTheWindowIsDrawnWithTheWorkersPixels) {
    touchline::ResetProcessStatics();
    World world;
    const std::string root = FindAssetRoot(nullptr).string();
    InstallAssetLoaders(world.resources(), root);
    content::RegisterScenes(world);
    WindowBackend backend(world, WindowOptions::Hidden(320, 180, root));
    std::shared_ptr<AsyncOperation> op = world.scenes().LoadSceneAsync(content::kMatchScene);
    for (int i = 0; i < 100000 && !op->isDone; ++i) {
        backend.PumpEvents();
        backend.Frame(1.0f / 60.0f);
    }
    ASSERT_TRUE(op->isDone);
    for (int i = 0; i < 3; ++i) {
        backend.PumpEvents();
        backend.Frame(1.0f / 60.0f);
    }
    const Texture* score = world.resources().Load<Texture>("score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->pixels().size(), static_cast<std::size_t>(score->width()) * score->height() * 4)
        << "decoded when the worker loaded it";
    EXPECT_NE(world.gui().drawList().FindTexture(score), nullptr) << "the score bar is drawn";
    EXPECT_GT(world.scenes().lastLoadWorkSeconds(), 0.0);
}

}  // namespace
}  // namespace engine
