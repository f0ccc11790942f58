#include "app/cli.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

namespace touchline::app {

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Walks the arguments after the command word, one option and its value at a time.
class Args {
public:
    Args(int argc, const char* const* argv, int first) {
        for (int i = first; i < argc; ++i) items_.emplace_back(argv[i]);
    }
    bool Done() const { return next_ >= items_.size(); }
    std::string_view Take() { return items_[next_++]; }
    bool Value(std::string_view option, std::string_view& out, std::string& error) {
        if (Done()) {
            error = std::string(option) + " needs a value";
            return false;
        }
        out = Take();
        return true;
    }

private:
    std::vector<std::string_view> items_;
    std::size_t next_ = 0;
};

template <class T>
bool NumberOption(Args& args, std::string_view option, T& out, std::string& error, T lo, T hi) {
    std::string_view v;
    if (!args.Value(option, v, error)) return false;
    if (!ParseNumber(v, out) || out < lo || out > hi) {
        error = std::string(option) + " takes a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                ", not \"" + std::string(v) + "\"";
        return false;
    }
    return true;
}

ParseResult ParseSim(Args& args) {
    SimCommand cmd;
    sim::SimOptions& o = cmd.options;
    std::string error;
    std::string matchOnly;   // an option that sets up the match, which a monkey run chooses itself
    std::string monkeyOnly;  // an option only a monkey run takes
    while (!args.Done() && error.empty()) {
        const std::string_view opt = args.Take();
        std::string_view v;
        if (opt == "--seed") {
            NumberOption<std::uint32_t>(args, opt, o.seed, error, 0u, 0xffffffffu);
        } else if (opt == "--match-length") {
            NumberOption(args, opt, o.timerate, error, 0.0f, 1.0f);
        } else if (opt == "--difficulty") {
            NumberOption(args, opt, o.difficulty, error, 0.0f, 1.0f);
        } else if (opt == "--formation") {
            NumberOption(args, opt, o.formation, error, 0, 7);
        } else if (opt == "--home") {
            NumberOption(args, opt, o.home, error, 0, 3);
        } else if (opt == "--away") {
            NumberOption(args, opt, o.away, error, 0, 3);
        } else if (opt == "--frames") {
            NumberOption<std::uint64_t>(args, opt, o.frameLimit, error, 1u, 100000000u);
        } else if (opt == "--monkey") {
            cmd.monkey = true;
        } else if (opt == "--seconds") {
            // NaN passes every range comparison, so it is turned away by name.
            if (NumberOption(args, opt, cmd.secondsLimit, error, 1.0, 1.0e7) &&
                std::isnan(cmd.secondsLimit)) {
                error = "--seconds takes a number from 1 to 10000000, not nan";
            }
            monkeyOnly = opt;
        } else if (opt == "--events") {
            if (args.Value(opt, v, error)) o.eventsPath = v;
        } else if (opt == "--log") {
            if (args.Value(opt, v, error)) o.logPath = v;
        } else if (opt == "--driver") {
            if (!args.Value(opt, v, error)) break;
            if (v == "autopilot") {
                o.driver = sim::Driver::Autopilot;
            } else if (v == "none") {
                o.driver = sim::Driver::Nobody;
            } else {
                error = "--driver takes autopilot or none, not \"" + std::string(v) + "\"";
            }
        } else {
            error = "unknown sim option \"" + std::string(opt) + "\"";
        }
        if (opt != "--seed" && opt != "--frames" && opt != "--log" && opt != "--monkey" &&
            opt != "--seconds") {
            matchOnly = opt;
        }
    }
    if (error.empty() && cmd.monkey && !matchOnly.empty()) {
        error = "--monkey plays its own matches and takes only --seed, --frames, --seconds and --log, not " +
                matchOnly;
    }
    if (error.empty() && !cmd.monkey && !monkeyOnly.empty()) error = monkeyOnly + " is for --monkey runs";
    if (!error.empty()) return {std::nullopt, error};
    return {cmd, {}};
}

ParseResult ParseShot(Args& args) {
    ShotCommand cmd;
    std::string error;
    while (!args.Done() && error.empty()) {
        const std::string_view opt = args.Take();
        std::string_view v;
        if (opt == "--frames") {
            NumberOption(args, opt, cmd.frames, error, 1, 1000000);
        } else if (opt == "--seed") {
            NumberOption<std::uint32_t>(args, opt, cmd.seed, error, 0u, 0xffffffffu);
        } else if (opt == "--out") {
            if (args.Value(opt, v, error)) cmd.out = v;
        } else if (opt == "--size") {
            if (!args.Value(opt, v, error)) break;
            const auto x = v.find('x');
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), cmd.width) ||
                !ParseNumber(v.substr(x + 1), cmd.height) || cmd.width < 16 || cmd.height < 16 || cmd.width > 8192 ||
                cmd.height > 8192) {
                error = "--size takes WIDTHxHEIGHT, such as 1280x720, not \"" + std::string(v) + "\"";
            }
        } else {
            error = "unknown shot option \"" + std::string(opt) + "\"";
        }
    }
    if (!error.empty()) return {std::nullopt, error};
    return {cmd, {}};
}

