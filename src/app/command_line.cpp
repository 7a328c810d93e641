// Parsing of the command line: "--flag", "--flag value" and "--flag=value" forms, strict numbers.
// Every failure names the flag at fault; nothing here touches the display or the disk.
#include "app/command_line.h"
#include <charconv>
#include <functional>
#include <map>
#include <ostream>

namespace {

// The whole text must be consumed. "12a" stops at the 'a' and fails, and so does " 12", since
// from_chars skips no spaces and takes no leading '+'. A leading '-' reaches the caller's own
// range checks only when Number is signed.
template <class Number>
bool parseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// The split is at the first 'x' or 'X'. "1280x720" gives 1280 and 720. "0x720", "1280x" and
// "1280*720" all fail.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0;
}

using Setter = std::function<std::string(CommandLine&, const std::string&)>;   // returns an error or ""

// For example, bad("--seed", "abc", "a non-negative integer") gives: invalid value 'abc' for
// --seed (expected a non-negative integer).
std::string bad(const std::string& flag, const std::string& value, const char* expected) {
    return "invalid value '" + value + "' for " + flag + " (expected " + expected + ")";
}

// Stores the value as given and never fails, so an empty string is accepted too.
Setter text(std::string CommandLine::*field) {
    return [field](CommandLine& c, const std::string& v) { c.*field = v; return std::string(); };
}

// Fills the optional only on success. "-3" and "3.5" are both refused with the flag's name.
Setter count(std::optional<int> CommandLine::*field, const char* flag) {
    return [field, flag](CommandLine& c, const std::string& v) {
        int n = 0;
        if (!parseNumber(v, n) || n < 0) return bad(flag, v, "a non-negative integer");
        c.*field = n;
        return std::string();
    };
}

// The table is built once, on the first call. Each setter returns "" on success or the message
// that ends the parse.
const std::map<std::string, Setter>& flagsWithValue() {
    static const std::map<std::string, Setter> flags = {
        {"--window", [](CommandLine& c, const std::string& v) {
             // The flag counts as given even when its value is refused. A refusal stops the parse
             // anyway.
             c.windowGiven = true;
             return parseWindowSize(v, c.windowWidth, c.windowHeight) ? "" : bad("--window", v, "WxH, e.g. 1280x720");
         }},
        {"--data-dir", text(&CommandLine::dataDir)},
        {"--seed", [](CommandLine& c, const std::string& v) {
             c.seedGiven = true;
             return parseNumber(v, c.seed) ? "" : bad("--seed", v, "a non-negative integer");
         }},
        {"--frames", count(&CommandLine::frames, "--frames")},
        {"--timing", count(&CommandLine::timingAfter, "--timing")},
        {"--tick-period", [](CommandLine& c, const std::string& v) {
             // A display's pacing reproduced headless: 16.6667 is one tick per frame of a 60 Hz screen.
             try {
                 // stod reports how many characters it read, so "16.6667ms" is refused. "abc" and
                 // out-of-range numbers throw and are caught below.
                 size_t lus = 0;
                 const double ms = std::stod(v, &lus);
                 // The test is written as a negation so that a NaN, for which both comparisons are
                 // false, falls outside 1 to 100.
                 if (lus != v.size() || !(ms >= 1 && ms <= 100)) return bad("--tick-period", v, "milliseconds, 1 to 100");
                 c.tickPeriodMs = ms;
             } catch (const std::exception&) {
                 return bad("--tick-period", v, "milliseconds, 1 to 100");
             }
             return std::string();
         }},
        {"--level", text(&CommandLine::level)},
        {"--new-game", text(&CommandLine::newGame)},
        {"--load", text(&CommandLine::loadGame)},
        {"--difficulty", [](CommandLine& c, const std::string& v) {
             int d = 0;
             // Only 0, 1 and 2 pass: easy, normal and hard in the usage text.
             if (!parseNumber(v, d) || d < 0 || d > 2) return bad("--difficulty", v, "0, 1 or 2");
             c.difficulty = d;
             return std::string();
         }},
        {"--resources", text(&CommandLine::resourcesDir)},
        {"--check-level", text(&CommandLine::checkLevel)},
        {"--record", text(&CommandLine::recordFile)},
        {"--replay", text(&CommandLine::replayFile)},
        {"--dump-state", text(&CommandLine::dumpStateFile)},
        {"--screenshot", text(&CommandLine::screenshotFile)},
        {"--give", [](CommandLine& c, const std::string& v) {
             // Splits at the first '='. "a=b=c" gives key "a" and value "b=c", and "a=" gives an
             // empty value. "=b" is refused because the key is empty. Repeated flags append in
             // order.
             const size_t eq = v.find('=');
             if (eq == std::string::npos || eq == 0) return bad("--give", v, "KEY=VALUE");
             c.give.emplace_back(v.substr(0, eq), v.substr(eq + 1));
             return std::string();
         }},
    };
    return flags;
}

