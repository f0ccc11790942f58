/*
 * Judges numbers, folders and output files named on the command line; the text checks return an
 * empty string for no objection. StoreOutputProblem tries each data folder through
 * NamesTheStoreIn, which compares file identity first and resolved names second. Filesystem
 * queries take an error_code, so a failed one does not throw.
 */
#include "app/option_checks.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "app/data_store.hpp"
#include "engine/store/data_dir.hpp"

namespace touchline::app {
namespace fs = std::filesystem;

namespace {

// `path` made absolute with every symbolic link in it that exists followed.
fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    // The weak form accepts a path whose last parts do not exist yet, as with a log still to be
    // created.
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::absolute(path, ec).lexically_normal() : resolved;
}

// Whether `name` is the store's file name or that of one of its companions.
bool StoreFileName(const std::string& name) {
    const std::string store = kStoreFile;
    if (name.rfind(store, 0) != 0) return false;
    std::string rest = name.substr(store.size());
    // For "touchline.db.corrupt-12-wal" the digits "12" are cut and "-wal" is left, which matches
    // below. Without a digit after the dash it is not a store name.
    if (const std::string aside = ".corrupt-"; rest.rfind(aside, 0) == 0) {
        rest.erase(0, aside.size());
        const std::size_t digits = rest.find_first_not_of("0123456789");
        if (rest.empty() || digits == 0) return false;
        rest.erase(0, digits == std::string::npos ? rest.size() : digits);
    } else if (rest.rfind(".new", 0) == 0) {
        rest.erase(0, 4);
    }
    return rest.empty() || rest == "-wal" || rest == "-shm" || rest == "-journal";
}

bool NamesTheStoreIn(const fs::path& out, const fs::path& dataDir) {
    std::error_code ec;
    const fs::path store = dataDir / kStoreFile;
    // Catches a hard link under any name, but works only when both files exist; the name
    // comparison below covers the rest.
    if (fs::exists(out, ec) && fs::exists(store, ec) && fs::equivalent(out, store, ec)) return true;
    const fs::path resolved = Resolved(out);
    if (!StoreFileName(resolved.filename().string())) return false;
    const fs::path dir = Resolved(dataDir);
    return resolved.parent_path() == dir || fs::equivalent(resolved.parent_path(), dir, ec);
}

}  // namespace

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
    // Append mode creates a missing file but does not empty an existing one. `existed` is read
    // first, so that only a file made by this test is removed.
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) return "cannot write " + path + ": " + std::strerror(errno);
    std::fclose(file);
    if (!existed) fs::remove(path, ec);
    return {};
}

std::string StoreOutputProblem(const std::string& path, const std::string& dataDir) {
    if (path.empty()) return {};
    const fs::path given = dataDir.empty() ? fs::path() : fs::path(dataDir);
    // The user's own folder is checked even when another is given.
    for (const fs::path& dir : {given, engine::ChooseDataDir(std::nullopt)}) {
        if (!dir.empty() && NamesTheStoreIn(path, dir))
            return path + " is the game's store or one of its files; choose another name";
    }
    return {};
}

}  // namespace touchline::app
