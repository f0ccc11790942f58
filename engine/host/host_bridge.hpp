#pragma once
// The bridge to the app's native host part. Outbound: a static method of the host activity class,
// called by name. Inbound: messages (object name, method, text) queued by the host from any
// thread and delivered to that object's components on the frame loop.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class World;
class Log;

class HostBridge {
public:
    virtual ~HostBridge() = default;

    // Calls the static method `method` of the host activity class.
    virtual void CallStatic(std::string_view method) = 0;
    virtual const std::string& activityClass() const = 0;

    // At most this many messages are delivered in one frame; the others wait for the next.
    static constexpr std::size_t kPerFrame = 1024;
    // At most this many wait in all; more are refused, never the older ones.
    static constexpr std::size_t kMaxQueued = 16 * kPerFrame;

    // May be called from any thread. False when the message was refused (the queue is full); a
    // host that can hear that should not count it as delivered.
    bool Post(std::string objectName, std::string method, std::string argument);
    // A problem the host met on its own thread, which must not write to the log: queued with the
    // messages and logged as an error when they are delivered. May be called from any thread.
    void PostError(std::string text);
    // Delivers the oldest queued messages, at most kPerFrame, with whatever they write to the store
    // in one durable commit, and logs how many were refused since the last frame; called by the
    // world at frame start.
    void Deliver(World& world);

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string argument;  // or the problem's text
        bool problem = false;
    };
    std::mutex mutex_;
    std::deque<Message> inbox_;
    std::size_t dropped_ = 0;
};

// How the desktop stands in for a rewarded advert: the call that asks for one, how long the
// stand-in panel counts down, and the reward it then sends the way a phone's host would, to the
// object and method the app names.
struct DesktopReward {
    static constexpr int kDefaultGold = 100;
    static constexpr int kMaxGold = 1000000;
    std::string method = "callAD2";
    std::string receiver;
    std::string message;
    int gold = kDefaultGold;
    float seconds = 3.0f;
};

// The desktop has no adverts: it logs each call and records it for tests. A call for the
// rewarded advert is also kept for the desktop reward panel (desktop_reward_panel.hpp), unless a
// host outside the game took it: the page that embeds a browser build may show adverts itself.
class DesktopHost final : public HostBridge {
public:
    // Offered each call first; true when it took the call (and will send any reward itself).
    using OutsideHost = std::function<bool(std::string_view method)>;

    DesktopHost(Log& log, std::string activityClass);
    void CallStatic(std::string_view method) override;
    void SetOutsideHost(OutsideHost outside) { outside_ = std::move(outside); }
    const std::string& activityClass() const override { return activityClass_; }
    const std::vector<std::string>& calls() const { return calls_; }

    DesktopReward& reward() { return reward_; }
    // Rewarded adverts asked for since the last call.
    int TakeRewardRequests() { return std::exchange(rewardRequests_, 0); }

private:
    Log& log_;
    std::string activityClass_;
    std::vector<std::string> calls_;
    DesktopReward reward_;
    int rewardRequests_ = 0;
    OutsideHost outside_;
};

}  // namespace engine
