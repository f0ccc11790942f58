#pragma once
// Where the game keeps this user's files (the store among them).
#include <filesystem>
#include <optional>

namespace engine {

// The user's data directory for the game, in order of choice:
// 1. `overrideDir` when given (the --data-dir option; on phones, the app's own files directory);
// 2. $XDG_DATA_HOME/touchline, when XDG_DATA_HOME is an absolute path (a relative or empty one is
//    ignored, as the XDG base directory rules ask);
// 3. $HOME/.local/share/touchline, when HOME is set and not empty;
// 4. "touchline-data" under the current directory.
// The directory is created if missing. When that fails the path is still returned: opening the
// store there reports the error and the game runs without saving.
std::filesystem::path UserDataDir(std::optional<std::filesystem::path> overrideDir);
// The same folder, without making it.
std::filesystem::path ChooseDataDir(std::optional<std::filesystem::path> overrideDir);

}  // namespace engine
