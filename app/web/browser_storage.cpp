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
        FS.syncfs(
            true, function(err) {
                // What IndexedDB holds now, so that a file gone from the folder goes from there too.
                if (!err) {
                    IDBFS.getLocalSet(
                        FS.lookupPath(dir).node.mount, function(e, set) {
                            if (!e) Module["touchlineStoredPaths"] = Object.keys(set.entries);
                        });
                }
                finish(err);
            });
    } catch (e) {
        finish(e);
    }
});

// The copy out. Not FS.syncfs, which first reads what IndexedDB holds and writes only after that
// answer: a page closed at once after a purchase would lose it. Here the one write transaction,
// with every file of the folder in it, is made and committed before this returns; the folder is a
// few small files. A file that has left the folder since the last copy (a journal SQLite removed)
// is removed from IndexedDB in the same transaction, so it can never come back beside a newer
// database.
EM_JS(void, touchline_storage_copy, (const char* folder), {
    var dir = UTF8ToString(folder);
    var finish = function(err) {
        Module["touchlineStorageError"] = err ? String(err.message || err) : "";
        Module["_touchline_storage_copied"]();
    };
    try {
        var mount = FS.lookupPath(dir).node.mount;
        var local = null;
        IDBFS.getLocalSet(
            mount, function(err, set) {
                if (err) throw err;
                local = set.entries;
            });
        IDBFS.getDB(
            mount.mountpoint, function(err, db) {
                if (err) return finish(err);
                var tx = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
                var store = tx.objectStore(IDBFS.DB_STORE_NAME);
                tx.oncomplete = function() { finish(null); };
                tx.onabort = function() { finish(tx.error || new Error("the copy was aborted")); };
                Object.keys(local).forEach(function(path) {
                    IDBFS.loadLocalEntry(
                        path, function(err, entry) {
                            if (err) throw err;
                            store.put(entry, path);
                        });
                });
                (Module["touchlineStoredPaths"] || []).forEach(function(path) {
                    if (!(path in local)) store.delete(path);
                });
                Module["touchlineStoredPaths"] = Object.keys(local);
                if (tx.commit) tx.commit();
            });
    } catch (e) {
        finish(e);
    }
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
    touchline_storage_copy(kStorageFolder);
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
