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

}  // namespace touchline::app
