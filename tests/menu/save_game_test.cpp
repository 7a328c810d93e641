// Saved games: the exact document, what a finished zone run writes, the scrambled file's round trip restoring
// every saved field, damaged documents refused with the progress untouched, and the load panel's text.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "menu/save_game.h"
#include "menu/text_values.h"
#include "menu/zone_access.h"

namespace {

// A progress where every saved field differs from its first-start value.
Progress wellAdvanced() {
    Progress p;
    p.playerName = "Zoé";
    p.difficulte = TDifficulte::difficile;
    p.maxEnergie = 100;
    p.aEpee = p.aEpee2 = true;
    p.aSuperBottes = true;
    p.nbVie = 7;
    p.accesJungle = p.accesVillage = p.accesGrotte = true;
    p.puissanceEpee = 2;
    p.nbBonus = 123;
    // Later fields such as these, endurance, points and the delay are set too, so a round trip
    // checks the whole line layout and not only the first lines.
    p.aNes = p.aPC = p.aSNES = p.aNeo = true;
    p.aMSBonus = p.aMDBonus = p.aSuperBonus = true;
    p.endurance = 0.8f;
    p.nbPoints = 45678;
    p.tEnnemiToucheDelais = 1500;
    return p;
}

// What loading `saved` into `before` must give: the saved fields from `saved`, all others from `before`.
Progress loadedOver(Progress before, const Progress& saved) {
    Progress expected = saved;
    // These flags are not restored from a save, and neither are the level names, option copies,
    // current energy and timers below, so a load keeps whatever the progress already held for
    // them.
    for (auto field : {&Progress::aFreeze, &Progress::consoleAttrapee, &Progress::oneLife})
        expected.*field = before.*field;
    expected.niveau = before.niveau;
    expected.nomNiveau = before.nomNiveau;
    expected.nomNiveauBonus = before.nomNiveauBonus;
    expected.nbVieMaxOption = before.nbVieMaxOption;
    expected.opacity = before.opacity;
    expected.musiques = before.musiques;
    expected.sons = before.sons;
    expected.nbEnergie = before.nbEnergie;
    for (auto time : {&Progress::heureDebut, &Progress::tempsEcoule, &Progress::tempsEcouleTotal,
                      &Progress::MaxTimeEasy, &Progress::MaxTimeNormal, &Progress::MaxTimeDifficult,
                      &Progress::maxTime, &Progress::saveTime})
        expected.*time = before.*time;
    return expected;
}

// Splits a document at its line breaks into owned strings, so line n of the file is lines[n - 1].
std::vector<std::string> linesOf(const std::string& document) {
    std::vector<std::string> lines;
    for (const std::string_view line : splitLines(document)) lines.emplace_back(line);
    return lines;
}

// Rebuilds a document with a CRLF after every line, so an edited list of lines can be fed back to
// the loader.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

TEST(SaveGame, AFirstStartProgressGivesTheDocumentedLines) {
    Progress p;
    p.playerName = "Bob";
    p.niveau = "village";
    p.oneLife = true;
    // 1 h 2 min 3 s is 3723 seconds. As a fraction of a day, added to one whole day, it is written
    // 01:02:03.
    p.tempsEcouleTotal = 1 + (1 * 3600 + 2 * 60 + 3) / 86400.0;   // a day and more: the time of day is shown
    // The current level, the village, gets its time line and its OneLife line in its own slot,
    // with empty lines for the other zones. An oneLife that is true writes -1.
    const std::string expected =
        "name=Bob\r\ndate=20250305\r\nOS=Debian 12\r\ndifficulty=0\r\nnbMaxEnergy=75\r\nsword=0\r\nboot=0\r\n"
        "nbVie=0\r\njungle=0\r\nvillage=0\r\ngrotte=0\r\ndesert=0\r\nmontagnes=0\r\nchateau=0\r\n\r\n\r\n"
        "villagetemps=01:02:03\r\nvillageOneLife=-1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
        "puissanceEpee=0\r\nnbBonus=0\r\nnes=0\r\nms=0\r\npc=0\r\nmd=0\r\nsnes=0\r\nsuper=0\r\nneo=0\r\n"
        "nesbonus=0\r\nmsbonus=0\r\npcbonus=0\r\nmdbonus=0\r\nsnesbonus=0\r\nsuperbonus=0\r\n75\r\n1\r\n0\r\n"
        "1000\r\n";
    // The date and system text are passed in, so the document does not depend on the day or the
    // machine the test runs on.
    EXPECT_EQ(documentSauvegarde(p, "20250305", "Debian 12"), expected);
}

TEST(SaveGame, EachFlagHasItsOwnLine) {
    const struct {
        bool Progress::*field;
        size_t line;
        const char* text;
    } cases[] = {
        {&Progress::aSuperBottes, 7, "boot=1"},    {&Progress::accesJungle, 9, "jungle=1"},
        {&Progress::accesVillage, 10, "village=1"}, {&Progress::accesGrotte, 11, "grotte=1"},
        {&Progress::accesDesert, 12, "desert=1"},   {&Progress::accesMontagnes, 13, "montagnes=1"},
        {&Progress::accesChateau, 14, "chateau=1"}, {&Progress::aNes, 31, "nes=1"},
        {&Progress::aMS, 32, "ms=1"},               {&Progress::aPC, 33, "pc=1"},
        {&Progress::aMD, 34, "md=1"},               {&Progress::aSNES, 35, "snes=1"},
        {&Progress::aSuper, 36, "super=1"},         {&Progress::aNeo, 37, "neo=1"},
        {&Progress::aNesBonus, 38, "nesbonus=1"},   {&Progress::aMSBonus, 39, "msbonus=1"},
        {&Progress::aPCBonus, 40, "pcbonus=1"},     {&Progress::aMDBonus, 41, "mdbonus=1"},
        {&Progress::aSNESBonus, 42, "snesbonus=1"}, {&Progress::aSuperBonus, 43, "superbonus=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Progress p;
        p.*c.field = true;
        const std::string document = documentSauvegarde(p, "20250305", "Linux");
        const std::vector<std::string> lines = linesOf(document);
        // Lines are counted from 1. The flag's text must appear on its own line and on no other.
        for (size_t line = 1; line <= lines.size(); ++line)
            EXPECT_EQ(lines[line - 1] == c.text, line == c.line) << "line " << line << ": " << lines[line - 1];
        Progress loaded;
        // Loading the document into a default progress must give back exactly the progress that
        // wrote it.
        ASSERT_EQ(chargerDocument(document, loaded), std::nullopt);
        EXPECT_EQ(loaded, p);
    }
}

TEST(SaveGame, AForestRunWithItsConsoleSavesTheJungleAndVillageOpen) {
    Progress p;
    p.niveau = "foret";
    p.consoleAttrapee = true;
    ouvrirZones(p);
    const std::vector<std::string> lines = linesOf(documentSauvegarde(p, "20250305", "Linux"));
    ASSERT_EQ(lines.size(), 47u);
    EXPECT_EQ(lines[8], "jungle=1");
    EXPECT_EQ(lines[9], "village=1");
    EXPECT_EQ(lines[14], "forettemps=00:00:00");
    EXPECT_EQ(lines[15], "foretOneLife=0");
}

TEST(SaveGame, TheBestSwordAloneSavesLevelThreeAndLoadsAllThree) {
    Progress p;
    p.aEpee3 = true;
    const std::string document = documentSauvegarde(p, "20250305", "Linux");
    // Only the best sword held sets the saved level, so aEpee3 alone writes 3.
    EXPECT_EQ(linesOf(document)[5], "sword=3");
    Progress loaded;
    ASSERT_EQ(chargerDocument(document, loaded), std::nullopt);
    EXPECT_TRUE(loaded.aEpee && loaded.aEpee2 && loaded.aEpee3);
}

TEST(SaveGame, ANameStopsAtItsSecondEquals) {
    Progress p;
    p.playerName = "AB=CD";
    Progress loaded;
    ASSERT_EQ(chargerDocument(documentSauvegarde(p, "20250305", "Linux"), loaded), std::nullopt);
    // The line name=AB=CD is cut at its second equals sign, so only AB comes back.
    EXPECT_EQ(loaded.playerName, "AB");
}

TEST(SaveGame, TheScrambledFileRestoresEverySavedField) {
    const Progress saved = wellAdvanced();
    Progress before;
    before.niveau = "jungle";
    before.nbEnergie = 12;
    before.aFreeze = true;
    before.tempsEcoule = 0.5;
    // A fixed seed makes the scrambled text the same on every run.
    eng::Random hasard(2025);
    const std::string file = brouillerSauvegarde(documentSauvegarde(saved, "20250305", "Linux"), hasard);
    ASSERT_TRUE(file.ends_with("\r\n"));
    EXPECT_TRUE(file.starts_with("399")) << "the document is scrambled from its last unit, the closing LF";
    Progress loaded = before;
    // before holds values that no save carries, so the load must keep them while it replaces every
    // saved field.
    ASSERT_EQ(chargerDocument(debrouillerSauvegarde(file), loaded), std::nullopt);
    EXPECT_EQ(loaded, loadedOver(before, saved));
}

TEST(SaveGame, OlderShorterDocumentsLoadTheirLinesAndKeepTheRest) {
    const Progress saved = wellAdvanced();
    std::vector<std::string> lines = linesOf(documentSauvegarde(saved, "20250305", "Linux"));
    lines[4] = "nbMaxEnergy=90";
    lines.resize(43);
    Progress loaded;
    ASSERT_EQ(chargerDocument(joined(lines), loaded), std::nullopt);
    EXPECT_EQ(loaded.maxEnergie, 90);
    // Fields whose lines are missing keep their values from before the load.
    EXPECT_EQ(loaded.endurance, Progress{}.endurance);
    EXPECT_EQ(loaded.nbPoints, 0);
    EXPECT_EQ(loaded.nbBonus, 123);
}

TEST(SaveGame, DamagedDocumentsAreRefusedAndLoadNothing) {
    const std::vector<std::string> good = linesOf(documentSauvegarde(wellAdvanced(), "20250305", "Linux"));
    const struct {
        const char* what;
        size_t line;      // 0: drop lines instead
        const char* text;
        size_t keep;
    } cases[] = {
        {"too few lines", 0, "", 42},      {"no lines", 0, "", 0},
        {"lives", 8, "nbVie=abc", 47},     {"sword", 6, "sword=", 47},
        {"energy", 5, "nbMaxEnergy=x", 47}, {"boot", 7, "boot", 47},
        {"diamonds", 30, "nbBonus=1.5", 47}, {"sword power", 29, "puissanceEpee=", 47},
        {"maximum", 44, "lots", 47},       {"endurance", 45, "", 47},
        {"points", 46, "12a", 47},
    };
    // Forty-two lines are refused, while the forty-three above load, so 43 is the shortest
    // document accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = good;
        if (c.line > 0) lines[c.line - 1] = c.text;
        lines.resize(c.keep);
        Progress progress;
        progress.playerName = "untouched";
        // Each refusal must be one line that names the bad line's number. The progress passed in
        // must come back unchanged, so a load applies everything or nothing.
        const auto refusal = chargerDocument(joined(lines), progress);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->find('\n'), std::string::npos);
        if (c.line > 0) {
            EXPECT_NE(refusal->find("line " + std::to_string(c.line)), std::string::npos) << *refusal;
        }
        EXPECT_EQ(progress, [] { Progress p; p.playerName = "untouched"; return p; }());
    }
}

