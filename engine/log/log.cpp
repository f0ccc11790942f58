#include "engine/log/log.hpp"

#include "engine/log/printable.hpp"

namespace engine {

namespace {
const char* Prefix(Log::Level level) { return level == Log::Level::Error ? "error: " : ""; }
}  // namespace

bool Log::Open(const std::string& path, bool echoToStderr) {
    EndRun();
    echo_ = echoToStderr;
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    runCount_ = 0;
    if (path.empty()) return true;
    // Not opened for appending, which would refuse the rewrites of a run's count: the same,
    // from the end of what is there.
    file_ = std::fopen(path.c_str(), "r+");
    if (file_ == nullptr) file_ = std::fopen(path.c_str(), "w");
    if (file_ != nullptr) {
        std::fseek(file_, 0, SEEK_END);
        std::setvbuf(file_, nullptr, _IOLBF, BUFSIZ);
    }
    // Errors must reach someone: with no log file they go to stderr instead.
    fileFailed_ = file_ == nullptr;
    if (fileFailed_)
        std::fprintf(stderr, "error: cannot open log file %s; errors go to stderr\n", path.c_str());
    return file_ != nullptr;
}

Log::~Log() {
    EndRun();
    if (file_ != nullptr) std::fclose(file_);
}

void Log::Info(std::string_view text) { Write(Level::Plain, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

std::string Log::RunLine() const {
    std::string line = Prefix(runLevel_) + runText_;
    if (runCount_ > 1) line += " (" + std::to_string(runCount_) + " times)";
    return line;
}

void Log::WriteToFile(const std::string& line) {
    std::fprintf(file_, "%s\n", line.c_str());
    if (std::fflush(file_) != 0 || std::ferror(file_) != 0) fileFailed_ = true;
}

void Log::Write(Level level, std::string_view raw) {
    // Paths and texts from the host or Java may hold anything; a line of the log stays one line.
    const std::string oneLine = OneLine(raw);
    const std::string_view text = oneLine;
    if (level == Level::Error) ++errors_;
    if (keep_ > 0) {
        if (recent_.size() >= keep_)
            recent_.erase(recent_.begin(), recent_.begin() + static_cast<long>(keep_ / 2));
        recent_.push_back({level, std::string(text)});
    }
    if (runCount_ > 0 && level == runLevel_ && text == runText_) {
        ++runCount_;
        return;
    }
    EndRun();
    runLevel_ = level;
    runText_ = text;
    runCount_ = 1;
    runCountInFile_ = 1;
    const std::string line = RunLine();
    if (file_ != nullptr) {
        runStart_ = std::ftell(file_);
        WriteToFile(line);
    }
    if (echo_ || ((fileFailed_ || echoErrors_) && level == Level::Error))
        std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::UpdateRunCount() {
    if (file_ == nullptr || runCount_ == runCountInFile_ || runStart_ < 0) return;
    // The count only grows, so the new line covers the old one whole.
    if (std::fseek(file_, runStart_, SEEK_SET) != 0) return;
    WriteToFile(RunLine());
    runCountInFile_ = runCount_;
}

void Log::EndRun() {
    if (runCount_ > 1 && (echo_ || (fileFailed_ && runLevel_ == Level::Error))) {
        std::fprintf(stderr, "%s\n", RunLine().c_str());
    }
    UpdateRunCount();
    runCount_ = 0;
}

void Log::Flush() {
    UpdateRunCount();
    if (file_ != nullptr) std::fflush(file_);
}

bool Log::Contains(std::string_view fragment) const {
    for (const Line& l : recent_) {
        if (l.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