ParseResult ParsePlay(Args& args) {
    PlayCommand cmd;
    std::string error;
    while (!args.Done() && error.empty()) {
        const std::string_view opt = args.Take();
        std::string_view v;
        if (opt == "--data-dir") {
            if (args.Value(opt, v, error)) cmd.dataDir = v;
        } else {
            error = "unknown option \"" + std::string(opt) + "\"";
        }
    }
    if (!error.empty()) return {std::nullopt, error};
    return {cmd, {}};
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    if (argc < 2) return {PlayCommand{}, {}};
    const std::string_view word = argv[1];
    if (word == "--help" || word == "-h" || word == "help") return {HelpCommand{}, {}};
    if (word == "sim") {
        Args args(argc, argv, 2);
        return ParseSim(args);
    }
    if (word == "shot") {
        Args args(argc, argv, 2);
        return ParseShot(args);
    }
    Args args(argc, argv, word == "play" ? 2 : 1);
    return ParsePlay(args);
}

const char* HelpText() {
    return R"(Touchline: a match of soccer against the computer.

usage:
  touchline [play] [--data-dir DIR]    open the window and play a match
  touchline sim [options]              play whole matches headless and report them
      --seed N              random seed (default 1)
      --match-length F      match-length setting, 0 to 1 (clock starts at 300 + F x 200)
      --difficulty F        0 to 1 (the computer side runs at 0.5 + 0.5 x F)
      --formation N         home formation, 0 to 7
      --home N              home team 0-3: Australia, Brazil, Argentina, England
      --away N              opponent 0-3: Germany, France, Mexico, Spain
      --driver WHO          autopilot (default: steers the home side through the controls) or none
      --events FILE         write the event log as JSON lines
      --frames N            stop after N frames at the latest
      --log FILE            write the game's own log
      --monkey              random touches, keys, stick, window sizes, frame times, host rewards
                            and scene changes over whole matches, checking the game's invariants
                            after every frame; exits 1 at the first broken one, naming its frame
      --seconds S           with --monkey: stop after S seconds of game time at the latest
  touchline shot --frames N --size WxH --out FILE.png [--seed N]
                                       render N frames of a scripted match, save the last
  touchline --help                     this text

controls: arrows or WASD steer; Space passes (and takes throw-ins and corners); Left Control
shoots (hold longer for more power); P pauses; Escape leaves the match; F11 or Alt+Enter toggles
full screen; the mouse works the on-screen stick and buttons; a gamepad's left stick steers, A
passes, B or X shoots, Start pauses.
)";
}

}  // namespace touchline::app
