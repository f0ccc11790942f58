// `touchline sim --front-end` on a store file: two rounds from the title screen, read back from
// the event log (purchases only when the gold allowed them, START then the load then the match,
// QUIT back to the formation page, gold changes that add up to what the store keeps), then a
// second run of the game that finds the gold, the sides and the settings where the first left
// them. And a headless match on a store file starts from the saved gold, and a goal saves on top.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/cli.hpp"
#include "app/data_store.hpp"
#include "engine/physics/collider.hpp"
#include "engine/store/store.hpp"
#include "game/common/tags.hpp"
#include "game/match/goal_script.hpp"
#include "tests/app/sim_events.hpp"
#include "tests/support/small_pitch.hpp"

namespace touchline::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The keys a purchase sets, by the side's name.
const std::map<std::string, std::string> kLockKeys{
    {"Brazil", "baxi"},  {"Argentina", "Argentina_lock"}, {"England", "England_lock"},
    {"France", "faguo"}, {"Mexico", "Mexico_lock"},       {"Spain", "Spain_lock"}};

class FrontEndSim : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "touchline-front-end-sim-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        dir_ = dir;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // `touchline sim ARGS --data-dir DIR`, run in this process.
    SimRun Run(std::vector<std::string> words, const std::string& name) {
        words.insert(words.begin(), {"touchline", "sim"});
        words.insert(words.end(), {"--data-dir", dir_.string()});
        std::vector<const char*> argv;
        for (const std::string& w : words) argv.push_back(w.c_str());
        const app::ParseResult parsed = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_TRUE(parsed.command.has_value()) << parsed.error;
        if (!parsed.command) return {};
        SimRun run = RunWithEvents(std::get<app::SimCommand>(*parsed.command).options, name);
        EXPECT_EQ(run.result.error, "");
        return run;
    }
    std::unique_ptr<engine::Store> OpenStore() const {
        return engine::Store::Open((dir_ / "touchline.db").string());
    }

    fs::path dir_;
};

// The index of the first event at or after `from` that `match` accepts, or the end.
template <class Match>
std::size_t Next(const std::vector<json>& events, std::size_t from, Match match) {
    while (from < events.size() && !match(events[from])) ++from;
    return from;
}

bool Is(const json& e, const char* event) { return e.at("event") == event; }

// START moves the menu to 2 and asks for one advert and one background load of the match; the
// bar then climbs one percent a frame at most, never ahead of the load, and the match replaces
// the menu once it is full, 100 frames after START at the soonest. Returns how many it checked.
int CheckEachStartLoadsTheMatchBehindTheBar(const std::vector<json>& events) {
    int starts = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const json& e = events[i];
        if (!Is(e, "menu") || e.at("to") != 2) continue;
        ++starts;
        EXPECT_EQ(e.at("from"), 1) << "START is on the formation page";
        const std::int64_t pressed = e.at("frame");
        const std::size_t load =
            Next(events, i, [](const json& x) { return Is(x, "scene_load") || Is(x, "scene_active"); });
        if (load >= events.size()) {
            ADD_FAILURE() << "the log ends at frame " << events.back().at("frame");
            continue;
        }
        EXPECT_TRUE(Is(events[load], "scene_load")) << events[load].dump();
        EXPECT_EQ(events[load].at("scene"), 1);
        EXPECT_EQ(events[load].at("background"), true);
        EXPECT_EQ(events[load].at("frame"), pressed);
        const std::size_t active = Next(events, load, [](const json& x) { return Is(x, "scene_active"); });
        if (active >= events.size()) {
            ADD_FAILURE() << "the log ends at frame " << events.back().at("frame");
            continue;
        }
        EXPECT_EQ(events[active].at("scene"), 1);
        EXPECT_GE(events[active].at("frame").get<std::int64_t>() - pressed, 100);
        int bar = 0;
        int adverts = 0;
        for (std::size_t k = i; k < active; ++k) {
            const json& x = events[k];
            if (Is(x, "host_call")) adverts += x.at("method") == "callAD" ? 1 : 0;
            if (!Is(x, "load_progress")) continue;
            const int now = x.at("bar");
            EXPECT_LE(now - bar, 1) << x.dump();
            EXPECT_LE(now, 100);
            if (now <= 90) {
                EXPECT_LE(now, static_cast<int>(x.at("load").get<double>() * 100.0 + 1e-6)) << x.dump();
            }
            bar = now;
        }
        EXPECT_EQ(bar, 100) << "the bar is full before the match shows";
        EXPECT_EQ(adverts, 1);
    }
    return starts;
}

