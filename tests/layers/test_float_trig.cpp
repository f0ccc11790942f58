// The simulation's angles go through engine/core/trig alone: the C libraries' float sine and its
// kin (and GLM's and Bullet's rotations built on them) round differently on each platform, and
// one such call anywhere in play is enough for a seed to play another match on the web. Read
// from the sources; the window backend (drawing only), the asset generator (run on the build
// machine) and the tests are left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kSimulationFolders = {"app", "content", "engine", "game"};
const std::vector<std::string> kLeftOut = {"engine/backend", "content/assetgen", "engine/core/trig.cpp"};

const std::regex& FloatTrigCall() {
    static const std::regex kCall(
        R"(\bstd::(sin|cos|tan|asin|acos|atan|atan2|sincos)f?\s*\()"
        R"(|\b(sinf|cosf|tanf|asinf|acosf|atanf|atan2f|sincosf)\s*\()"
        R"(|\bglm::(sin|cos|tan|asin|acos|atan|angleAxis|slerp|rotate|rotation|eulerAngles|quatLookAt|pitch|yaw|roll|angle|axis)\s*\()"
        R"(|\bbt(Sin|Cos|Tan|Asin|Acos|Atan|Atan2)\s*\(|\.slerp\s*\(|\bsetEuler)");
    return kCall;
}

bool LeftOut(const std::string& file) {
    for (const std::string& f : kLeftOut) {
        if (file == f || file.compare(0, f.size() + 1, f + "/") == 0) return true;
    }
    return false;
}

// Every such call in the C++ files under `root`'s simulation folders, as "file:line: text".
std::vector<std::string> FindFloatTrig(const fs::path& root) {
    std::vector<std::string> found;
    for (const std::string& folder : kSimulationFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp" && ext != ".h")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (LeftOut(file)) continue;
            std::ifstream in(entry.path());
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                const std::string code = text.substr(0, text.find("//"));
                if (std::regex_search(code, FloatTrigCall())) {
                    found.push_back(file + ":" + std::to_string(line) + ": " + text);
                }
            }
        }
    }
    return found;
}

TEST(FloatTrig, TheSimulationTakesItsAnglesFromTheEngineAlone) {
    const fs::path root = TOUCHLINE_SOURCE_DIR;
    for (const std::string& folder : kSimulationFolders)
        ASSERT_TRUE(fs::is_directory(root / folder)) << folder;
    std::string listed;
    for (const std::string& call : FindFloatTrig(root)) listed += call + "\n";
    EXPECT_TRUE(listed.empty()) << "use engine::Sin and its kin (engine/core/trig.hpp):\n" << listed;
}

TEST(FloatTrig, TheSearchFindsEachKindOfCall) {
    const std::vector<std::string> calls = {
        "x = std::sin(a);",          "x = std::atan2f(y, x);",   "x = sinf(a);",
        "q = glm::angleAxis(a, v);", "q = glm::slerp(a, b, t);", "s = btSin(a);",
        "q = a.slerp(b, t);",        "m.setEulerZYX(0, a, 0);",
    };
    for (const std::string& c : calls) EXPECT_TRUE(std::regex_search(c, FloatTrigCall())) << c;
    const std::vector<std::string> others = {"x = engine::Sin(a);", "x = std::sqrt(a);", "x = Atan2(y, x);",
                                             "x = std::asinh(a);"};
    for (const std::string& c : others) EXPECT_FALSE(std::regex_search(c, FloatTrigCall())) << c;
}

}  // namespace
