// config.dat as the options screen writes and reads it: the exact first-start file, the lenient reading of
// every line (unreadable values, older files, short files) and the keys that fall back to their default.
#include <gtest/gtest.h>
#include <string>
#include "menu/config_file.h"

namespace {

const std::string firstStartFile =
    "difficulty=1\r\nlife=3\r\nopacity=1\r\nup=38\r\ndown=40\r\nleft=37\r\nright=39\r\njump=32\r\naction=97\r\n"
    "useJoypad=0\r\nbtnJump=\r\nbtnAction=\r\nbtnPause=\r\nmusics=1\r\nsounds=1\r\nfullscreen=1920x1080\r\n"
    "showFPS=0\r\n";

// The settings after reading `text` over the first-start settings.
Settings read(const std::string& text) {
    // A default Settings holds the first-start values, and lireConfig only changes what the text
    // sets, so each result is those values with the read lines applied.
    Settings settings;
    lireConfig(text, settings);
    return settings;
}

TEST(ConfigFile, FirstStartSettingsGiveTheDocumentedFileAndReadBackUnchanged) {
    // Both directions must hold: writing the defaults gives the file byte for byte, and reading
    // that file gives back equal settings.
    EXPECT_EQ(ecrireConfig(Settings{}), firstStartFile);
    EXPECT_EQ(read(firstStartFile), Settings{});
}

TEST(ConfigFile, EverySettingRoundTrips) {
    Settings changed;
    changed.difficulte = TDifficulte::difficile;
    changed.nbVie = 5;
    changed.opacity = 0.4f;
    changed.up = 'w';
    changed.down = 's';
    changed.left = 'a';
    changed.right = 'd';
    changed.jump = 13;
    changed.action = 17;
    changed.useJoypad = true;
    changed.btnJump = "0";
    changed.btnAction = "1";
    changed.btnPause = "7";
    changed.musics = false;
    changed.sounds = false;
    changed.resolution = "full screen";
    changed.showFPS = true;
    const std::string text = ecrireConfig(changed);
    // The opacity is written with 15 significant digits of the float widened to double. 0.4f is
    // 0.40000000596046447…, so it is written "0.400000005960464", and reading that back still
    // gives 0.4f.
    EXPECT_NE(text.find("opacity=0.400000005960464\r\n"), std::string::npos);
    EXPECT_EQ(read(text), changed);
}

TEST(ConfigFile, AKeyWithoutSelectionIsReadAsZeroAndWrittenAsItsDefault) {
    // down=0 stays 0, 65 is read as 0 because no list shows it, and "junk" is read as 0. Writing
    // then turns those zeros back into their defaults 40, 37 and 39, which gives the first-start
    // file again.
    Settings settings = read("difficulty=1\r\nlife=3\r\nopacity=1\r\nup=38\r\ndown=0\r\nleft=65\r\nright=junk\r\n");
    EXPECT_EQ(settings.up, 38);
    EXPECT_EQ(settings.down, 0);
    EXPECT_EQ(settings.left, 0);    // 65 is "A", which no list shows
    EXPECT_EQ(settings.right, 0);
    EXPECT_EQ(ecrireConfig(settings), firstStartFile);
}

TEST(ConfigFile, NothingToReadChangesNothing) {
    Settings changed;
    changed.nbVie = 4;
    changed.resolution = "800x600";
    // An empty text, a lone CRLF, and lines with no '=' must leave every setting unchanged,
    // including the non-default life count and resolution.
    for (const char* text : {"", "\r\n", "no equals here\r\nnor here\r\n"}) {
        SCOPED_TRACE(text);
        Settings settings = changed;
        lireConfig(text, settings);
        EXPECT_EQ(settings, changed);
    }
}

TEST(ConfigFile, AShortFileKeepsTheLinesItLacks) {
    Settings settings;
    settings.musics = false;
    settings.resolution = "800x600";
    settings.showFPS = true;
    lireConfig("difficulty=2\r\nlife=4\r\nopacity=0.5\r\nup=38\r\ndown=40\r\nleft=37\r\nright=39\r\njump=32\r\n"
               "action=98\r\nuseJoypad=1\r\n", settings);
    EXPECT_EQ(settings.difficulte, TDifficulte::difficile);
    EXPECT_EQ(settings.action, 98);
    EXPECT_TRUE(settings.useJoypad);
    EXPECT_FALSE(settings.musics);
    EXPECT_EQ(settings.resolution, "800x600");
    EXPECT_TRUE(settings.showFPS);
}

// One line of the file, at its place, with the lines before it missing their '=' so they keep their value.
std::string onlyLine(int number, const std::string& line) {
    // For example, onlyLine(3, "opacity=0,25") gives "-\r\n-\r\nopacity=0,25\r\n".
    std::string text;
    for (int i = 1; i < number; ++i) text += "-\r\n";
    return text + line + "\r\n";
}

// Each case gives a line number, the line's text and a check of the settings read from it. Among
// them: "x" gives the easy difficulty but 7 keeps normal; an empty opacity gives 0.4; "up=38=5"
// reads 38; only "false" in any case or "0" turns music or sounds off; "on" and "off" give
// 1280x720; resolutions are lowercased; button text keeps its spaces.
TEST(ConfigFile, EachLineReadsItsValueLeniently) {
    const struct {
        int line;
        const char* text;
        void (*check)(const Settings&);
    } cases[] = {
        {1, "difficulty=x", [](const Settings& s) { EXPECT_EQ(s.difficulte, TDifficulte::facile); }},
        {1, "difficulty=7", [](const Settings& s) { EXPECT_EQ(s.difficulte, TDifficulte::normal); }},
        {1, "difficulty=2", [](const Settings& s) { EXPECT_EQ(s.difficulte, TDifficulte::difficile); }},
        {2, "life=9", [](const Settings& s) { EXPECT_EQ(s.nbVie, 9); }},
        {2, "life=many", [](const Settings& s) { EXPECT_EQ(s.nbVie, 3); }},
        {3, "opacity=0,25", [](const Settings& s) { EXPECT_EQ(s.opacity, 0.25f); }},
        {3, "opacity=", [](const Settings& s) { EXPECT_EQ(s.opacity, 0.4f); }},
        {4, "up=38=5", [](const Settings& s) { EXPECT_EQ(s.up, 38); }},
        {4, "up=122", [](const Settings& s) { EXPECT_EQ(s.up, 122); }},
        {10, "useJoypad=true", [](const Settings& s) { EXPECT_FALSE(s.useJoypad); }},
        {11, "btnJump= 3 ", [](const Settings& s) { EXPECT_EQ(s.btnJump, " 3 "); }},
        {13, "btnPause=9", [](const Settings& s) { EXPECT_EQ(s.btnPause, "9"); }},
        {14, "musics=false", [](const Settings& s) { EXPECT_FALSE(s.musics); }},
        {14, "musics=0", [](const Settings& s) { EXPECT_FALSE(s.musics); }},
        {14, "musics=abc", [](const Settings& s) { EXPECT_TRUE(s.musics); }},
        {14, "musics=", [](const Settings& s) { EXPECT_TRUE(s.musics); }},
        {15, "sounds=FALSE", [](const Settings& s) { EXPECT_FALSE(s.sounds); }},
        {16, "fullscreen=on", [](const Settings& s) { EXPECT_EQ(s.resolution, "1280x720"); }},
        {16, "fullscreen=OFF", [](const Settings& s) { EXPECT_EQ(s.resolution, "1280x720"); }},
        {16, "fullscreen=Full Screen", [](const Settings& s) { EXPECT_EQ(s.resolution, "full screen"); }},
        {16, "fullscreen=1366X768", [](const Settings& s) { EXPECT_EQ(s.resolution, "1366x768"); }},
        {17, "showFPS=1", [](const Settings& s) { EXPECT_TRUE(s.showFPS); }},
        {17, "showFPS=?", [](const Settings& s) { EXPECT_TRUE(s.showFPS); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case is read on its own from the first-start settings, and the trace names the text
        // of the case that fails.
        const Settings settings = read(onlyLine(c.line, c.text));
        c.check(settings);
    }
}

TEST(ConfigFile, LinesWithoutCarriageReturnsReadTheSame) {
    std::string unixText = firstStartFile;
    // Removes every carriage return, so each line ends in a bare line feed.
    for (size_t at; (at = unixText.find('\r')) != std::string::npos;) unixText.erase(at, 1);
    Settings settings;
    // Starts from a life count of 5, so reaching the defaults proves the life line was read and
    // not just left as it was.
    settings.nbVie = 5;
    lireConfig(unixText, settings);
    EXPECT_EQ(settings, Settings{});
}

}  // namespace
