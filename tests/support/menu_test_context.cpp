#include "tests/support/menu_test_context.hpp"

#include <algorithm>

#include "content/scenes.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gui/gui.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_files.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/host/host_names.hpp"
#include "game/process_statics.hpp"

namespace touchline::testing {

MenuTestContext::MenuTestContext() : MenuTestContext(Options{}) {}

MenuTestContext::MenuTestContext(const Options& options) : world_(std::make_unique<engine::World>()) {
    if (options.resetStatics) ResetProcessStatics();
    world_->log().KeepRecent(4096);
    world_->screen() = {options.width, options.height};
    if (!options.storePath.empty()) {
        fileStore_ = engine::Store::Open(options.storePath, world_->log());
        world_->SetStore(fileStore_.get());
    }
    for (const auto& [key, value] : options.ints) store().SetInt(key, value);
    for (const auto& [key, value] : options.floats) store().SetFloat(key, value);
    engine::InstallAssetLoaders(world_->resources(), engine::FindAssetRoot(nullptr));
    content::RegisterScenes(*world_);
    world_->scenes().LoadScene(content::kFrontEndScene);
    world_->Frame(0.0f);  // applies the load
    Frames(1);            // the menu starts and draws once
}

MenuTestContext::~MenuTestContext() {
    world_.reset();  // before the store it writes to
}

Menu* MenuTestContext::menu() const { return world_->FindObjectOfType<Menu>(); }

menu_layout::MenuRects MenuTestContext::rects() const {
    const Menu* m = menu();
    return m != nullptr ? m->rects() : menu_layout::MenuRects{};
}

int MenuTestContext::activeScene() const { return world_->scenes().activeScene(); }

void MenuTestContext::Frames(int n) { StepFrames(*world_, n, kDt); }

namespace {
engine::Vec2 Centre(const engine::ScreenRect& r) { return {r.x + r.width / 2.0f, r.y + r.height / 2.0f}; }
}  // namespace

void MenuTestContext::Click(const engine::ScreenRect& rect) {
    const auto height = static_cast<float>(world_->screen().height);
    const engine::Vec2 at = engine::FlipY(Centre(rect), height);
    world_->input().PointerDown(0, at);
    Frames(1);
    world_->input().PointerUp(0, at);
    Frames(1);
}

void MenuTestContext::Drag(engine::Vec2 from, engine::Vec2 to) {
    const auto height = static_cast<float>(world_->screen().height);
    world_->input().PointerDown(0, engine::FlipY(from, height));
    Frames(1);
    world_->input().PointerMove(0, engine::FlipY(to, height));
    Frames(1);
    world_->input().PointerUp(0, engine::FlipY(to, height));
    Frames(1);
}

void MenuTestContext::PressKey(engine::KeyCode key) {
    world_->input().KeyDown(key);
    world_->input().KeyUp(key);
    Frames(2);
}

void MenuTestContext::SendReward(const std::string& amount) {
    world_->host().Post(host_names::kReceiver, host_names::kReward, amount);
}

const engine::DrawList& MenuTestContext::drawList() const { return world_->gui().drawList(); }

const engine::Texture* MenuTestContext::Texture(const char* path) {
    return world_->resources().Load<engine::Texture>(path);
}

int MenuTestContext::DrawsAt(const char* texture, const engine::ScreenRect& rect) {
    const engine::Texture* t = Texture(texture);
    const auto& commands = drawList().commands();
    return static_cast<int>(
        std::count_if(commands.begin(), commands.end(), [&](const engine::DrawCommand& c) {
            return c.kind == engine::DrawCommand::Kind::Texture && c.texture == t && c.rect == rect;
        }));
}

bool MenuTestContext::ShowsText(const std::string& text) const {
    return drawList().FindText(text) != nullptr;
}

int MenuTestContext::clicks() const {
    const engine::RecordingAudioDevice* recorder = world_->audio().recorder();
    if (recorder == nullptr) return 0;
    return static_cast<int>(std::count_if(recorder->played().begin(), recorder->played().end(),
                                          [](const auto& p) { return p.clip == "Button_Back"; }));
}

std::vector<std::string> MenuTestContext::hostCalls() const {
    const auto* desktop = dynamic_cast<const engine::DesktopHost*>(&world_->host());
    return desktop != nullptr ? desktop->calls() : std::vector<std::string>{};
}

int MenuTestContext::hostCalls(const std::string& method) const {
    const std::vector<std::string> calls = hostCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), method));
}

}  // namespace touchline::testing
