/*
 * Turns argv into one of the four command structs or an error text. ParseCommandLine picks a
 * parser from the first argument, and that parser walks an Args cursor, taking an option and then
 * its value until the arguments run out or one is wrong. Errors travel in a single string passed
 * by reference: empty means no problem so far, and helpers write to it instead of throwing. A
 * result carries either a command or an error, so a partly filled struct is dropped as soon as one
 * option fails.
 */
#include "app/cli.hpp"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/option_checks.hpp"
#include "engine/core/parse_number.hpp"
#include "game/common/teams.hpp"

namespace touchline::app {

namespace {

// True only when the whole of `text` is a number of type T. On failure a floating-point `out` is
// left alone, but an integer one may already hold the leading digits ("12x" writes 12 and returns
// false), so callers use a scratch variable or drop the command.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        // Not from_chars: a phone's standard library may have it for integers only.
        std::optional<T> value;
        if constexpr (std::is_same_v<T, float>) {
            value = engine::ParseFloat(text);
        } else {
            value = engine::ParseDouble(text);
        }
        if (value) out = *value;
        return value.has_value();
    } else {
        const char* end = text.data() + text.size();
        // from_chars stops at the first character that does not fit and still reports success,
        // hence the `ptr == end` test. It takes no leading "+" or space, and an empty text or a
        // number too big for T comes back as an error code.
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
}

// Walks the arguments after the command word, one option and its value at a time.
class Args {
public:
    // Keeps views into argv, not copies, so argv has to outlive this object and the options taken
    // from it.
    Args(int argc, const char* const* argv, int first) {
        for (int i = first; i < argc; ++i) items_.emplace_back(argv[i]);
    }
    bool Done() const { return next_ >= items_.size(); }
    // The next option; an option given twice sets `error`, since only one of the two could count.
    std::string_view Take(std::string& error) {
        // There is no bounds check here: call Done() first. The option is returned even when it is
        // a repeat, so a caller must look at `error` before acting on it.
        const std::string_view option = items_[next_++];
        if (!seen_.insert(option).second) error = std::string(option) + " is given twice";
        return option;
    }
    // An option's value. The next option is not one: `--events --seed 3` would name a file
    // "--seed".
    bool Value(std::string_view option, std::string_view& out, std::string& error) {
        // rfind with position 0 is a "starts with" test. Only two dashes mark an option, so "-1"
        // passes as a value and is left to the number check to refuse. On failure nothing is
        // consumed.
        if (Done() || items_[next_].rfind("--", 0) == 0) {
            error = std::string(option) + " needs a value";
            if (!Done()) error += ", not the option " + std::string(items_[next_]);
            return false;
        }
        out = items_[next_++];
        return true;
    }

private:
    std::vector<std::string_view> items_;
    std::size_t next_ = 0;
    std::set<std::string_view> seen_;
};

// A number as people write it: 0, 0.5, 1, never 0.000000.
template <class T>
std::string Plain(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        // Ten significant digits with a sign, a point and an exponent come to fewer than 20
        // characters, so 32 is ample.
        char text[32];
        // Enough digits that a whole number reads whole ("10000000", not "1e+07").
        std::snprintf(text, sizeof text, "%.10g", static_cast<double>(value));
        return text;
    } else {
        return std::to_string(value);
    }
}

// Reads one value and stores it in `out` only if it parses and lies in [lo, hi], both ends
// included; otherwise `out` keeps its default and `error` names the range. `out`, `lo` and `hi`
// share one T, so a call whose literals have another type has to name T itself.
template <class T>
bool NumberOption(Args& args, std::string_view option, T& out, std::string& error, T lo, T hi) {
    std::string_view v;
    if (!args.Value(option, v, error)) return false;
    T parsed{};
    // The range is compared in double, which holds every int and 32-bit value exactly. A 64-bit
    // value past 2^53 may be rounded, but not enough to bring it back under the limits used here.
    // The finite test also refuses a float written as nan or inf.
    if (!ParseNumber(v, parsed) ||
        !FiniteInRange(static_cast<double>(parsed), static_cast<double>(lo), static_cast<double>(hi))) {
        error = std::string(option) + " takes a number from " + Plain(lo) + " to " + Plain(hi) + ", not \"" +
                std::string(v) + "\"";
        return false;
    }
    out = parsed;
    return true;
}

