// Touchline in a browser page. The browser owns the frame loop: the game lives in one object on
// the heap, stepped at each animation frame, and nothing here ever waits. The page's storage is
// read in first; the game then opens on the title screen.
//
// Arguments (Module.arguments, set by the page): those of `touchline play`; --events, which
// writes the game's event log (as `sim --events` does) to the console, one JSON object a line;
// and --log, which writes the game's plain log lines there too, not only its errors.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/cli.hpp"
#include "app/data_store.hpp"
#include "app/play_session.hpp"
#include "app/sim/game_watch.hpp"
#include "app/web/browser_storage.hpp"
#include "app/web/controls_report.hpp"
#include "app/web/layout_report.hpp"
#include "app/web/page_host.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/frame_stepper.hpp"
#include "engine/loop/pixel_ratio_cap.hpp"
#include "engine/store/store_sync.hpp"

namespace touchline::web {
namespace {

// Where the build puts the asset folder in the page's file system.
constexpr const char* kAssetRoot = "/assets";

struct WebGame {
    app::PlayCommand cmd;
    bool events = false;
    bool logLines = false;
    std::string storageError;
    BrowserStorageCopy copy;
    std::unique_ptr<app::PlaySession> session;
    std::unique_ptr<engine::StoreSync> sync;
    std::unique_ptr<sim::GameWatch> watch;
    std::unique_ptr<LayoutReport> layout;
    std::unique_ptr<ControlsReport> controls;
    engine::FrameStepper stepper;
    std::optional<engine::PixelRatioCap> pixelRatio;
    double lastFrameMs = 0.0;
};

WebGame* game = nullptr;
// CSS pixels, from the page, which may tell them before main runs.
engine::SafeInsets safeArea;

void PrintEvent(const nlohmann::json& line) {
    const std::string text = line.dump();
    std::printf("%s\n", text.c_str());
}

std::unique_ptr<engine::Store> OpenStore(engine::Log& log) {
    // A page has no log file: its errors go to the console, and with --log its plain lines too
    // (the opposing keeper writes one a frame).
    log.Open("", game->logLines);
    log.EchoErrorsToStderr(true);
    if (!game->storageError.empty()) {
        log.Error("the browser's storage cannot be used (" + game->storageError + "); nothing is saved");
        return engine::Store::OpenInMemory(
            "the browser gives this page no storage (" + game->storageError + ")", log);
    }
    return app::OpenDataStore(kStorageFolder, log, "touchline");
}

void Observe() {
    if (!game->watch) return;
    game->watch->Observe();
    game->layout->Observe(game->session->world());
    game->controls->Observe(game->session->world());
}

EM_JS(double, touchline_device_pixel_ratio, (),
      { return (typeof devicePixelRatio == "number" && devicePixelRatio) || 1; });

// The canvas's new pixels per CSS pixel; SDL sizes it again at the resize.
EM_JS(void, touchline_cap_pixel_ratio, (double cap, int resize), {
    Module["touchlinePixelRatioCap"] = cap;
    if (resize) window.dispatchEvent(new Event("resize"));
});

void FollowPixelRatio(double gapMs, double gameMs, bool drew) {
    if (!game->pixelRatio->Frame(gapMs, gameMs, drew)) return;
    const double ratio = game->pixelRatio->ratio();
    char text[96];
    std::snprintf(text, sizeof text, "the pictures come slowly: %.2f pixels per CSS pixel from now on",
                  ratio);
    game->session->world().log().Info(text);
    touchline_cap_pixel_ratio(ratio, 1);
}

void StartSession() {
    game->pixelRatio.emplace(touchline_device_pixel_ratio());
    touchline_cap_pixel_ratio(game->pixelRatio->ratio(), 0);
    app::PlayPlatform platform;
    platform.openStore = OpenStore;
    platform.window.assetRoot = kAssetRoot;
    platform.window.title = "Touchline";
    platform.window.keepLandscape = false;
    // No threads in the page: the match loads one asset a frame behind the bar.
    platform.window.loadPacing = engine::LoadPacing::FrameThread;
    game->session = std::make_unique<app::PlaySession>(game->cmd, std::move(platform));
    game->session->backend().SetSafeInsets(safeArea);
    engine::World& world = game->session->world();
    engine::Store& store = game->session->store();
    HostAdvertsInPage(world);
    game->sync = std::make_unique<engine::StoreSync>(game->copy, world.log());
    if (store.persistent()) {
        store.SetCommitListener([] { game->sync->Request(); });
        WhenPageHidden([] { game->sync->Request(); });
    }
    if (game->events) {
        game->watch = std::make_unique<sim::GameWatch>(world, PrintEvent);
        game->layout = std::make_unique<LayoutReport>(PrintEvent);
        game->controls = std::make_unique<ControlsReport>(PrintEvent);
        Observe();
    }
}

// The page is told when the game has ended (the back key on the match-up page quits), so that it
// says the page can be closed instead of leaving a still picture.
EM_JS(void, touchline_tell_page_ended, (), {
    if (Module["onGameEnded"]) Module["onGameEnded"]();
});

EM_BOOL Ended() {
    touchline_tell_page_ended();
    return EM_FALSE;
}

EM_BOOL AnimationFrame(double timeMs, void*) {
    if (!game->session) return EM_TRUE;  // the storage is still being read
    app::PlaySession& session = *game->session;
    engine::WindowBackend& backend = session.backend();
    if (!backend.PumpEvents()) return Ended();
    // A still screen is looked at slowly and drawn only when its picture changed.
    const bool idleScreen = session.idle();
    const bool still = idleScreen && !backend.inputArrived();
    const engine::FramePlan plan = game->stepper.Plan(timeMs / 1000.0, still);
    const double began = emscripten_get_now();
    for (int i = 0; i < plan.gameFrames; ++i) {
        backend.RunGameFrames(1, plan.draw && i == plan.gameFrames - 1, idleScreen);
        Observe();
    }
    FollowPixelRatio(timeMs - game->lastFrameMs, emscripten_get_now() - began,
                     plan.draw && plan.gameFrames > 0);
    game->lastFrameMs = timeMs;
    return session.world().quitRequested() ? Ended() : EM_TRUE;
}

}  // namespace
}  // namespace touchline::web

