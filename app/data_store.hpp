#pragma once
// The player's store file in the data folder, shared by every command that is given one.
#include <filesystem>
#include <memory>

#include "engine/log/log.hpp"
#include "engine/store/store.hpp"

namespace touchline::app {

inline constexpr const char* kStoreFile = "touchline.db";

// The store in `dataDir` (made if missing). What opening it did about a damaged or unusable file,
// and whether it cannot be saved there, is said on stderr after `who`; the run goes on with the
// values it could read.
std::unique_ptr<engine::Store> OpenDataStore(const std::filesystem::path& dataDir, engine::Log& log,
                                             const char* who);

// A match that skips the menu starts from the saved gold, as the menu would have loaded it:
// otherwise its first goal would save 10 over the player's whole total.
void LoadSavedGold(const engine::Store& store);

// The match length and the difficulty of a match: the saved ones, brought into their ranges,
// unless given on the command line (`Menu::timerate` and `Menu::diff` then hold them), in which
// case they are saved, so that the menu's sliders show them too.
void LoadMatchSettings(engine::Store& store, bool lengthGiven, bool difficultyGiven);

}  // namespace touchline::app
