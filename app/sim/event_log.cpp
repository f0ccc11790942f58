#include "app/sim/event_log.hpp"

#include <cerrno>
#include <cstring>

namespace touchline::sim {

EventLog::EventLog(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    file_.open(path_);
    if (!file_) error_ = "cannot write the event log " + path_ + ": " + std::strerror(errno);
}

void EventLog::NoteFailure() {
    if (error_.empty() && !file_)
        error_ = "cannot write the event log " + path_ + ": " + std::strerror(errno);
}

void EventLog::Write(const nlohmann::json& line) {
    if (!file_.is_open() || !file_) return;
    file_ << line.dump() << '\n';
    NoteFailure();
}

void EventLog::Close() {
    if (!file_.is_open()) return;
    file_.flush();
    NoteFailure();
    file_.close();
    NoteFailure();
}

}  // namespace touchline::sim
