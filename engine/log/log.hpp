#pragma once
// The game's log: plain and error lines, written to a file and, when asked, to stderr.
// Each line reaches the file as it is written, so that the log is whole however the game ends.
// A run of identical lines (a per-frame state line) is kept in the file as one line with its
// count, rewritten in place as the run grows: the run's line stays the last in the file.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    enum class Level { Plain, Error };
    struct Line {
        Level level;
        std::string text;
    };

    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Appends to the file at `path` (none when empty) and echoes to stderr when asked.
    // Returns false when the file cannot be opened; errors then go to stderr, as they do once a
    // write to the file has failed (a full disk), so that no error is lost unseen.
    bool Open(const std::string& path, bool echoToStderr);
    // Errors to stderr as well, plain lines not: for a console that per-frame lines would flood
    // (a browser's).
    void EchoErrorsToStderr(bool on) { echoErrors_ = on; }

    void Info(std::string_view text);
    void Error(std::string_view text);
    void Write(Level level, std::string_view text);
    // Brings the count of a run in progress up to date in the file.
    void Flush();

    // Lines kept in memory for tests and diagnostics; off unless asked, bounded when on.
    void KeepRecent(std::size_t maxLines) { keep_ = maxLines; }
    const std::vector<Line>& recent() const { return recent_; }
    bool Contains(std::string_view fragment) const;
    std::size_t errorCount() const { return errors_; }

private:
    // The line as it stands in the file: its text, then its count when it came more than once.
    std::string RunLine() const;
    void WriteToFile(const std::string& line);
    // Rewrites the run's line in place with its count, if it has grown since last written.
    void UpdateRunCount();
    // Writes the finished run's count to stderr when echoing.
    void EndRun();

    std::FILE* file_ = nullptr;
    bool echo_ = false;
    bool echoErrors_ = false;
    bool fileFailed_ = false;
    std::size_t keep_ = 0;
    std::vector<Line> recent_;
    std::size_t errors_ = 0;

    // The last line written and how often it came in a row.
    Level runLevel_ = Level::Plain;
    std::string runText_;
    std::size_t runCount_ = 0;
    std::size_t runCountInFile_ = 0;
    long runStart_ = -1;  // where the run's line begins in the file
};

}  // namespace engine
