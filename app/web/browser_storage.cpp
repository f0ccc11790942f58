#include "app/web/browser_storage.hpp"

#include <emscripten.h>

#include <array>
#include <utility>

namespace touchline::web {
namespace {

// The page's callbacks land in these; there is one page, and one of each under way at a time.
std::function<void(const std::string&)> storageReady;
std::function<void(const std::string&)> copyDone;
std::function<void()> pageHidden;

// The text of the last storage error the page met, kept on the JS side between the callback and
// our read of it.
EM_JS(void, touchline_storage_error_text, (char* buffer, int size),
      { stringToUTF8(Module["touchlineStorageError"] || "", buffer, size); });

std::string LastError() {
    std::array<char, 512> text{};
    touchline_storage_error_text(text.data(), static_cast<int>(text.size()));
    return text.data();
}

EM_JS(void, touchline_storage_open, (const char* folder), {
    var dir = UTF8ToString(folder);
    var finish = function(err) {
        Module["touchlineStorageError"] = err ? String(err.message || err) : "";
        Module["_touchline_storage_opened"]();
    };
    try {
        if (typeof indexedDB == "undefined" || !indexedDB) throw new Error("this browser has no IndexedDB");
        FS.mkdir(dir);
        FS.mount(IDBFS, {}, dir);
        FS.syncfs(true, finish);
    } catch (e) {
        finish(e);
    }
});

EM_JS(void, touchline_storage_copy, (), {
    FS.syncfs(
        false, function(err) {
            Module["touchlineStorageError"] = err ? String(err.message || err) : "";
            Module["_touchline_storage_copied"]();
        });
});

EM_JS(void, touchline_watch_page_hidden, (), {
    var hidden = function() { Module["_touchline_page_hidden"](); };
    document.addEventListener(
        "visibilitychange", function() {
            if (document.visibilityState == "hidden") hidden();
        });
    window.addEventListener("pagehide", hidden);
});

}  // namespace

void OpenBrowserStorage(std::function<void(const std::string& error)> ready) {
    storageReady = std::move(ready);
    touchline_storage_open(kStorageFolder);
}

void BrowserStorageCopy::Start(std::function<void(const std::string& error)> done) {
    copyDone = std::move(done);
    touchline_storage_copy();
}

void WhenPageHidden(std::function<void()> hidden) {
    pageHidden = std::move(hidden);
    touchline_watch_page_hidden();
}

}  // namespace touchline::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void touchline_storage_opened() {
    auto ready = std::exchange(touchline::web::storageReady, nullptr);
    if (ready) ready(touchline::web::LastError());
}

EMSCRIPTEN_KEEPALIVE void touchline_storage_copied() {
    auto done = std::exchange(touchline::web::copyDone, nullptr);
    if (done) done(touchline::web::LastError());
}

EMSCRIPTEN_KEEPALIVE void touchline_page_hidden() {
    if (touchline::web::pageHidden) touchline::web::pageHidden();
}
}
