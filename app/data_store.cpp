/*
 * Opens the player's store and passes saved values between it and the static variables the match
 * and menu read. The caller owns the store and hands it to the two loaders.
 */
#include "app/data_store.hpp"

#include <cstdio>
#include <string>

#include "game/common/store_keys.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline::app {

std::unique_ptr<engine::Store> OpenDataStore(const std::filesystem::path& dataDir, engine::Log& log,
                                             const char* who) {
    std::unique_ptr<engine::Store> store = engine::Store::Open((dataDir / kStoreFile).string(), log);
    // Said here too, as a run without a log file would otherwise set a damaged store aside unseen.
    for (const std::string& line : store->openReport()) std::fprintf(stderr, "%s: %s\n", who, line.c_str());
    if (const std::string reason = store->notSavingReason(); !reason.empty()) {
        std::fprintf(stderr, "%s: %s\n", who, reason.c_str());
    }
    return store;
}

void LoadSavedGold(const engine::Store& store) {
    InGameState_Script::golden = store.Get(store_keys::kGolden);
}

void LoadMatchSettings(engine::Store& store, bool lengthGiven, bool difficultyGiven) {
    // The direction depends on `given`: true sends the variable's present value to the store,
    // false overwrites the variable from it. A command-line value must therefore be in the Menu
    // variable before this runs, as PlaySession does with ApplyToMenu.
    const auto setting = [&store](bool given, const engine::StoreKey<float>& key, float& value) {
        if (given) {
            store.Set(key, value);
        } else {
            value = store.Get(key);
        }
    };
    setting(lengthGiven, store_keys::kTimerate, Menu::timerate);
    setting(difficultyGiven, store_keys::kDiff, Menu::diff);
}

}  // namespace touchline::app
