#pragma once
// Checks on what the command line asks for, made before any work starts.
#include <string>
#include <string_view>

namespace touchline::app {

// Whether `value` is a number within [lo, hi]; NaN and the infinities never are.
bool FiniteInRange(double value, double lo, double hi);

// Empty when `dir` can name the data folder, else why not.
std::string DataDirProblem(std::string_view dir);

// Empty when a file can be written at `path` now, else the reason, naming the path: an empty
// name, a folder, a folder on the way that does not exist, or a file that cannot be opened for
// writing. Leaves no file behind that was not there before.
std::string OutputPathProblem(const std::string& path);

// Empty unless `path` names the store in `dataDir` (empty: none given) or in the user's data
// folder, or one of the files that go with it (its journals, a store being built, one set aside),
// however it is spelt: relative, through a symbolic link, or as a hard link to the store itself.
std::string StoreOutputProblem(const std::string& path, const std::string& dataDir);

}  // namespace touchline::app