// The options that set up the match, shared by play and sim. False when `opt` is none of them.
bool MatchOption(Args& args, std::string_view opt, sim::MatchSetup& m, std::string& error) {
    // True means "this option was mine", even when its value was bad: the failure is in `error`.
    // Returning NumberOption's result instead would make the caller replace a precise message with
    // "unknown option".
    if (opt == "--match-length") {
        NumberOption(args, opt, m.timerate, error, 0.0f, 1.0f);
        return true;
    }
    if (opt == "--difficulty") {
        NumberOption(args, opt, m.difficulty, error, 0.0f, 1.0f);
        return true;
    }
    if (opt == "--formation") {
        NumberOption(args, opt, m.formation, error, 0, 7);
        return true;
    }
    if (opt == "--home") {
        // Teams count from 0 within a row, so the highest number is one below the row's size.
        NumberOption(args, opt, m.home, error, 0, touchline::teams::kPerRow - 1);
        return true;
    }
    if (opt == "--away") {
        NumberOption(args, opt, m.away, error, 0, touchline::teams::kPerRow - 1);
        return true;
    }
    return false;
}

// `--data-dir DIR`: a folder's name, checked like the window's.
void DataDirOption(Args& args, std::string_view opt, std::string& dir, std::string& error) {
    std::string_view v;
    // DataDirProblem gives an empty string for a good name, so assigning it leaves `error` clear.
    // When the value is missing, Value's message has to stay, hence the condition.
    if (args.Value(opt, v, error)) error = DataDirProblem(v);
    dir = v;
}

// Options may come in any order, so the loop only records what was given, and the rules about
// which options go together are checked after it. `--home 1 --front-end` and `--front-end --home
// 1` thus get the same answer.
ParseResult ParseSim(Args& args) {
    SimCommand cmd;
    // A reference into `cmd`, so what is written through `o` is part of the command returned.
    sim::SimOptions& o = cmd.options;
    std::string error;
    std::string notForMonkey;      // an option a monkey run does not take: it sets up its own matches
    std::string monkeyOnly;        // an option only a monkey run takes
    std::string_view matchOption;  // the first one given
    bool matchesGiven = false;
    while (!args.Done() && error.empty()) {
        const std::string_view opt = args.Take(error);
        // A repeated option is refused before its value is read or any field is overwritten.
        if (!error.empty()) break;
        std::string_view v;
        if (MatchOption(args, opt, o, error)) {
            if (matchOption.empty()) matchOption = opt;
        } else if (opt == "--front-end") {
            o.frontEnd = true;
        } else if (opt == "--matches") {
            matchesGiven = true;
            NumberOption(args, opt, o.matches, error, 1, 1000);
        } else if (opt == "--data-dir") {
            DataDirOption(args, opt, o.dataDir, error);
        } else if (opt == "--seed") {
            NumberOption<std::uint32_t>(args, opt, o.seed, error, 0u, 0xffffffffu);
        } else if (opt == "--frames") {
            // T is named because `1u` and the 64-bit field would otherwise deduce two different
            // types.
            NumberOption<std::uint64_t>(args, opt, o.frameLimit, error, 1u, 100000000u);
        } else if (opt == "--monkey") {
            cmd.monkey = true;
        } else if (opt == "--seconds") {
            NumberOption(args, opt, cmd.secondsLimit, error, 1.0, 1.0e7);
            monkeyOnly = opt;
        } else if (opt == "--events") {
            if (args.Value(opt, v, error)) o.eventsPath = v;
        } else if (opt == "--log") {
            if (args.Value(opt, v, error)) o.logPath = v;
        } else if (opt == "--driver") {
            // Leaves the while loop with Value's message; going on would compare an empty `v` and
            // report a wrong driver name instead of a missing value.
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
        // Lists what a monkey run accepts; a new option counts as refused there unless it is added
        // here. The last offender is the one named: `--monkey --events a --driver none` complains
        // about --driver.
        if (opt != "--seed" && opt != "--frames" && opt != "--log" && opt != "--monkey" &&
            opt != "--seconds") {
            notForMonkey = opt;
        }
    }
    // Each of these checks runs only while `error` is empty, so the first message stands.
    // `--monkey --matches 2` is reported as a monkey conflict, not as lacking --front-end.
    if (error.empty() && cmd.monkey && !notForMonkey.empty()) {
        error = "--monkey plays its own matches and takes only --seed, --frames, --seconds and --log, not " +
                notForMonkey;
    }
    if (error.empty() && !cmd.monkey && !monkeyOnly.empty()) error = monkeyOnly + " is for --monkey runs";
    if (error.empty() && o.frontEnd && !matchOption.empty()) {
        error = std::string(matchOption) + " is chosen in the menu with --front-end";
    }
    if (error.empty() && matchesGiven && !o.frontEnd) error = "--matches goes with --front-end";
    if (!error.empty()) return {std::nullopt, error};
    return {cmd, {}};
}

// Same loop as ParseSim, but no option depends on another, so nothing is left to check after it.
ParseResult ParseShot(Args& args) {
    ShotCommand cmd;
    std::string error;
    while (!args.Done() && error.empty()) {
        const std::string_view opt = args.Take(error);
        if (!error.empty()) break;
        std::string_view v;
        if (opt == "--frames") {
            NumberOption(args, opt, cmd.frames, error, 1, 1000000);
        } else if (opt == "--data-dir") {
            DataDirOption(args, opt, cmd.dataDir, error);
        } else if (opt == "--seed") {
            NumberOption<std::uint32_t>(args, opt, cmd.seed, error, 0u, 0xffffffffu);
        } else if (opt == "--out") {
            if (args.Value(opt, v, error)) cmd.out = v;
        } else if (opt == "--size") {
            if (!args.Value(opt, v, error)) break;
            // For "1280x720" the x is at 4, so the width is read from the first four characters
            // and the height from 5 on. "1280x" fails on an empty height and "1x2x3" on the
            // leftover "x3". The terms are tested left to right, so a missing x is caught before
            // substr uses its position. Each side must be 16 to 8192.
            const auto x = v.find('x');
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), cmd.width) ||
                !ParseNumber(v.substr(x + 1), cmd.height) || cmd.width < 16 || cmd.height < 16 ||
                cmd.width > 8192 || cmd.height > 8192) {
                error = "--size takes WIDTHxHEIGHT, such as 1280x720, not \"" + std::string(v) + "\"";
            }
        } else {
            error = "unknown shot option \"" + std::string(opt) + "\"";
        }
    }
    if (!error.empty()) return {std::nullopt, error};
    return {cmd, {}};
}

