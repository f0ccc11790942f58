// The command line: values that must be refused before any work, and output paths checked first.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "app/cli.hpp"
#include "app/option_checks.hpp"

namespace touchline::testing {
namespace {
namespace fs = std::filesystem;

app::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "touchline");
    return app::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ValuesThatAreNotNumbersInRangeAreRefused) {
    struct Case {
        std::vector<const char*> args;
        const char* errorHas;  // empty: accepted
    };
    const Case cases[] = {
        {{"sim", "--difficulty", "nan"}, "--difficulty"},
        {{"sim", "--difficulty", "NaN"}, "--difficulty"},
        {{"sim", "--difficulty", "-nan"}, "--difficulty"},
        {{"sim", "--difficulty", "inf"}, "--difficulty"},
        {{"sim", "--match-length", "nan"}, "--match-length"},
        {{"sim", "--match-length", "infinity"}, "--match-length"},
        {{"sim", "--match-length", "-inf"}, "--match-length"},
        {{"sim", "--match-length", "1e999"}, "--match-length"},
        {{"sim", "--difficulty", "1.0001"}, "--difficulty"},
        {{"sim", "--difficulty", "1"}, ""},
        {{"sim", "--difficulty", "0"}, ""},
        {{"sim", "--match-length", "0.5"}, ""},
        {{"play", "--data-dir", ""}, "--data-dir"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"play", "--data-dir", "saves"}, ""},
        {{"sim", "--data-dir", ""}, "--data-dir"},
        {{"sim", "--data-dir"}, "--data-dir"},
        {{"shot", "--data-dir", ""}, "--data-dir"},
        {{"shot", "--data-dir", "saves"}, ""},
        {{"sim", "--front-end", "--data-dir", "saves"}, ""},
        {{"sim", "--front-end", "--matches", "3"}, ""},
        {{"sim", "--matches", "2", "--front-end"}, ""},
        {{"sim", "--matches", "2"}, "--matches goes with --front-end"},
        {{"sim", "--front-end", "--matches", "0"}, "--matches"},
        {{"sim", "--front-end", "--matches", "1001"}, "--matches"},
        {{"sim", "--front-end", "--matches", "two"}, "--matches"},
        {{"sim", "--front-end", "--home", "1"}, "--home is chosen in the menu"},
        {{"sim", "--difficulty", "1", "--front-end"}, "--difficulty is chosen in the menu"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const char* a : c.args) line += std::string("'") + a + "' ";
        SCOPED_TRACE(line);
        const app::ParseResult r = Parse(c.args);
        if (*c.errorHas == '\0') {
            EXPECT_TRUE(r.command.has_value()) << r.error;
        } else {
            EXPECT_FALSE(r.command.has_value());
            EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
        }
    }
}

TEST(CommandLine, AcceptedValuesReachTheCommand) {
    const app::ParseResult r = Parse({"sim", "--difficulty", "0.25", "--match-length", "1"});
    ASSERT_TRUE(r.command.has_value());
    const auto& sim = std::get<app::SimCommand>(*r.command);
    EXPECT_EQ(sim.options.difficulty, 0.25f);
    EXPECT_EQ(sim.options.timerate, 1.0f);
    EXPECT_FALSE(sim.options.frontEnd);
    EXPECT_EQ(sim.options.matches, 1);
    EXPECT_EQ(sim.options.dataDir, "") << "a store in memory unless a folder is given";

    const app::ParseResult f = Parse({"sim", "--front-end", "--matches", "3", "--data-dir", "saves"});
    ASSERT_TRUE(f.command.has_value()) << f.error;
    const auto& front = std::get<app::SimCommand>(*f.command);
    EXPECT_TRUE(front.options.frontEnd);
    EXPECT_EQ(front.options.matches, 3);
    EXPECT_EQ(front.options.dataDir, "saves");

    const app::ParseResult s = Parse({"shot", "--data-dir", "saves"});
    ASSERT_TRUE(s.command.has_value()) << s.error;
    EXPECT_EQ(std::get<app::ShotCommand>(*s.command).dataDir, "saves");
    EXPECT_EQ(std::get<app::ShotCommand>(*Parse({"shot"}).command).dataDir, "");
}

