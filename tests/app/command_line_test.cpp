// The command line: every flag read into its field, every bad form refused with exit code 2,
// --help and --version answered without running the game.
#include <gtest/gtest.h>
#include <functional>
#include <sstream>
#include "app/command_line.h"

namespace {

// Each good case pairs an argument list with a check on the parsed options, so a case asserts only
// the fields its flags set.
struct GoodCase {
    std::vector<std::string> args;
    std::function<void(const CommandLine&)> check;
};

TEST(CommandLine, ReadsEveryFlagIntoItsField) {
    const GoodCase cases[] = {
        {{}, [](const CommandLine& c) {
             // The empty argument list pins the defaults: a 1000 x 576 window, no frame count,
             // seed 0 and a windowed run.
             EXPECT_FALSE(c.headless);
             EXPECT_EQ(c.windowWidth, 1000);
             EXPECT_EQ(c.windowHeight, 576);
             EXPECT_FALSE(c.frames.has_value());
             EXPECT_EQ(c.seed, 0u);
         }},
        {{"--window", "1280x720"}, [](const CommandLine& c) {
             // windowGiven records that --window was passed, separately from the size itself.
             EXPECT_TRUE(c.windowGiven);
             EXPECT_EQ(c.windowWidth, 1280);
             EXPECT_EQ(c.windowHeight, 720);
         }},
        {{"--window=800X600"}, [](const CommandLine& c) { EXPECT_EQ(c.windowHeight, 600); }},
        {{"--fullscreen", "--verbose", "--strict-tick"}, [](const CommandLine& c) {
             EXPECT_TRUE(c.fullscreen);
             EXPECT_TRUE(c.verbose);
             EXPECT_TRUE(c.strictTick);
         }},
        {{"--headless", "--frames", "120", "--data-dir", "/tmp/d"}, [](const CommandLine& c) {
             EXPECT_TRUE(c.headless);
             EXPECT_EQ(c.frames, 120);
             EXPECT_EQ(c.dataDir, "/tmp/d");
         }},
        {{"--frames", "0"}, [](const CommandLine& c) { EXPECT_EQ(c.frames, 0); }},
        {{"--frames", "600", "--timing", "60"}, [](const CommandLine& c) {
             // --frames and --timing are independent values; here timing output starts after 60 of
             // the 600 frames.
             EXPECT_EQ(c.frames, 600);
             EXPECT_EQ(c.timingAfter, 60);
         }},
        {{"--seed", "18446744073709551615"}, [](const CommandLine& c) {
             // The largest unsigned 64-bit value must come through whole, so the seed cannot pass
             // through a signed or narrower type on its way in.
             EXPECT_TRUE(c.seedGiven);
             EXPECT_EQ(c.seed, 18446744073709551615ull);
         }},
        {{"--level", "foretOuest", "--difficulty", "2", "--resources", "res"}, [](const CommandLine& c) {
             EXPECT_EQ(c.level, "foretOuest");
             EXPECT_EQ(c.difficulty, 2);
             EXPECT_EQ(c.resourcesDir, "res");
         }},
        {{"--check-level", "village", "--record", "r.txt", "--replay", "p.txt"}, [](const CommandLine& c) {
             EXPECT_EQ(c.checkLevel, "village");
             EXPECT_EQ(c.recordFile, "r.txt");
             EXPECT_EQ(c.replayFile, "p.txt");
         }},
        {{"--dump-state", "s.json", "--screenshot", "shot.png"}, [](const CommandLine& c) {
             EXPECT_EQ(c.dumpStateFile, "s.json");
             EXPECT_EQ(c.screenshotFile, "shot.png");
         }},
        {{"--give", "nbVie=5", "--give=aEpee=true", "--give", "niveau="}, [](const CommandLine& c) {
             // Both the separate and the "=" form are accepted; the pair is split at the "=" after
             // the name, an empty value stays an empty string and repeats keep their order.
             const std::vector<std::pair<std::string, std::string>> expected = {
                 {"nbVie", "5"}, {"aEpee", "true"}, {"niveau", ""}};
             EXPECT_EQ(c.give, expected);
         }},
        {{"--help"}, [](const CommandLine& c) { EXPECT_TRUE(c.help); }},
        {{"-h"}, [](const CommandLine& c) { EXPECT_TRUE(c.help); }},
    };
    // Every good case also goes through answerWithoutRunning, which returns a code only for --help
    // or --version; any other command line must go on to run the game.
    for (const GoodCase& good : cases) {
        SCOPED_TRACE(::testing::PrintToString(good.args));
        const CommandLineResult result = parseCommandLine(good.args);
        // ASSERT returns from the whole test, so the first case that fails to parse ends the loop
        // instead of checking fields of a failed result.
        ASSERT_TRUE(result.ok()) << result.error;
        good.check(result.options);
        std::ostringstream out, err;
        EXPECT_EQ(answerWithoutRunning(result, "zorlin", out, err).has_value(),
                  result.options.help || result.options.version);
    }
}

// errorMentions is the text the error on err must contain: the flag's name, or the bad value
// itself where that is more telling.
struct BadCase {
    std::vector<std::string> args;
    std::string errorMentions;
};

TEST(CommandLine, RefusesBadInputWithCodeTwoAndTheUsage) {
    // Window values are quoted back whole, numeric flags are named, switches refuse "=value",
    // --difficulty takes only a number in range (2 passes, 3 does not), and a valid --help does
    // not rescue a later unknown flag.
    const BadCase cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"level"}, "level"},
        {{"--window"}, "--window"},
        {{"--window", "1280"}, "1280"},
        {{"--window", "0x720"}, "0x720"},
        {{"--window", "1280x-5"}, "1280x-5"},
        {{"--window", "axb"}, "axb"},
        {{"--window", "12x34x56"}, "12x34x56"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--timing", "-1"}, "--timing"},
        {{"--difficulty", "3"}, "--difficulty"},
        {{"--difficulty", "easy"}, "--difficulty"},
        {{"--give", "novalue"}, "--give"},
        {{"--give", "=5"}, "--give"},
        {{"--headless=yes"}, "--headless"},
        {{"--data-dir"}, "--data-dir"},
        {{"--help", "--oops"}, "--oops"},
    };
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(::testing::PrintToString(bad.args));
        const CommandLineResult result = parseCommandLine(bad.args);
        ASSERT_FALSE(result.ok());
        std::ostringstream out, err;
        // A refused command line ends with code 2, writes nothing to out, and puts both the error
        // and the usage line, built from the program name passed in, on err.
        EXPECT_EQ(answerWithoutRunning(result, "zorlin", out, err), 2);
        EXPECT_TRUE(out.str().empty());
        EXPECT_NE(err.str().find(bad.errorMentions), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("Usage: zorlin"), std::string::npos);
    }
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
    std::ostringstream out, err;
    EXPECT_EQ(answerWithoutRunning(parseCommandLine({"--help"}), "zorlin", out, err), 0);
    // Every flag the parser accepts must appear in the --help text; a flag added to the parser
    // should be added to this list too.
    for (const char* flag : {"--window", "--data-dir", "--headless", "--frames", "--strict-tick", "--level",
                             "--difficulty", "--resources", "--check-level", "--record", "--replay",
                             "--dump-state", "--screenshot", "--give", "--seed", "--verbose", "--fullscreen",
                             "--timing"})
        EXPECT_NE(out.str().find(flag), std::string::npos) << flag << " is missing from --help";
    std::ostringstream version;
    EXPECT_EQ(answerWithoutRunning(parseCommandLine({"--version"}), "zorlin", version, err), 0);
    // rfind with position 0 is a starts-with test: the version line begins with "Zorlin " with a
    // capital, not with the program name given.
    EXPECT_EQ(version.str().rfind("Zorlin ", 0), 0u);
    // err is shared by the --help and --version calls, so this checks that neither wrote to it.
    EXPECT_TRUE(err.str().empty());
}

}  // namespace