// Several settings have a saved value, so the command also records whether the player gave them:
// by a flag or by an optional that stays unset.
ParseResult ParsePlay(Args& args) {
    PlayCommand cmd;
    std::string error;
    while (!args.Done() && error.empty()) {
        const std::string_view opt = args.Take(error);
        if (!error.empty()) break;
        std::string_view v;
        if (MatchOption(args, opt, cmd.match, error)) {
            // The `||` keeps an earlier true: with `--match-length 1 --home 2`, a plain assignment
            // would clear the flag again at --home. LoadMatchSettings later uses these flags to
            // choose between saving the value and loading the stored one.
            cmd.matchLengthGiven = cmd.matchLengthGiven || opt == "--match-length";
            cmd.difficultyGiven = cmd.difficultyGiven || opt == "--difficulty";
            continue;
        } else if (opt == "--data-dir") {
            DataDirOption(args, opt, cmd.dataDir, error);
        } else if (opt == "--quick") {
            cmd.quick = true;
        } else if (opt == "--reward-gold") {
            NumberOption(args, opt, cmd.rewardGold, error, 1, engine::DesktopReward::kMaxGold);
        } else if (opt == "--render-scale") {
            // A plain assignment is enough here, as Args refuses the option a second time.
            cmd.renderScaleGiven = NumberOption(args, opt, cmd.renderScale, error, 0.25f, 1.0f);
        } else if (opt == "--volume") {
            // NumberOption needs a plain float, while the field is an optional that must stay
            // unset when no volume is given, so the value goes through a local.
            float volume = 1.0f;
            if (NumberOption(args, opt, volume, error, 0.0f, 1.0f)) cmd.volume = volume;
        } else if (opt == "--fps-cap") {
            int cap = 0;
            if (!args.Value(opt, v, error)) break;
            // Two separate values, not a range, so NumberOption does not fit: 45 has to be
            // refused.
            if (!ParseNumber(v, cap) || (cap != 30 && cap != 60)) {
                error = "--fps-cap takes 30 or 60, not \"" + std::string(v) + "\"";
            } else {
                cmd.fpsCap = cap;
            }
        } else {
            error = "unknown option \"" + std::string(opt) + "\"";
        }
    }
    if (!error.empty()) return {std::nullopt, error};
    return {cmd, {}};
}

}  // namespace

