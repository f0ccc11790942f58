#pragma once
// The simulator's event log: one JSON object a line, written as the run goes. The first write
// that fails is kept as the run's error, so that the run can stop: a log with a hole in it would
// mislead.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace touchline::sim {

class EventLog {
public:
    // An empty path writes nothing. Check error() afterwards: a file that cannot be made is one.
    explicit EventLog(std::string path);

    void Write(const nlohmann::json& line);
    // Flushes and closes the file; a failure there is an error too.
    void Close();
    // Empty while every line has been written.
    const std::string& error() const { return error_; }

private:
    void NoteFailure();

    std::string path_;
    std::ofstream file_;
    std::string error_;
};

}  // namespace touchline::sim
