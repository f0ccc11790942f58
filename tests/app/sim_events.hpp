#pragma once
// Runs `touchline sim` matches in process and reads back their event logs.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim/sim_runner.hpp"

namespace touchline::testing {

struct SimRun {
    sim::SimResult result;
    std::vector<nlohmann::json> events;

    // The events named `event`, in order.
    std::vector<nlohmann::json> Named(const std::string& event) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : events) {
            if (e.at("event") == event) out.push_back(e);
        }
        return out;
    }
    // The first state change from `from` (any, when empty) to `to` at or after time `t`, or null.
    const nlohmann::json* NextState(double t, const std::string& to, const std::string& from = {}) const {
        for (const auto& e : events) {
            if (e.at("event") != "state" || e.at("t").get<double>() < t || e.at("to") != to) continue;
            if (!from.empty() && e.at("from") != from) continue;
            return &e;
        }
        return nullptr;
    }
};

// The log goes to a file named after `name` and this process, as test processes run side by side.
inline SimRun RunWithEvents(sim::SimOptions options, const std::string& name) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("touchline_" + name + "_" + std::to_string(getpid()) + ".jsonl");
    options.eventsPath = file.string();
    SimRun run;
    run.result = sim::RunSim(options);
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) run.events.push_back(nlohmann::json::parse(line));
    std::filesystem::remove(file);
    return run;
}

}  // namespace touchline::testing
