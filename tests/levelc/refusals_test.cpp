// The compiler refuses broken level sources, each time naming the file, line and column to fix.
// One small fixture per fault under tests/levelc/fixtures.
#include <gtest/gtest.h>
#include <string>
#include "compile_error.h"
#include "compile_level.h"

namespace {

// One refused source: its fixture file, the line and column the error must name, and a piece of
// text its message must contain.
struct Refusal {
    const char* fixture;
    int line;
    int column;
    const char* says;
};

const Refusal refusals[] = {
    {"bad_destination.lvl", 13, 17, "destination \"foretNowhere\" names no level"},
    {"bad_destination_tile.lvl", 13, 17, "row of a destination must be an integer"},
    {"teleport_outside.lvl", 12, 17, "is outside the level"},
    {"index_out_of_range.lvl", 14, 11, "enemy index 1 is out of range"},
    {"time_out_of_range.lvl", 5, 10, "time limit 60 is out of range"},
    {"start_over_pit.lvl", 6, 9, "is not above ground: column 3 has no ground below row 1"},
    {"start_in_ground.lvl", 6, 9, "is not above ground: column 2 is solid"},
    {"unknown_symbol.lvl", 12, 5, "'?' is neither terrain nor in the legend"},
    {"message_colon.lvl", 11, 11, "must not contain ':'"},
    {"exit_without_message.lvl", 9, 1, "has no message"},
    {"missing_row.lvl", 9, 1, "has 3 rows; the level is 4 rows high"},
    {"unknown_key.lvl", 8, 1, "unknown key \"colour\""},
    {"short_movement.lvl", 13, 15, "a movement is"},
    {"foreground_across.lvl", 10, 1, "ends at 164, above the level's bottom edge (224): set posY to 160"},
    {"foreground_covers.lvl", 11, 1, "covers the hero standing on row 3 at column 0"},
    {"landing_slope.lvl", 23, 8, "\"snail\" patrols the foot of the slope (columns 6-7, row 4)"},
    {"landing_sign.lvl", 27, 10, "\"slime\" patrols the landing below a sign of the other plane (columns 5-9, row 2)"},
};

class CompilerRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(CompilerRefuses, NamingFileLineAndColumn) {
    const Refusal& r = GetParam();
    // LEVELC_FIXTURES and LEVELC_SCRATCH are folder paths supplied to the build as macros. Every
    // refusal compiles into the same "refused" scratch folder.
    const std::string path = std::string(LEVELC_FIXTURES) + "/" + r.fixture;
    try {
        levelc::compileLevel(path, std::string(LEVELC_SCRATCH) + "/refused");
        FAIL() << r.fixture << " compiled";
    } catch (const levelc::CompileError& e) {
        // The message must begin with the usual compiler form, for example
        // ".../bad_destination.lvl:13:17: error: ".
        const std::string where = path + ":" + std::to_string(r.line) + ":" + std::to_string(r.column) + ": error: ";
        const std::string message = e.what();
        // Calling rfind with position 0 only looks for a match starting at index 0, so it returns
        // 0 exactly when the message begins with the expected location.
        EXPECT_EQ(message.rfind(where, 0), 0u) << message;
        // Only a fragment is required, so the wording around the named fault may change without
        // breaking the test.
        EXPECT_NE(message.find(r.says), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CompilerRefuses, ::testing::ValuesIn(refusals),
                         [](const auto& info) {
                             // Names each instance after its fixture up to the first dot, for
                             // example "bad_destination.lvl" becomes "bad_destination", since
                             // googletest parameter names may not contain dots.
                             std::string name = info.param.fixture;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