// These flags are plain switches: their presence sets the field to true, and they take no value.
const std::map<std::string, bool CommandLine::*>& switches() {
    static const std::map<std::string, bool CommandLine::*> flags = {
        {"--help", &CommandLine::help},           {"-h", &CommandLine::help},
        {"--version", &CommandLine::version},     {"--fullscreen", &CommandLine::fullscreen},
        {"--headless", &CommandLine::headless},   {"--verbose", &CommandLine::verbose},
        {"--strict-tick", &CommandLine::strictTick},
    };
    return flags;
}

}  // namespace

// Parsing stops at the first error, and the options already set stay in the result.
CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    for (size_t i = 0; i < args.size() && result.ok(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" are split at '='. "--seed=5" becomes flag "--seed"
        // with value "5", while "-h=1" stays whole and is reported as unknown.
        if (const size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }
        if (auto sw = switches().find(flag); sw != switches().end()) {
            // "--help=yes" is an error rather than being read as true.
            if (inlineValue) result.error = flag + " takes no value";
            else result.options.*(sw->second) = true;
            continue;
        }
        auto withValue = flagsWithValue().find(flag);
        if (withValue == flagsWithValue().end()) {
            // The message quotes the argument as typed, including any "=value" part.
            result.error = "unknown option '" + args[i] + "'";
        } else if (!inlineValue && i + 1 >= args.size()) {
            result.error = flag + " needs a value";
        } else {
            // A separate value is always the next argument, even when it looks like a flag.
            // "--level --seed" sets level to "--seed". "--level=" gives an empty value.
            const std::string value = inlineValue ? *inlineValue : args[++i];
            result.error = withValue->second(result.options, value);
        }
    }
    return result;
}

std::string usageText(const std::string& programName) {
    return "Usage: " + programName + " [options]\n"
           "Zorlin, a side-scrolling platform game.\n"
           "\n"
           "  --help, -h            show this help and exit\n"
           "  --version             show the version and exit\n"
           "  --window WxH          window size in pixels (default 1000x576)\n"
           "  --fullscreen          start in full screen\n"
           "  --data-dir DIR        keep settings, saves and high scores in DIR\n"
           "  --seed N              seed of the random source (default 0)\n"
           "  --headless            no window, no sound device, manual clock\n"
           "  --frames N            headless: run exactly N ticks of 16 ms; with a window: quit after N frames\n"
           "  --tick-period MS      headless: each tick lasts MS of game time (as a display's frame would)\n"
           "  --timing N            with a window: print when the first frame showed, then the CPU and wall\n"
           "                        time of the frames after the first N\n"
           "  --verbose             print the folders and files in use\n"
           "  --strict-tick         tick strictly every 16 ms instead of once per displayed frame\n"
           "  --level NAME          start straight into level NAME\n"
           "  --difficulty 0|1|2    difficulty for --level (easy, normal, hard)\n"
           "  --new-game NAME       skip the intro: a new game as if NAME were typed in the name entry\n"
           "  --load NAME           skip the intro: load the saved game NAME and show the map\n"
           "  --resources DIR       look for levels and pictures in DIR first\n"
           "  --check-level NAME    load level NAME, report problems and exit\n"
           "  --record FILE         record the input of the run into FILE\n"
           "  --replay FILE         play back the input recorded in FILE\n"
           "  --dump-state FILE     write the game state to FILE after the run\n"
           "  --screenshot FILE     save the last drawn frame to FILE (PNG) after the run\n"
           "  --give KEY=VALUE      set a game-state value before the run (repeatable)\n"
           "\n"
           "Exit status: 0 on success, 2 for a bad command line or a name --new-game or --load refuses.\n";
}

std::string versionText() {
    return "Zorlin 0.1.0\n";
}

std::optional<int> answerWithoutRunning(const CommandLineResult& parsed, const std::string& programName,
                                        std::ostream& out, std::ostream& err) {
    // A bad command line writes the error and then the usage to err, and returns status 2, as the
    // usage text promises.
    if (!parsed.ok()) {
        err << programName << ": " << parsed.error << "\n" << usageText(programName);
        return 2;
    }
    // Help is checked before version, so giving both prints only the usage.
    if (parsed.options.help) {
        out << usageText(programName);
        return 0;
    }
    if (parsed.options.version) {
        out << versionText();
        return 0;
    }
    // No early answer: the caller goes on to run the game.
    return std::nullopt;
}
