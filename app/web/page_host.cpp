#include "app/web/page_host.hpp"

#include <emscripten.h>

#include <string>

#include "engine/host/host_bridge.hpp"

namespace touchline::web {
namespace {

engine::DesktopHost* pageHost = nullptr;

// 1 when the page has a function by that name and called it.
EM_JS(int, touchline_page_call, (const char* method), {
    var host = window["touchlineHost"];
    var name = UTF8ToString(method);
    if (!host || typeof host[name] != "function") return 0;
    try {
        host[name]();
    } catch (e) {
        console.error("touchlineHost." + name + " failed: " + e);
    }
    return 1;
});

}  // namespace

void HostAdvertsInPage(engine::World& world) {
    auto* host = dynamic_cast<engine::DesktopHost*>(&world.host());
    if (host == nullptr) return;
    pageHost = host;
    host->SetOutsideHost(
        [](std::string_view method) { return touchline_page_call(std::string(method).c_str()) != 0; });
}

}  // namespace touchline::web

// The page's reward: the text goes to the receiver the game named for rewards, as a phone's host
// sends it, with the same checks on the way in.
extern "C" EMSCRIPTEN_KEEPALIVE void touchline_reward(const char* gold) {
    engine::DesktopHost* host = touchline::web::pageHost;
    if (host == nullptr || gold == nullptr) return;
    host->Post(host->reward().receiver, host->reward().message, gold);
}