// QUIT on the result screen: one advert, an immediate load of the front end, and the new menu
// opens on the formation page. Returns how many it checked.
int CheckEachQuitGoesBackToTheFormationPage(const std::vector<json>& events) {
    int quits = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (!Is(events[i], "result_screen")) continue;
        ++quits;
        const std::size_t left = Next(events, i, [](const json& x) { return Is(x, "menu"); });
        if (left >= events.size()) {
            ADD_FAILURE() << "the log ends at frame " << events.back().at("frame");
            continue;
        }
        EXPECT_EQ(events[left].at("from"), 2);
        EXPECT_EQ(events[left].at("to"), 1);
        const std::size_t load = Next(events, left, [](const json& x) { return Is(x, "scene_load"); });
        const std::size_t active = Next(events, left, [](const json& x) { return Is(x, "scene_active"); });
        const std::size_t start = Next(events, left, [](const json& x) { return Is(x, "menu_start"); });
        if (start >= events.size()) {
            ADD_FAILURE() << "the log ends at frame " << events.back().at("frame");
            continue;
        }
        EXPECT_LT(load, active);
        EXPECT_LT(active, start);
        EXPECT_EQ(events[load].at("scene"), 0);
        EXPECT_EQ(events[load].at("background"), false);
        EXPECT_EQ(events[active].at("scene"), 0);
        EXPECT_EQ(events[start].at("page"), "formation");
        int adverts = 0;
        for (std::size_t k = left; k < active; ++k) {
            if (Is(events[k], "host_call")) adverts += events[k].at("method") == "callAD" ? 1 : 0;
        }
        EXPECT_EQ(adverts, 1);
    }
    return quits;
}

// Every purchase cost 200 gold from a total that held it, and was saved with the side's key in
// the same frame; every time the no-gold dialog opened the total was short. Returns the sides
// bought.
std::vector<std::string> CheckPurchasesOnlyWhenTheGoldAllowed(const std::vector<json>& events) {
    std::vector<std::string> bought;
    int gold = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const json& e = events[i];
        if (Is(e, "gold")) gold = e.at("to");
        if (Is(e, "overlay") && e.at("overlay") == "no_gold" && e.at("open") == true) {
            EXPECT_LT(gold, 200) << "the dialog opened at frame " << e.at("frame");
        }
        if (!Is(e, "purchase")) continue;
        const std::string team = e.at("team");
        bought.push_back(team);
        EXPECT_EQ(e.at("price"), 200) << team;
        EXPECT_GE(e.at("gold_before").get<int>(), 200) << team;
        EXPECT_EQ(e.at("gold_after"), e.at("gold_before").get<int>() - 200) << team;
        bool goldSaved = false;
        bool sideSaved = false;
        for (std::size_t k = i; k < events.size() && events[k].at("frame") == e.at("frame"); ++k) {
            if (!Is(events[k], "stored")) continue;
            goldSaved =
                goldSaved || (events[k].at("key") == "golden" && events[k].at("value") == e.at("gold_after"));
            sideSaved =
                sideSaved || (events[k].at("key") == kLockKeys.at(team) && events[k].at("value") == 1);
        }
        EXPECT_TRUE(goldSaved) << team;
        EXPECT_TRUE(sideSaved) << team;
    }
    return bought;
}

// The gold changes chain from the start value, each with a cause; returns their sum.
int CheckGoldChanges(const std::vector<json>& events) {
    int gold = 0;
    int sum = 0;
    for (const json& e : events) {
        if (!Is(e, "gold")) continue;
        EXPECT_EQ(e.at("from"), gold) << e.dump();
        EXPECT_EQ(e.at("to").get<int>() - e.at("from").get<int>(), e.at("change")) << e.dump();
        EXPECT_NE(e.at("cause"), "unexplained") << e.dump();
        gold = e.at("to");
        sum += e.at("change").get<int>();
    }
    return sum;
}

// The last value stored under `key` in the log.
json LastStored(const std::vector<json>& events, const std::string& key) {
    json value;
    for (const json& e : events) {
        if (Is(e, "stored") && e.at("key") == key) value = e.at("value");
    }
    return value;
}

