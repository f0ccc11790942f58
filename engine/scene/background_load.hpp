#pragma once
// One background scene load: it works through the scene's asset list, filling the world's
// Resources, while the frame thread goes on running the current scene.
//
// Three pacings. Free: a worker thread runs flat out (a window, where frames take real time).
// Lockstep: the worker prepares one entry a frame and the frame thread waits for it in Step, so
// the load takes the same frames on every run (headless runs, which must be deterministic).
// Frame thread: no worker at all; Step prepares one entry itself (a platform without threads,
// such as a browser page).
//
// Stopping (Cancel, or destruction) lets the entry in hand finish and joins the thread, so no
// work goes on after it returns.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/resources/asset_list.hpp"
#include "engine/scene/load_pacing.hpp"

namespace engine {

class BackgroundLoad {
public:
    BackgroundLoad(std::shared_ptr<const AssetList> assets, Resources& resources, LoadPacing pacing);
    ~BackgroundLoad();
    BackgroundLoad(const BackgroundLoad&) = delete;
    BackgroundLoad& operator=(const BackgroundLoad&) = delete;

    // Once a frame, from the frame thread. In lockstep, lets one more entry be prepared and
    // waits until it is; on the frame thread, prepares it.
    void Step();
    void Cancel();

    // Entries done, over all entries (1 for an empty list).
    float fractionDone() const;
    bool finished() const;
    // Set when an entry threw; the load still counts it as done.
    std::string failure() const;
    // Seconds the worker spent preparing entries.
    double workSeconds() const;

private:
    void Run();
    // Prepares entry `i` and counts it done.
    void RunEntry(std::size_t i);

    std::shared_ptr<const AssetList> assets_;
    Resources& resources_;
    const LoadPacing pacing_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t done_ = 0;
    std::size_t allowed_;  // entries the worker may prepare
    bool stop_ = false;
    std::string failure_;
    double workSeconds_ = 0.0;
    std::thread worker_;  // last: starts once the rest is set up; none on the frame thread
};

}  // namespace engine
