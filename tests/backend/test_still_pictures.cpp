// A still screen is presented only when its picture changes: a new label or a moved mesh shows,
// the same picture is not drawn again, and a window that lost its picture (exposed, resized)
// gets it back. Frames that must show (a screenshot) are drawn whatever they hold.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl_gles/window_backend.hpp"
#include "engine/gui/gui.hpp"
#include "tests/backend/backend_fixture.hpp"

namespace engine::backend_test {
namespace {

struct Caption : Component {
    std::string text = "PAUSED";
    void OnGUI() override { world().gui().Label({20, 20, 200, 40}, text); }
};

TEST_F(BackendTest, AStillScreenIsPresentedOnlyWhenItsPictureChanges) {
    AddCamera({0, 3, -6}, {0, 0, 0});
    MeshRenderer& box = AddMesh("box", Box({0.5f, 0.5f, 0.5f}), {0, 0.5f, 0}, {1, 0, 0, 1});
    Caption& caption = world_.CreateObject("caption").AddComponent<Caption>();
    WindowBackend backend(world_, HiddenWindow());
    const auto presentedAfter = [&](const std::function<void()>& change) {
        const auto before = backend.renderer().presented();
        if (change) change();
        backend.PumpEvents();
        backend.Frame(1.0f / 60.0f, true, true);
        return backend.renderer().presented() - before;
    };
    struct Step {
        std::string name;
        std::function<void()> change;
        int presented;
    };
    const Step steps[] = {
        {"the first picture", {}, 1},
        {"the same picture", {}, 0},
        {"the same picture again", {}, 0},
        {"a new label", [&] { caption.text = "PAUSE"; }, 1},
        {"a mesh moved",
         [&] {
             box.transform().SetPosition({0.1f, 0.5f, 0});
         },
         1},
        {"a mesh recoloured",
         [&] {
             box.color = {0, 0, 1, 1};
         },
         1},
        {"nothing since", {}, 0},
        {"the window exposed", [&] { backend.renderer().ForgetPresented(); }, 1},
        {"the window resized", [&] { backend.window().SetSize(400, 240); }, 1},
        {"a screenshot", [&] { backend.renderer().CaptureNextFrame(); }, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(presentedAfter(step.change), step.presented);
    }
    // A busy screen presents every picture it is asked for.
    const auto before = backend.renderer().presented();
    backend.Frame(1.0f / 60.0f, true, false);
    EXPECT_EQ(backend.renderer().presented() - before, 1);
    // A still screen after a busy one that showed something else is drawn again, even when it
    // is the picture the last still frame showed.
    const Vec3 still = box.transform().position();
    box.transform().SetPosition({-0.2f, 0.5f, 0});
    backend.Frame(1.0f / 60.0f, true, false);
    box.transform().SetPosition(still);
    EXPECT_EQ(presentedAfter({}), 1);
    EXPECT_EQ(presentedAfter({}), 0);
}

}  // namespace
}  // namespace engine::backend_test
