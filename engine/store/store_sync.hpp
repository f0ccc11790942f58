#pragma once
// Copies the store's file out to where the platform really keeps it, after each commit, for a
// platform whose files live in memory until then (a browser page, whose folder is copied to
// IndexedDB). A write is safe only once its copy has finished, and copies must not overlap: a
// request while one runs is remembered, and one more copy starts when it ends, however many
// requests came meanwhile. A copy that fails is logged, and the next commit tries again.
#include <functional>
#include <string>

namespace engine {

class Log;

// The platform's copy. Start begins one and returns at once; `done` is called when it has
// finished, later, on the frame thread, with the error (empty when it worked).
class StoreCopyTarget {
public:
    virtual ~StoreCopyTarget() = default;
    virtual void Start(std::function<void(const std::string& error)> done) = 0;
};

class StoreSync {
public:
    StoreSync(StoreCopyTarget& target, Log& log) : target_(target), log_(log) {}
    StoreSync(const StoreSync&) = delete;
    StoreSync& operator=(const StoreSync&) = delete;

    // A copy now, or one more after the copy under way.
    void Request();

    bool copying() const { return copying_; }
    int copiesStarted() const { return started_; }
    int copiesFailed() const { return failed_; }

private:
    void Start();
    void Finished(const std::string& error);

    StoreCopyTarget& target_;
    Log& log_;
    bool copying_ = false;
    bool again_ = false;
    int started_ = 0;
    int failed_ = 0;
};

}  // namespace engine
