#include "engine/store/store_sync.hpp"

#include "engine/log/log.hpp"

namespace engine {

void StoreSync::Request() {
    if (copying_) {
        again_ = true;
        return;
    }
    Start();
}

void StoreSync::Start() {
    copying_ = true;
    again_ = false;
    ++started_;
    target_.Start([this](const std::string& error) { Finished(error); });
}

void StoreSync::Finished(const std::string& error) {
    copying_ = false;
    if (!error.empty()) {
        ++failed_;
        log_.Error("store: the saved data could not be copied to lasting storage: " + error);
    }
    if (again_) Start();
}

}  // namespace engine