TEST(OutputPath, AProblemIsFoundBeforeTheWorkAndNamed) {
    std::string dir = (fs::temp_directory_path() / "touchline-out-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const fs::path root = dir;
    std::ofstream(root / "existing.png") << "old picture";
    struct Case {
        std::string path;
        const char* problemHas;  // empty: writable
    };
    const Case cases[] = {
        {"", "needs a name"},
        {root.string(), "is a folder"},
        {(root / "no such folder" / "shot.png").string(), "no folder"},
        {(root / "existing.png" / "shot.png").string(), "no folder"},
        {(root / "new.png").string(), ""},
        {(root / "existing.png").string(), ""},
        {"/dev/full", ""},  // opens fine; the write itself must then be checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.path + "\"");
        const std::string problem = app::OutputPathProblem(c.path);
        if (*c.problemHas == '\0') {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.problemHas), std::string::npos) << problem;
            if (!c.path.empty()) {
                EXPECT_NE(problem.find(c.path.substr(0, 8)), std::string::npos) << problem;
            }
        }
    }
    EXPECT_FALSE(fs::exists(root / "new.png")) << "the check leaves no file behind";
    std::ifstream in(root / "existing.png");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "old picture") << "nor spoils one that was there";
    fs::remove_all(root);
}

// An output file that is the store, or one of the files that go with it, would destroy the
// player's gold, however its name is spelt.
TEST(OutputPath, TheStoreAndItsFilesAreRefusedHoweverTheyAreNamed) {
    std::string dir = (fs::temp_directory_path() / "touchline-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const fs::path data = dir;
    fs::create_directory(data / "sub");
    std::ofstream(data / "touchline.db") << "the store";
    fs::create_symlink(data / "touchline.db", data / "link.json");
    fs::create_directory_symlink(data, data / "sub" / "again");
    fs::create_hard_link(data / "touchline.db", data / "sub" / "hard.json");
    struct Case {
        fs::path out;
        bool refused;
    };
    const Case cases[] = {
        {data / "touchline.db", true},
        {data / "sub" / ".." / "touchline.db", true},
        {data / "." / "touchline.db-wal", true},
        {data / "touchline.db-shm", true},
        {data / "touchline.db-journal", true},
        {data / "touchline.db.corrupt-3", true},
        {data / "touchline.db.corrupt-12-wal", true},
        {data / "link.json", true},
        {data / "sub" / "again" / "touchline.db", true},
        {data / "sub" / "hard.json", true},
        {data / "events.json", false},
        {data / "touchline.dbx", false},
        {data / "touchline.db.corrupt-", false},
        {data / "sub" / "touchline.db", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out.string());
        const std::string problem = app::StoreOutputProblem(c.out.string(), data.string());
        EXPECT_EQ(!problem.empty(), c.refused) << problem;
    }
    EXPECT_EQ(app::StoreOutputProblem("events.json", data.string()), "");
    fs::remove_all(data);
}

// An option where a value should be is not taken for a file name, and an option given twice is
// refused rather than one of the two silently counting.
TEST(CommandLine, AMissingValueAndARepeatedOptionAreRefused) {
    struct Case {
        std::vector<const char*> args;
        const char* errorHas;
    };
    const Case cases[] = {
        {{"sim", "--events", "--seed", "3"}, "--events needs a value, not the option --seed"},
        {{"sim", "--log", "--front-end"}, "--log needs a value"},
        {{"shot", "--out", "--frames", "2"}, "--out needs a value"},
        {{"sim", "--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"sim", "--data-dir", "a", "--data-dir", "b"}, "--data-dir is given twice"},
        {{"play", "--quick", "--quick"}, "--quick is given twice"},
        {{"shot", "--size", "64x64", "--size", "32x32"}, "--size is given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorHas);
        const app::ParseResult r = Parse(c.args);
        EXPECT_FALSE(r.command);
        EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
    }
    EXPECT_TRUE(Parse({"sim", "--seed", "1", "--events", "e.json", "--frames", "5"}).command);
}

TEST(CommandLine, PlayTakesARenderScaleFromAQuarterToOne) {
    struct PlayCase {
        std::vector<const char*> args;
        bool valid;
        float renderScale;
    };
    const PlayCase cases[] = {
        {{}, true, 1.0f},
        {{"--render-scale", "0.5"}, true, 0.5f},
        {{"play", "--render-scale", "0.25"}, true, 0.25f},
        {{"--render-scale", "1"}, true, 1.0f},
        {{"--render-scale", "0.2"}, false, 0.0f},
        {{"--render-scale", "1.5"}, false, 0.0f},
        {{"--render-scale", "half"}, false, 0.0f},
        {{"--render-scale"}, false, 0.0f},
    };
    for (const PlayCase& c : cases) {
        std::string line;
        for (const char* a : c.args) line += std::string(a) + " ";
        SCOPED_TRACE(line);
        const app::ParseResult parsed = Parse(c.args);
        ASSERT_EQ(parsed.command.has_value(), c.valid) << parsed.error;
        if (!c.valid) {
            EXPECT_NE(parsed.error.find("--render-scale"), std::string::npos);
            continue;
        }
        const auto* play = std::get_if<app::PlayCommand>(&*parsed.command);
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->renderScale, c.renderScale);
    }
}

}  // namespace
}  // namespace touchline::testing
