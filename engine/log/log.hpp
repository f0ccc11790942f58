#pragma once
// The game's log: plain and error lines, written to a file and, when asked, to stderr.
// Writes are buffered; an error flushes at once so that it survives a crash.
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
    void Flush();

    // Lines kept in memory for tests and diagnostics; off unless asked, bounded when on.
    void KeepRecent(std::size_t maxLines) { keep_ = maxLines; }
    const std::vector<Line>& recent() const { return recent_; }
    bool Contains(std::string_view fragment) const;
    std::size_t errorCount() const { return errors_; }

private:
    std::FILE* file_ = nullptr;
    bool echo_ = false;
    bool echoErrors_ = false;
    bool fileFailed_ = false;
    std::size_t keep_ = 0;
    std::vector<Line> recent_;
    std::size_t errors_ = 0;
};

}  // namespace engine
