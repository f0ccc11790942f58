#include "app/sim/front_end_observer.hpp"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/host/desktop_reward_panel.hpp"
#include "engine/host/host_bridge.hpp"
#include "engine/store/store.hpp"
#include "game/common/scenes.hpp"
#include "game/common/store_keys.hpp"
#include "game/common/tags.hpp"
#include "game/frontend/menu.hpp"
#include "game/host/called.hpp"
#include "game/host/host_names.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/gold.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline::sim {

namespace {

using menu_layout::kHomeRow;
using menu_layout::kOpponentRow;
using menu_layout::kSlots;

// The values the game keeps in the store, and whether each is a float.
struct StoredKey {
    std::string_view key;
    bool isFloat;
};
constexpr StoredKey kStoredKeys[] = {{store_keys::kGolden.name, false},
                                     {store_keys::kTimerate.name, true},
                                     {store_keys::kDiff.name, true},
                                     {"baxi", false},
                                     {"faguo", false},
                                     {"Argentina_lock", false},
                                     {"England_lock", false},
                                     {"Mexico_lock", false},
                                     {"Spain_lock", false}};

nlohmann::json StoredValue(const engine::Store& store, const StoredKey& k) {
    if (!store.HasKey(k.key)) return nullptr;
    return k.isFloat ? nlohmann::json(store.GetFloat(k.key)) : nlohmann::json(store.GetInt(k.key));
}

const char* PageName(int flag) {
    switch (flag) {
        case -1: return "title";
        case 0: return "match-up";
        case 1: return "formation";
        case 2: return "starting";
        default: return "unknown";
    }
}

// Hears the host's messages to the game's receiver after the game has handled them, and never
// handles one itself.
class RewardListener : public engine::Component {
public:
    explicit RewardListener(std::shared_ptr<std::vector<std::string>> heard)
        : Component(NoFrameCallbacks{}), heard_(std::move(heard)) {}
    bool OnMessage(std::string_view method, std::string_view argument) override {
        if (method == host_names::kReward) heard_->emplace_back(argument);
        return false;
    }

private:
    std::shared_ptr<std::vector<std::string>> heard_;
};

nlohmann::json Rounded(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

}  // namespace

const char* TeamName(menu_layout::Row row, int index) {
    const teams::Team* team = teams::Find(row, index);
    return team != nullptr ? team->name : "unknown";
}

FrontEndObserver::FrontEndObserver(engine::World& world, Sink sink)
    : world_(world),
      sink_(std::move(sink)),
      rewardsHeard_(std::make_shared<std::vector<std::string>>()),
      flag_(Menu::flag),
      gold_(InGameState_Script::golden) {
    world_.scenes().SetObserver([this](const engine::SceneEvent& e) { sceneEvents_.push_back(e); });
    nlohmann::json values = nlohmann::json::object();
    for (const StoredKey& k : kStoredKeys) {
        stored_.push_back(StoredValue(world_.store(), k));
        refused_.emplace_back();
        values[std::string(k.key)] = stored_.back();
    }
    Emit("store", {{"persistent", world_.store().persistent()}, {"values", values}});
}

FrontEndObserver::~FrontEndObserver() { world_.scenes().SetObserver(nullptr); }

void FrontEndObserver::Emit(const char* event, nlohmann::json fields) {
    fields["frame"] = world_.time().frameCount;
    fields["t"] = std::round(world_.time().time * 1000.0) / 1000.0;
    fields["event"] = event;
    sink_(fields);
}

void FrontEndObserver::Observe() {
    ListenForRewards();
    GoldCauses causes;
    for (const std::string& text : *rewardsHeard_) {
        const std::optional<int> amount = called::ParseAmount(text);
        Emit("reward",
             {{"amount", text}, {"gold", amount ? nlohmann::json(*amount) : nlohmann::json(nullptr)}});
        ++stats_.rewards;
        if (amount) causes.rewards.push_back(*amount);
    }
    rewardsHeard_->clear();
    ObserveMenu(causes);
    ObserveGoals(causes);
    ObserveGold(std::move(causes));
    ObserveHostCalls();
    ObserveStore();
    ObserveScenes();
}

void FrontEndObserver::ListenForRewards() {
    if (listening_) return;
    // The receiver comes with the front end and is kept across every load after.
    engine::GameObject* receiver = world_.Find(host_names::kReceiver);
    if (receiver == nullptr) return;
    receiver->AddComponent<RewardListener>(rewardsHeard_);
    listening_ = true;
}

void FrontEndObserver::ObserveMenu(GoldCauses& causes) {
    if (Menu::flag != flag_) {
        Emit("menu", {{"from", flag_}, {"to", Menu::flag}, {"page", PageName(Menu::flag)}});
        flag_ = Menu::flag;
    }
    Menu* menu = menu_.get();
    if (menu == nullptr) {
        if (menuStartSeen_) CloseMenuOverlays();
        menuStartSeen_ = false;
        if (world_.scenes().activeScene() == kFrontEndScene) {
            menu = world_.FindObjectOfType<Menu>();
            menu_ = menu;
        }
    }
    if (menu != nullptr && menu->started()) ObserveMenuInstance(*menu, causes);
    ObserveOverlay(noGold_, Menu::showmessage != 0);
    if (!panel_) panel_ = world_.FindObjectOfType<engine::DesktopRewardPanel>();
    ObserveOverlay(rewardPanel_, panel_ && panel_->isOpen());
}

void FrontEndObserver::ObserveMenuInstance(Menu& menu, GoldCauses& causes) {
    std::vector<int> owned;
    nlohmann::json ownedNames = nlohmann::json::array();
    for (const menu_layout::Row row : {kHomeRow, kOpponentRow}) {
        for (int i = 0; i < kSlots; ++i) {
            owned.push_back(menu.Owned(row, i) ? 1 : 0);
            if (i > 0 && owned.back() != 0) ownedNames.push_back(TeamName(row, i));
        }
    }
    if (!menuStartSeen_) {
        // A new menu: it has just read the store.
        menuStartSeen_ = true;
        causes.menuStarted = true;
        owned_ = owned;
        const auto value = [](const engine::Ref<engine::UiSlider>& s) {
            return s ? nlohmann::json(s->value()) : nlohmann::json(nullptr);
        };
        Emit("menu_start", {{"flag", Menu::flag},
                            {"page", PageName(Menu::flag)},
                            {"owned", ownedNames},
                            {"match_length", value(menu.timess)},
                            {"difficulty", value(menu.diff_slide)}});
    }
    for (std::size_t k = 0; k < owned.size(); ++k) {
        if (owned[k] != 0 && owned_[k] == 0) {
            const auto row = static_cast<menu_layout::Row>(k / kSlots);
            const teams::Team& team = *teams::Find(row, static_cast<int>(k % kSlots));
            causes.purchases.push_back({team.name, team.price});
        }
    }
    owned_ = owned;
    ObserveOverlay(instructions_, menu.show_instruct != 0);
    ObserveOverlay(options_, menu.showset != 0);
    ObserveOverlay(loadingBar_, menu.progr != 0);
    bar_ = menu.progr;
}

void FrontEndObserver::CloseMenuOverlays() {
    // They go with the menu's scene.
    for (Overlay* o : {&instructions_, &options_, &loadingBar_}) ObserveOverlay(*o, false);
}

void FrontEndObserver::ObserveOverlay(Overlay& overlay, bool open) {
    if (open == overlay.open) return;
    overlay.open = open;
    Emit("overlay", {{"overlay", overlay.name}, {"open", open}});
}

void FrontEndObserver::ObserveGoals(GoldCauses& causes) {
    InGameState_Script* match = match_.get();
    if (match == nullptr && world_.scenes().activeScene() == kMatchScene) {
        engine::GameObject* camera = world_.FindWithTag(tags::kMainCamera);
        match = camera ? camera->GetComponent<InGameState_Script>() : nullptr;
        match_ = match;
        homeScore_ = match ? match->score_local : 0;
    }
    if (match == nullptr) return;
    if (match->score_local > homeScore_) causes.homeGoals += match->score_local - homeScore_;
    homeScore_ = match->score_local;  // START on the result screen sets it back to 0
}

void FrontEndObserver::ObserveGold(GoldCauses causes) {
    const int now = InGameState_Script::golden;
    int at = gold_;
    const auto step = [&](const char* cause, int to) {
        if (to == at) return;
        Emit("gold", {{"from", at}, {"to", to}, {"change", to - at}, {"cause", cause}});
        at = to;
    };
    // In the frame's order: the host's messages, the menu's start, goals, then presses.
    for (const int amount : causes.rewards) step("reward", gold::SaturatingAdd(at, amount));
    const int goalGold = Goal_Script::kGoldPerGoal * causes.homeGoals;
    int spent = 0;
    for (const Purchase& p : causes.purchases) spent += p.price;
    // The menu's start reads the stored total: whatever the frame's other causes leave over.
    if (causes.menuStarted) step("loaded", now - goalGold + spent);
    step("goal", gold::SaturatingAdd(at, goalGold));
    for (std::size_t i = 0; i < causes.purchases.size(); ++i) {
        Purchase& p = causes.purchases[i];
        p.goldBefore = at;
        // The one purchase of a frame is measured; several in a frame are taken at the price.
        p.goldAfter = causes.purchases.size() == 1 ? now : at - p.price;
        p.price = p.goldBefore - p.goldAfter;
        Emit("purchase", {{"team", p.team},
                          {"price", p.price},
                          {"gold_before", p.goldBefore},
                          {"gold_after", p.goldAfter}});
        step("purchase", p.goldAfter);
        stats_.purchases.push_back(p);
    }
    step("unexplained", now);
    gold_ = now;
    if (causes.menuStarted && !goldLoaded_) {
        goldLoaded_ = true;
        stats_.goldFirst = now;
    }
    stats_.goldLast = now;
}

void FrontEndObserver::ObserveHostCalls() {
    const auto* desktop = dynamic_cast<const engine::DesktopHost*>(&world_.host());
    if (desktop == nullptr) return;
    const std::vector<std::string>& calls = desktop->calls();
    for (; hostCallsSeen_ < calls.size(); ++hostCallsSeen_)
        Emit("host_call", {{"method", calls[hostCallsSeen_]}});
}

void FrontEndObserver::ObserveStore() {
    const engine::Store& store = world_.store();
    for (std::size_t i = 0; i < std::size(kStoredKeys); ++i) {
        nlohmann::json value = StoredValue(store, kStoredKeys[i]);
        // "stored" is what reached the disk; a value the disk refused is told once, and told
        // stored when a later commit takes it out.
        if (store.Pending(kStoredKeys[i].key)) {
            if (value == refused_[i]) continue;
            Emit("store_refused", {{"key", std::string(kStoredKeys[i].key)}, {"value", value}});
            refused_[i] = std::move(value);
            continue;
        }
        refused_[i] = nlohmann::json();
        if (value == stored_[i]) continue;
        Emit("stored", {{"key", std::string(kStoredKeys[i].key)}, {"value", value}});
        stored_[i] = std::move(value);
    }
}

void FrontEndObserver::ObserveScenes() {
    for (const engine::SceneEvent& e : std::exchange(sceneEvents_, {})) {
        using Kind = engine::SceneEvent::Kind;
        switch (e.kind) {
            case Kind::Load:
            case Kind::BackgroundLoad:
                Emit("scene_load", {{"scene", e.index}, {"background", e.kind == Kind::BackgroundLoad}});
                break;
            case Kind::Progress: load_ = e.progress; break;
            case Kind::Cancelled: Emit("scene_load_cancelled", {{"scene", e.index}}); break;
            case Kind::Activated:
                EmitLoadProgress();
                Emit("scene_active", {{"scene", e.index}});
                // A new scene: no load under way, no bar.
                bar_ = barReported_ = 0;
                load_ = loadReported_ = 0.0f;
                break;
        }
    }
    EmitLoadProgress();
}

void FrontEndObserver::EmitLoadProgress() {
    if (bar_ == barReported_ && load_ == loadReported_) return;
    barReported_ = bar_;
    loadReported_ = load_;
    Emit("load_progress", {{"bar", bar_}, {"load", Rounded(load_)}});
}

}  // namespace touchline::sim
