#include "engine/store/data_dir.hpp"

#include <cstdlib>

namespace engine {
namespace fs = std::filesystem;

fs::path ChooseDataDir(std::optional<fs::path> overrideDir) {
    if (overrideDir) return std::move(*overrideDir);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "touchline";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / "touchline";
    std::error_code ec;
    return fs::current_path(ec) / "touchline-data";  // relative when even that is unknown
}

fs::path UserDataDir(std::optional<fs::path> overrideDir) {
    fs::path dir = ChooseDataDir(std::move(overrideDir));
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

}  // namespace engine
