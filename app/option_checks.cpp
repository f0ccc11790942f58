#include "app/option_checks.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace touchline::app {
namespace fs = std::filesystem;

bool FiniteInRange(double value, double lo, double hi) {
    return std::isfinite(value) && value >= lo && value <= hi;
}

std::string DataDirProblem(std::string_view dir) {
    if (dir.empty()) return "--data-dir needs the name of a folder, not an empty one";
    return {};
}

std::string OutputPathProblem(const std::string& path) {
    if (path.empty()) return "the output file needs a name";
    std::error_code ec;
    if (fs::is_directory(path, ec)) return path + " is a folder, not a file";
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec))
        return "cannot write " + path + ": no folder " + parent.string();
    const bool existed = fs::exists(path, ec);
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) return "cannot write " + path + ": " + std::strerror(errno);
    std::fclose(file);
    if (!existed) fs::remove(path, ec);
    return {};
}

}  // namespace touchline::app
