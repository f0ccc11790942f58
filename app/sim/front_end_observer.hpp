#pragma once
// Watches the front end from outside, once a frame, and reports what changed: the menu state
// (`flag`), the overlays opening and closing, purchases, every change of the gold total with its
// cause, the game's values stored, host calls by method, rewards received, the scene loads asked
// for, the loading bar against the load's own progress, and each scene made active.
//
// It reads public fields and statics, the store and the desktop host's record of calls; it hears
// the scene manager's events and, through a listener beside the game's own receiver, the host's
// rewards. The game knows nothing of it and behaves the same with or without it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/frontend/menu_layout.hpp"

namespace engine {
class DesktopRewardPanel;
}

namespace touchline {
class Menu;
class InGameState_Script;
}  // namespace touchline

namespace touchline::sim {

// The side at `index` (0 to 3) of a match-up row, as the player reads its flag.
const char* TeamName(menu_layout::Row row, int index);

struct Purchase {
    std::string team;
    int price = 0;  // the list price until measured
    int goldBefore = 0;
    int goldAfter = 0;
};

struct FrontEndStats {
    std::vector<Purchase> purchases;
    int rewards = 0;
    int goldFirst = 0;  // the total once the menu had first loaded it
    int goldLast = 0;
};

class FrontEndObserver {
public:
    using Sink = std::function<void(const nlohmann::json&)>;

    // Starts listening to the world's scene manager; make it before the first scene loads.
    FrontEndObserver(engine::World& world, Sink sink);
    ~FrontEndObserver();
    FrontEndObserver(const FrontEndObserver&) = delete;
    FrontEndObserver& operator=(const FrontEndObserver&) = delete;

    // Call once after every frame.
    void Observe();
    const FrontEndStats& stats() const { return stats_; }

private:
    // What happened to the gold in one frame, in the order the frame does it.
    struct GoldCauses {
        std::vector<int> rewards;
        bool menuStarted = false;
        int homeGoals = 0;
        std::vector<Purchase> purchases;
    };
    struct Overlay {
        const char* name;
        bool open = false;
    };

    void Emit(const char* event, nlohmann::json fields);
    void ListenForRewards();
    void ObserveMenu(GoldCauses& causes);
    void ObserveMenuInstance(Menu& menu, GoldCauses& causes);
    void CloseMenuOverlays();
    void ObserveOverlay(Overlay& overlay, bool open);
    void ObserveGoals(GoldCauses& causes);
    void ObserveGold(GoldCauses causes);
    void ObserveHostCalls();
    void ObserveStore();
    void ObserveScenes();
    void EmitLoadProgress();

    engine::World& world_;
    Sink sink_;
    FrontEndStats stats_;
    // Filled while the frame runs, read after it.
    std::vector<engine::SceneEvent> sceneEvents_;
    std::shared_ptr<std::vector<std::string>> rewardsHeard_;
    bool listening_ = false;

    int flag_;
    int gold_;
    bool goldLoaded_ = false;
    engine::Ref<Menu> menu_;
    bool menuStartSeen_ = false;
    std::vector<int> owned_;  // [row * kSlots + index], of the menu seen
    Overlay instructions_{"instructions"};
    Overlay options_{"options"};
    Overlay noGold_{"no_gold"};
    Overlay loadingBar_{"loading_bar"};
    Overlay rewardPanel_{"reward_panel"};
    engine::Ref<engine::DesktopRewardPanel> panel_;
    engine::Ref<InGameState_Script> match_;
    int homeScore_ = 0;
    std::size_t hostCallsSeen_ = 0;
    std::vector<nlohmann::json> stored_;   // each key's last value on the disk, null when absent
    std::vector<nlohmann::json> refused_;  // each key's last value the disk refused, null when none
    int bar_ = 0;
    float load_ = 0.0f;
    int barReported_ = 0;
    float loadReported_ = 0.0f;
};

}  // namespace touchline::sim
