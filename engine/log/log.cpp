#include "engine/log/log.hpp"

namespace engine {

bool Log::Open(const std::string& path, bool echoToStderr) {
    echo_ = echoToStderr;
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    if (path.empty()) return true;
    file_ = std::fopen(path.c_str(), "a");
    // Errors must reach someone: with no log file they go to stderr instead.
    fileFailed_ = file_ == nullptr;
    if (fileFailed_)
        std::fprintf(stderr, "error: cannot open log file %s; errors go to stderr\n", path.c_str());
    return file_ != nullptr;
}

Log::~Log() {
    if (file_ != nullptr) std::fclose(file_);
}

void Log::Info(std::string_view text) { Write(Level::Plain, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

void Log::Write(Level level, std::string_view text) {
    const char* prefix = level == Level::Error ? "error: " : "";
    if (level == Level::Error) ++errors_;
    if (file_ != nullptr) {
        std::fprintf(file_, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        if (level == Level::Error && std::fflush(file_) != 0) fileFailed_ = true;
    }
    if (echo_ || ((fileFailed_ || echoErrors_) && level == Level::Error))
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    if (keep_ > 0) {
        if (recent_.size() >= keep_)
            recent_.erase(recent_.begin(), recent_.begin() + static_cast<long>(keep_ / 2));
        recent_.push_back({level, std::string(text)});
    }
}

void Log::Flush() {
    if (file_ != nullptr) std::fflush(file_);
}

bool Log::Contains(std::string_view fragment) const {
    for (const Line& l : recent_) {
        if (l.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
