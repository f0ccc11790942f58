// The layers, read from the sources' #include lines: the engine knows nothing of the game, the
// game nothing of the content, the app or the window backend, and only the backend (and its own
// tests) touches SDL, OpenGL or FreeType.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct IncludeRule {
    const char* name;
    std::vector<std::string> folders;    // the files it covers, by folder under the root
    std::vector<std::string> except;     // folders inside those that it leaves out
    std::vector<std::string> forbidden;  // include names it refuses, by how they begin
};

const std::vector<std::string> kWindowLibraries = {
    "SDL", "GLES", "EGL/", "GL/", "KHR/", "ft2build.h", "freetype/", "FT_",
};

std::vector<IncludeRule> LayerRules() {
    return {
        {"the engine knows nothing of the game, the content or the app",
         {"engine", "tests/engine"},
         {},
         {"game/", "content/", "app/"}},
        {"the game knows nothing of the content, the app or the backend",
         {"game", "tests/game"},
         {},
         {"content/", "app/", "engine/backend/"}},
        {"the content knows nothing of the app or the backend",
         {"content", "tests/content"},
         {},
         {"app/", "engine/backend/"}},
        {"only the backend touches SDL, GL or FreeType",
         {"app", "content", "engine", "game", "tests"},
         {"engine/backend/sdl_gles", "tests/backend"},
         kWindowLibraries},
    };
}

struct Violation {
    std::string rule;
    std::string file;  // relative to the root
    int line = 0;
    std::string include;
};

bool IsCppSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".cpp" || ext == ".hpp" || ext == ".h";
}

bool Within(const std::string& file, const std::string& folder) {
    return file.compare(0, folder.size() + 1, folder + "/") == 0;
}

bool Covers(const IncludeRule& rule, const std::string& file) {
    bool in = false;
    for (const std::string& f : rule.folders) in = in || Within(file, f);
    for (const std::string& f : rule.except) in = in && !Within(file, f);
    return in;
}

// The folders the sources live in; the build trees beside them are never read.
const std::vector<std::string> kSourceFolders = {"app", "content", "engine", "game", "tests"};

// Every #include of every C++ file in the source folders under `root`, against every rule. A
// macro include (FreeType's `#include FT_FREETYPE_H`) counts by the macro's name.
std::vector<Violation> FindViolations(const fs::path& root, const std::vector<IncludeRule>& rules) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*(?:[<"]([^>"]+)[>"]|([A-Za-z_]\w*)))");
    std::vector<fs::path> files;
    for (const std::string& folder : kSourceFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file() && IsCppSource(entry.path())) files.push_back(entry.path());
        }
    }
    std::vector<Violation> found;
    for (const fs::path& path : files) {
        const std::string file = fs::relative(path, root).generic_string();
        std::ifstream in(path);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch m;
            if (!std::regex_search(text, m, kInclude)) continue;
            const std::string name = m[1].matched ? m[1].str() : m[2].str();
            for (const IncludeRule& rule : rules) {
                if (!Covers(rule, file)) continue;
                for (const std::string& prefix : rule.forbidden) {
                    if (name.compare(0, prefix.size(), prefix) == 0)
                        found.push_back({rule.name, file, line, name});
                }
            }
        }
    }
    return found;
}

std::string Describe(const std::vector<Violation>& violations) {
    std::string out;
    for (const Violation& v : violations) {
        out += v.file + ":" + std::to_string(v.line) + " includes " + v.include + " (" + v.rule + ")\n";
    }
    return out;
}

TEST(IncludeLayers, TheSourcesKeepTheirLayers) {
    const fs::path root = TOUCHLINE_SOURCE_DIR;
    for (const std::string& folder : kSourceFolders) ASSERT_TRUE(fs::is_directory(root / folder)) << folder;
    const std::vector<Violation> found = FindViolations(root, LayerRules());
    EXPECT_TRUE(found.empty()) << Describe(found);
}

// A small tree with one file that breaks each rule and a few that look close but keep to them.
class IncludeRulesOnATree : public ::testing::Test {
protected:
    IncludeRulesOnATree() {
        root = fs::temp_directory_path() / ("touchline_layers_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    ~IncludeRulesOnATree() override { fs::remove_all(root); }

    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    fs::path root;
};

TEST_F(IncludeRulesOnATree, EachRuleCatchesItsOwnBreakAndNothingElse) {
    struct Case {
        const char* file;
        const char* text;
        const char* brokenRule;  // null when the file keeps to every rule
    };
    const Case cases[] = {
        {"engine/core/a.cpp", "#include \"game/ball/sphere.hpp\"\n",
         "the engine knows nothing of the game, the content or the app"},
        {"tests/engine/b.cpp", "  #  include \"content/scenes.hpp\"\n",
         "the engine knows nothing of the game, the content or the app"},
        {"game/match/c.cpp", "#include \"engine/backend/sdl_gles/window.hpp\"\n",
         "the game knows nothing of the content, the app or the backend"},
        {"game/players/d.hpp", "#include \"app/cli.hpp\"\n",
         "the game knows nothing of the content, the app or the backend"},
        {"content/match/e.cpp", "#include \"app/sim/sim_runner.hpp\"\n",
         "the content knows nothing of the app or the backend"},
        {"engine/render/f.cpp", "#include <GLES3/gl3.h>\n", "only the backend touches SDL, GL or FreeType"},
        {"app/g.cpp", "#include <SDL.h>\n", "only the backend touches SDL, GL or FreeType"},
        {"game/h.cpp", "#include FT_FREETYPE_H\n", "only the backend touches SDL, GL or FreeType"},
        {"engine/backend/sdl_gles/i.cpp", "#include <SDL.h>\n#include <ft2build.h>\n", nullptr},
        {"tests/backend/j.cpp", "#include <SDL.h>\n", nullptr},
        {"game/k.cpp", "#include \"engine/core/world.hpp\"\n// #include \"content/scenes.hpp\"\n", nullptr},
        {"content/l.cpp", "#include \"game/common/pitch.hpp\"\n#include <glm/glm.hpp>\n", nullptr},
        {"app/m.cpp", "#include \"engine/backend/sdl_gles/app_loop.hpp\"\n", nullptr},
    };
    for (const Case& c : cases) Write(c.file, c.text);
    Write("engine/core/notes.txt", "#include \"game/ball/sphere.hpp\"\n");  // not a source file

    const std::vector<Violation> found = FindViolations(root, LayerRules());
    std::size_t broken = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.brokenRule != nullptr) ++broken;
        int hits = 0;
        for (const Violation& v : found) {
            if (v.file != c.file) continue;
            ++hits;
            ASSERT_NE(c.brokenRule, nullptr) << Describe({v});
            EXPECT_EQ(v.rule, c.brokenRule);
            EXPECT_EQ(v.line, 1);
        }
        EXPECT_EQ(hits, c.brokenRule != nullptr ? 1 : 0);
    }
    EXPECT_EQ(found.size(), broken) << Describe(found);
}

}  // namespace
