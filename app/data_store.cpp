#include "app/data_store.hpp"

#include <cstdio>
#include <string>

#include "game/match/in_game_state_script.hpp"

namespace touchline::app {

std::unique_ptr<engine::Store> OpenDataStore(const std::filesystem::path& dataDir, engine::Log& log,
                                             const char* who) {
    std::unique_ptr<engine::Store> store = engine::Store::Open((dataDir / kStoreFile).string(), log);
    if (const std::string reason = store->notSavingReason(); !reason.empty()) {
        std::fprintf(stderr, "%s: %s\n", who, reason.c_str());
    }
    return store;
}

void LoadSavedGold(const engine::Store& store) { InGameState_Script::golden = store.GetInt("golden"); }

}  // namespace touchline::app