TEST(SaveGame, AFileOfNoNumbersIsRefused) {
    Progress progress;
    // Text with no numbers unscrambles into something the loader refuses, and the default progress
    // stays as it was.
    EXPECT_TRUE(chargerDocument(debrouillerSauvegarde("not a saved game at all"), progress).has_value());
    EXPECT_EQ(progress, Progress{});
}

TEST(SaveGame, AnUnreadableDelayFallsBackAndOddFlagsReadAsOff) {
    std::vector<std::string> lines = linesOf(documentSauvegarde(wellAdvanced(), "20250305", "Linux"));
    // Counted from 0, index 46 is the delay line, 30 the nes line and 3 the difficulty line.
    lines[46] = "soon";
    lines[30] = "nes=yes";
    lines[3] = "difficulty=9";
    Progress loaded;
    loaded.difficulte = TDifficulte::normal;
    ASSERT_EQ(chargerDocument(joined(lines), loaded), std::nullopt);
    // An unreadable delay becomes 1000, a flag reading yes counts as off, and difficulty 9 leaves
    // the progress at normal. None of these refuses the document.
    EXPECT_EQ(loaded.tEnnemiToucheDelais, 1000);
    EXPECT_FALSE(loaded.aNes);
    EXPECT_EQ(loaded.difficulte, TDifficulte::normal);
}

TEST(SaveGame, TheLoadPanelShowsDifficultyAndDayFirstDate) {
    Progress p;
    p.difficulte = TDifficulte::normal;
    // The date 20250305 is shown day first as 05/03/2025, under the difficulty word.
    EXPECT_EQ(infosSauvegarde(documentSauvegarde(p, "20250305", "Linux")),
              "Difficulty:\r\n   normal\r\n\r\nDate: \r\n   05/03/2025");
    p.difficulte = TDifficulte::difficile;
    EXPECT_EQ(infosSauvegarde(documentSauvegarde(p, "20241231", "Linux")),
              "Difficulty:\r\n   hard\r\n\r\nDate: \r\n   31/12/2024");
    // A four-digit date is left out, a document with no difficulty line shows only the date, and
    // empty text shows nothing.
    EXPECT_EQ(infosSauvegarde("name=x\r\ndate=2025\r\nOS=\r\ndifficulty=0\r\n"), "Difficulty:\r\n   easy");
    EXPECT_EQ(infosSauvegarde("name=x\r\ndate=20250305\r\n"), "Date: \r\n   05/03/2025");
    EXPECT_EQ(infosSauvegarde(""), "");
}

}  // namespace
