#pragma once
// The page's lasting storage: a folder of the in-memory file system that IndexedDB keeps
// (IDBFS). Its files are read in once, when the page opens, before the store may open; after
// that each commit, and the page being hidden or closed, copies the folder back out, one copy at
// a time.
#include <functional>
#include <string>

#include "engine/store/store_sync.hpp"

namespace touchline::web {

// The folder the store's file lives in.
inline constexpr const char* kStorageFolder = "/touchline";

// Mounts the folder and reads IndexedDB into it; `ready` hears the error, empty when the folder
// holds what the page saved before. On an error (a private window, storage refused) the folder
// must not be used.
void OpenBrowserStorage(std::function<void(const std::string& error)> ready);

// The copy of the folder back to IndexedDB, written in one transaction committed at once.
class BrowserStorageCopy final : public engine::StoreCopyTarget {
public:
    void Start(std::function<void(const std::string& error)> done) override;
};

// Calls `hidden` whenever the page is hidden (another tab, the home screen) or closed.
void WhenPageHidden(std::function<void()> hidden);

}  // namespace touchline::web