TEST_F(FrontEndSim, TwoRoundsFromTheTitleOnAStoreFileAndTheNextRunFindsEverythingKept) {
    // Enough for one side and not for two.
    OpenStore()->SetInt("golden", 250);
    const SimRun first = Run({"--front-end", "--matches", "2", "--seed", "2"}, "front_end_first");
    ASSERT_EQ(first.result.matches.size(), 2u);
    EXPECT_TRUE(first.result.roundsDone);
    const std::vector<json>& events = first.events;

    EXPECT_EQ(CheckEachStartLoadsTheMatchBehindTheBar(events), 2);
    EXPECT_EQ(CheckEachQuitGoesBackToTheFormationPage(events), 2);
    const std::vector<std::string> bought = CheckPurchasesOnlyWhenTheGoldAllowed(events);
    ASSERT_FALSE(bought.empty()) << "with 250 gold a locked side is bought on the first visit";
    const int goldChanges = CheckGoldChanges(events);
    const std::vector<json> golds = first.Named("gold");
    ASSERT_FALSE(golds.empty());
    EXPECT_EQ(golds.front().at("cause"), "loaded");
    EXPECT_EQ(golds.front().at("to"), 250);

    json kept;
    {
        const auto store = OpenStore();
        EXPECT_EQ(goldChanges, store->GetInt("golden")) << "the gold changes add up to the total kept";
        for (const std::string& side : bought) EXPECT_EQ(store->GetInt(kLockKeys.at(side)), 1) << side;
        EXPECT_FLOAT_EQ(store->GetFloat("timerate"), LastStored(events, "timerate").get<float>());
        EXPECT_FLOAT_EQ(store->GetFloat("diff"), LastStored(events, "diff").get<float>());
        kept = first.Named("store").front();  // the shape of the values, filled below
        for (auto& [key, value] : kept.at("values").items()) {
            if (!store->HasKey(key)) continue;
            value =
                key == "timerate" || key == "diff" ? json(store->GetFloat(key)) : json(store->GetInt(key));
        }
    }

    // A new process: the statics start afresh, the store is read from the file. Its first pages
    // are enough to show it.
    const SimRun next = Run({"--front-end", "--seed", "5", "--frames", "600"}, "front_end_next");
    ASSERT_FALSE(next.Named("store").empty());
    EXPECT_EQ(next.Named("store").front().at("values"), kept.at("values"));
    const std::vector<json> starts = next.Named("menu_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.front().at("page"), "title");
    std::vector<std::string> owned = starts.front().at("owned").get<std::vector<std::string>>();
    std::vector<std::string> boughtSorted = bought;
    std::sort(owned.begin(), owned.end());
    std::sort(boughtSorted.begin(), boughtSorted.end());
    EXPECT_EQ(owned, boughtSorted);
    EXPECT_FLOAT_EQ(starts.front().at("match_length").get<float>(),
                    LastStored(events, "timerate").get<float>());
    EXPECT_FLOAT_EQ(starts.front().at("difficulty").get<float>(), LastStored(events, "diff").get<float>());
    const std::vector<json> nextGolds = next.Named("gold");
    if (goldChanges != 0) {
        ASSERT_FALSE(nextGolds.empty());
        EXPECT_EQ(nextGolds.front().at("cause"), "loaded");
        EXPECT_EQ(nextGolds.front().at("to"), goldChanges);
    }
    EXPECT_EQ(CheckGoldChanges(next.events), OpenStore()->GetInt("golden"));
}

TEST_F(FrontEndSim, TheSameSeedGoesTheSameWayThroughTheMenu) {
    const std::vector<std::string> words{"--front-end", "--seed", "4", "--frames", "2500"};
    std::vector<SimRun> runs;
    for (int run = 0; run < 2; ++run) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        runs.push_back(Run(words, "front_end_same_" + std::to_string(run)));
    }
    EXPECT_FALSE(runs[0].Named("scene_active").empty()) << "far enough to load the match";
    EXPECT_EQ(runs[0].events, runs[1].events);
}

TEST_F(FrontEndSim, AMatchOnAStoreFileStartsFromTheSavedGoldAndSavesItsGoalsOnTop) {
    OpenStore()->SetInt("golden", 500);
    // The headless match, which skips the menu, starts from the gold the file holds.
    const SimRun run = Run({"--frames", "30"}, "front_end_match_gold");
    EXPECT_EQ(InGameState_Script::golden, 500 + 10 * run.result.stats.goalsHome);

    // A home goal on a small pitch, on the same file, saves its gold on top of that.
    SmallPitch pitch;
    engine::Log log;
    const std::unique_ptr<engine::Store> store = app::OpenDataStore(dir_, log, "test");
    pitch.world.SetStore(store.get());
    app::LoadSavedGold(*store);
    pitch.AddMainCamera({0.0f, 10.0f, 0.0f}).state = InGameState::PLAYING;
    pitch.AddFloatingBall("ball", {0.0f, 1.0f, 40.0f}, 0.2f, false);
    engine::GameObject& goal = pitch.AddObject("away goal", {0.0f, 1.0f, 56.0f});
    auto& box = goal.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.isStatic = true;
    box.size = {8.0f, 3.0f, 4.0f};
    auto& scorer = goal.AddComponent<Goal_Script>();
    scorer.goalKeeper = &pitch.AddObject("away keeper", {0.0f, 0.0f, 54.0f}, tags::kAwayKeeper);
    scorer.ingame = pitch.referee;
    pitch.Frames(2);
    pitch.ballObject->transform().SetPosition({0.0f, 1.0f, 56.0f});
    pitch.Frames(2);
    ASSERT_EQ(pitch.referee->score_local, 1);
    EXPECT_EQ(OpenStore()->GetInt("golden"), 510);
}

}  // namespace
}  // namespace touchline::testing