// Picks the parser by the first argument after the program's name. Help counts only in that place:
// `sim --help` goes to ParseSim, which calls it an unknown option.
ParseResult ParseCommandLine(int argc, const char* const* argv) {
    // No arguments at all, as when the program is started by an icon, means play with the
    // defaults.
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
    // Without a command word, argv[1] is already an option, so `touchline --quick` starts at 1 and
    // `touchline play --quick` at 2. A mistyped word such as "simm" also lands here and is
    // reported as an unknown option.
    Args args(argc, argv, word == "play" ? 2 : 1);
    return ParsePlay(args);
}

// The text is a literal that lives as long as the program, so nobody frees it. Its ranges and
// defaults are typed by hand: change a limit in a parser, such as the 1000 of --matches, and the
// line here has to follow.
const char* HelpText() {
    return R"(Touchline: a match of soccer against the computer.

usage:
  touchline [play] [options]           open the window on the title screen
      --quick               straight into a match, without the menu
      --data-dir DIR        where the settings and the log live (default: the user's data folder)
      --fps-cap N           pictures a second, 30 or 60 (default 60; the choice is kept)
      --reward-gold N       gold from the desktop's stand-in for a rewarded advert (default 100)
      --render-scale F      the 3D view drawn at F of the window, 0.25 to 1, and scaled up (default:
                            full size on a GPU; on a software renderer, chosen from the frame time)
      --volume F            master volume, 0 to 1 (default 1; the choice is kept; M mutes)
      and the match options below
  touchline sim [options]              play whole matches headless and report them
      --seed N              random seed (default 1)
      --driver WHO          autopilot (default: steers the home side through the controls) or none
      --front-end           start at the title screen and go through the menu as a player would:
                            choose and buy sides, a formation and the settings, START, play, QUIT
      --matches N           with --front-end: go round N times, 1 to 1000 (default 1)
      --events FILE         write the event log as JSON lines (default: none)
      --frames N            stop after N frames at the latest (default 54000, 15 minutes; with
                            --front-end, that for each match)
      --data-dir DIR        use the store file in DIR: its gold, sides and settings are read and
                            written (default: a store in memory that is thrown away)
      --log FILE            write the game's own log (default: none)
      --monkey              random touches, keys, stick, window sizes, frame times, host rewards
                            and scene changes over whole matches, checking the game's invariants
                            after every frame; exits 1 at the first broken one, naming its frame
      --seconds S           with --monkey: stop after S seconds of game time at the latest
      and the match options below (not with --monkey, nor --front-end: the menu chooses them)
  touchline shot [options]             render a scripted match, save its last frame
      --frames N            frames to run, 1 to 1000000 (default 120)
      --size WxH            picture size (default 1280x720)
      --out FILE.png        where to save it (default touchline.png)
      --seed N              random seed (default 1)
      --data-dir DIR        use the store file in DIR (default: a store in memory)
  touchline --help                     this text

menu: click or tap, or use the keys: arrows or Tab move the gold frame, Enter presses, Escape
closes what is open or goes back a page (on the match-up page, pressed twice, quits).
match options (play and sim):
      --match-length F      0 to 1 (default 0): the clock starts at 300 + F x 200 seconds
      --difficulty F        0 to 1 (default 0): the computer side runs at 0.5 + 0.5 x F
      --formation N         home formation, 0 to 7 (default 0)
      --home N              home team, 0 to 3 (default 0): Australia, Brazil, Argentina, England
      --away N              opponent, 0 to 3 (default 0): Germany, France, Mexico, Spain

controls: arrows or WASD steer; Space passes (and takes throw-ins and corners); Left Control
shoots (hold longer for more power); P pauses, and P, Enter or Space resume; on the pause and
result screens Enter is START and Escape is QUIT; Escape in play pauses; M mutes;
F11 or Alt+Enter toggles full screen; the mouse works the on-screen stick and buttons; a
gamepad's left stick steers, A passes, B or X shoots, Start pauses.
)";
}

}  // namespace touchline::app
