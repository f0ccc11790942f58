// The command line: play and sim take the same match options, checked the same way, and the
// messages read as a person would write them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli.hpp"

namespace touchline::testing {
namespace {

app::ParseResult Parse(std::vector<std::string> words) {
    words.insert(words.begin(), "touchline");
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    return app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

const sim::MatchSetup* SetupOf(const app::ParseResult& r) {
    if (!r.command) return nullptr;
    if (const auto* play = std::get_if<app::PlayCommand>(&*r.command)) return &play->match;
    if (const auto* sim = std::get_if<app::SimCommand>(&*r.command)) return &sim->options;
    return nullptr;
}

TEST(CommandLine, PlayAndSimTakeTheSameMatchOptions) {
    for (const std::string word : {"play", "sim"}) {
        SCOPED_TRACE(word);
        const app::ParseResult r = Parse({word, "--match-length", "0.5", "--difficulty", "1", "--formation",
                                          "7", "--home", "3", "--away", "2"});
        const sim::MatchSetup* m = SetupOf(r);
        ASSERT_NE(m, nullptr) << r.error;
        EXPECT_FLOAT_EQ(m->timerate, 0.5f);
        EXPECT_FLOAT_EQ(m->difficulty, 1.0f);
        EXPECT_EQ(m->formation, 7);
        EXPECT_EQ(m->home, 3);
        EXPECT_EQ(m->away, 2);
    }
}

TEST(CommandLine, OutOfRangeValuesAreTurnedAwayInPlainWords) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--difficulty", "2"}, "--difficulty takes a number from 0 to 1, not \"2\""},
        {{"--match-length", "nan"}, "--match-length takes a number from 0 to 1, not \"nan\""},
        {{"--match-length", "-0.1"}, "--match-length takes a number from 0 to 1, not \"-0.1\""},
        {{"--formation", "8"}, "--formation takes a number from 0 to 7, not \"8\""},
        {{"--home", "x"}, "--home takes a number from 0 to 3, not \"x\""},
        {{"--away"}, "--away needs a value"},
    };
    for (const std::string word : {"play", "sim"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(word + " " + c.args[0]);
            std::vector<std::string> words{word};
            words.insert(words.end(), c.args.begin(), c.args.end());
            const app::ParseResult r = Parse(words);
            EXPECT_FALSE(r.command.has_value());
            EXPECT_EQ(r.error, c.error);
        }
    }
}

TEST(CommandLine, FpsCapTakesThirtyOrSixtyAndIsUnsetByDefault) {
    const app::ParseResult plain = Parse({"play"});
    ASSERT_TRUE(plain.command.has_value());
    EXPECT_FALSE(std::get<app::PlayCommand>(*plain.command).fpsCap.has_value());
    const app::ParseResult capped = Parse({"--fps-cap", "30"});
    ASSERT_TRUE(capped.command.has_value()) << capped.error;
    EXPECT_EQ(std::get<app::PlayCommand>(*capped.command).fpsCap, 30);
    for (const std::string bad : {"0", "45", "120", "fast"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Parse({"play", "--fps-cap", bad}).command.has_value());
    }
}

TEST(CommandLine, VolumeTakesZeroToOne) {
    const app::ParseResult quiet = Parse({"play", "--volume", "0.25"});
    ASSERT_TRUE(quiet.command.has_value()) << quiet.error;
    EXPECT_FLOAT_EQ(std::get<app::PlayCommand>(*quiet.command).volume.value_or(-1.0f), 0.25f);
    const app::ParseResult loud = Parse({"play", "--volume", "2"});
    EXPECT_EQ(loud.error, "--volume takes a number from 0 to 1, not \"2\"");
}

TEST(CommandLine, HelpSaysTheDefaults) {
    const std::string help = app::HelpText();
    for (const char* text : {"(default 1)", "(default 0)", "(default 120)", "(default 1280x720)",
                             "(default touchline.png)", "(default 60;"}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace touchline::testing
