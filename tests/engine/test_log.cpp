// The log: plain and error lines, to a file, to stderr when asked, and a bounded memory of them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.hpp"

using namespace engine;

namespace {

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "touchline-log-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        dir_ = dir;
        path_ = (dir_ / "touchline.log").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string FileText() const {
        std::ifstream in(path_);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(LogFileTest, WritesPlainAndErrorLinesAndAppendsAcrossRuns) {
    {
        Log log;
        ASSERT_TRUE(log.Open(path_, false));
        log.Info("match started");
        log.Error("missing resource \"score\"");
        // An error is flushed at once, and the plain line before it goes with it.
        EXPECT_EQ(FileText(), "match started\nerror: missing resource \"score\"\n");
        log.Write(Log::Level::Plain, "goal");
        log.Flush();
        EXPECT_EQ(FileText(), "match started\nerror: missing resource \"score\"\ngoal\n");
        EXPECT_EQ(log.errorCount(), 1u);
    }
    Log again;
    ASSERT_TRUE(again.Open(path_, false));
    again.Info("second run");
    again.Flush();
    EXPECT_EQ(FileText(), "match started\nerror: missing resource \"score\"\ngoal\nsecond run\n");
}

// A per-frame state line must not fill the disk: a run of identical lines stays one line with
// its count, and any other line, of either level, ends the run.
TEST_F(LogFileTest, WritesARunOfIdenticalLinesAsOneLineWithItsCount) {
    struct Case {
        const char* name;
        std::vector<std::pair<Log::Level, std::string>> lines;
        const char* file;
    };
    const auto plain = [](std::string t) { return std::make_pair(Log::Level::Plain, std::move(t)); };
    const auto error = [](std::string t) { return std::make_pair(Log::Level::Error, std::move(t)); };
    std::vector<std::pair<Log::Level, std::string>> keeper(36837, plain("oooo   RESTING"));
    keeper.push_back(plain("oooo   CATCH"));
    const Case cases[] = {
        {"the keeper's long rest", keeper, "oooo   RESTING (36837 times)\noooo   CATCH\n"},
        {"lines that differ stay apart", {plain("a"), plain("b"), plain("a")}, "a\nb\na\n"},
        {"a run left open at the end",
         {plain("kick off"), plain("x"), plain("x")},
         "kick off\nx (2 times)\n"},
        {"an error ends a run and folds too",
         {plain("Left"), plain("Left"), error("Left"), error("Left"), error("Left"), plain("Left")},
         "Left (2 times)\nerror: Left (3 times)\nLeft\n"},
        {"ten and more", std::vector(12, plain("z")), "z (12 times)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path_);
        {
            Log log;
            ASSERT_TRUE(log.Open(path_, false));
            for (const auto& [level, text] : c.lines) log.Write(level, text);
        }
        EXPECT_EQ(FileText(), c.file);
    }
}

TEST_F(LogFileTest, ARunInProgressShowsItsCountSoFarAndGoesOn) {
    Log log;
    ASSERT_TRUE(log.Open(path_, false));
    for (int i = 0; i < 3; ++i) log.Info("oooo   RESTING");
    // The first of a run is in the file at once.
    EXPECT_EQ(FileText(), "oooo   RESTING\n");
    log.Flush();
    EXPECT_EQ(FileText(), "oooo   RESTING (3 times)\n");
    for (int i = 0; i < 9; ++i) log.Info("oooo   RESTING");
    log.Info("oooo   CATCH");
    EXPECT_EQ(FileText(), "oooo   RESTING (12 times)\noooo   CATCH\n");
}

// Killed, aborted or crashed, the game leaves every line it wrote whole in the file.
TEST_F(LogFileTest, EveryLineIsWholeInTheFileHoweverTheGameEnds) {
    EXPECT_DEATH(
        {
            Log log;
            log.Open(path_, false);
            log.Info("kick off");
            for (int i = 0; i < 4; ++i) log.Info("oooo   RESTING");
            log.Info("oooo   CATCH the ball in both hands");
            std::abort();
        },
        "");
    EXPECT_EQ(FileText(), "kick off\noooo   RESTING (4 times)\noooo   CATCH the ball in both hands\n");
}

// Paths, host errors and Java exception texts come from outside: none may split a line of the log
// or reach a terminal that shows it as an escape sequence.
TEST_F(LogFileTest, ControlCharactersInALineAreWrittenAsEscapes) {
    {
        Log log;
        ASSERT_TRUE(log.Open(path_, false));
        log.Error("store /data/a\nerror: forged/touchline.db: cannot open");
        log.Info("host threw \x1b[31mred\r\tdone\x7f");
        log.Info("a \\ backslash and \xc3\xa9 stay as they are");
    }
    EXPECT_EQ(FileText(),
              "error: store /data/a\\nerror: forged/touchline.db: cannot open\n"
              "host threw \\x1b[31mred\\r\\tdone\\x7f\n"
              "a \\ backslash and \xc3\xa9 stay as they are\n");
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsReportedAndTheLogStillWorks) {
    Log log;
    log.KeepRecent(4);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(log.Open((dir_ / "no such folder" / "touchline.log").string(), false));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no such folder"), std::string::npos);
    // With nowhere else to go, errors reach stderr; plain lines stay quiet.
    testing::internal::CaptureStderr();
    log.Info("kick off");
    log.Error("still counted");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: still counted\n");
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.Contains("still counted"));
}

TEST(Log, ErrorsReachStderrOnceTheFileRefusesWrites) {
    Log log;
    ASSERT_TRUE(log.Open("/dev/full", false));
    testing::internal::CaptureStderr();
    log.Error("cannot save \"golden\"");
    log.Error("second");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "error: cannot save \"golden\"\nerror: second\n");
}

TEST(Log, EchoesToStderrOnlyWhenAsked) {
    struct Case {
        const char* name;
        bool echo;
        bool errors;
        const char* printed;
    };
    const Case cases[] = {
        {"echo off", false, false, ""},
        {"echo on", true, false, "kick off\nerror: no scene with index 7\n"},
        {"errors only (a browser's console)", false, true, "error: no scene with index 7\n"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Log log;
        ASSERT_TRUE(log.Open("", tc.echo));
        log.EchoErrorsToStderr(tc.errors);
        testing::internal::CaptureStderr();
        log.Info("kick off");
        log.Error("no scene with index 7");
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(printed, tc.printed);
    }
}

TEST(Log, KeepsABoundedMemoryOfTheNewestLines) {
    Log log;
    log.KeepRecent(4);
    for (int i = 0; i < 50; ++i) log.Info("line " + std::to_string(i));
    EXPECT_LE(log.recent().size(), 4u);
    ASSERT_FALSE(log.recent().empty());
    EXPECT_EQ(log.recent().back().text, "line 49");
    EXPECT_FALSE(log.Contains("line 0"));
    log.Error("boom");
    EXPECT_EQ(log.recent().back().level, Log::Level::Error);

    Log quiet;  // keeps nothing unless asked
    quiet.Info("line");
    EXPECT_TRUE(quiet.recent().empty());
}

}  // namespace