// The page held upright, from the page: the game pauses as when the app goes to the background.
extern "C" EMSCRIPTEN_KEEPALIVE void touchline_pause() {
    using touchline::web::game;
    if (game != nullptr && game->session) game->session->world().input().LoseFocus();
}

// The screen's safe-area insets in CSS pixels, from the page, at the start and whenever they
// change (the phone turned round brings the notch to the other side).
extern "C" EMSCRIPTEN_KEEPALIVE void touchline_safe_area(double left, double top, double right,
                                                         double bottom) {
    using touchline::web::game;
    touchline::web::safeArea = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                                static_cast<float>(bottom)};
    if (game != nullptr && game->session) game->session->backend().SetSafeInsets(touchline::web::safeArea);
}

// The phone's back gesture or button, from the page: the game's back key, as Escape is on the
// desktop. Pressed now, released a frame later.
extern "C" EMSCRIPTEN_KEEPALIVE void touchline_back() {
    using touchline::web::game;
    if (game == nullptr || !game->session) return;
    engine::Input& input = game->session->world().input();
    input.KeyDown(engine::KeyCode::Escape);
    input.KeyUp(engine::KeyCode::Escape);
}

int main(int argc, char** argv) {
    using touchline::web::game;
    game = new touchline::web::WebGame();  // lives as long as the page
    std::vector<const char*> args;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strcmp(argv[i], "--events") == 0) {
            game->events = true;
        } else if (i > 0 && std::strcmp(argv[i], "--log") == 0) {
            game->logLines = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    const touchline::app::ParseResult parsed =
        touchline::app::ParseCommandLine(static_cast<int>(args.size()), args.data());
    const auto* play = parsed.command ? std::get_if<touchline::app::PlayCommand>(&*parsed.command) : nullptr;
    if (play == nullptr) {
        std::fprintf(stderr, "touchline: the page runs the game only: %s\n", parsed.error.c_str());
        return 2;
    }
    game->cmd = *play;
    touchline::web::OpenBrowserStorage([](const std::string& error) {
        game->storageError = error;
        try {
            touchline::web::StartSession();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "touchline: %s\n", e.what());
        }
    });
    emscripten_request_animation_frame_loop(touchline::web::AnimationFrame, nullptr);
    return 0;
}
