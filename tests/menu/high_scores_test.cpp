// The high-score table on disk: ordering and ties, what survives closing the file, a damaged file moved
// aside for a fresh table, and the panel's row texts.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include "menu/high_scores.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class HighScoresTest : public ::testing::Test {
protected:
    // Members are set up in the order they are declared, so temp must stay above folder and file,
    // which both read its path. The saves subfolder is not made here, so each test starts without
    // it.
    const TempFolder temp{"scores"};
    const fs::path& folder = temp.path();
    const std::string file = (folder / "saves" / "highscores.gdb").string();

    // Every entry has the same date, 2025, 3, 5, so only the name, the score and the difficulty
    // differ between entries. The difficulty defaults to 1.
    static EntreeHighScore entry(const std::string& nom, int score, int difficulte = 1) {
        return {nom, score, 2025, 3, 5, difficulte};
    }
    // Reduces entries to their names, so an ordering check compares one short list.
    static std::vector<std::string> names(const std::vector<EntreeHighScore>& entries) {
        std::vector<std::string> result;
        for (const EntreeHighScore& e : entries) result.push_back(e.nom);
        return result;
    }
};

TEST_F(HighScoresTest, ANewTableHasNoRowsAndCreatesItsFolder) {
    const TableHighScores table(file);
    EXPECT_TRUE(table.meilleurs(7).empty());
    EXPECT_FALSE(table.enMemoire());
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(HighScoresTest, TheBestComeFirstAndEqualScoresInTheOrderAdded) {
    TableHighScores table(file);
    // Sorted, 1500 (p7), 1200 (p1, p4), 900 (p3, p9), 700 (p6) and 400 (p8) are the seven best.
    // Equal scores keep the order they were added, so p1 comes before p4 and p3 before p9.
    const int scores[] = {300, 1200, 50, 900, 1200, 10, 700, 1500, 400, 900};
    for (int i = 0; i < 10; ++i) table.ajouter(entry("p" + std::to_string(i), scores[i]));
    EXPECT_EQ(names(table.meilleurs(7)), (std::vector<std::string>{"p7", "p1", "p4", "p3", "p9", "p6", "p8"}));
    // A count of 0 gives nothing, and a count above the number of rows gives all ten.
    EXPECT_EQ(table.meilleurs(0).size(), 0u);
    EXPECT_EQ(table.meilleurs(100).size(), 10u);
}

TEST_F(HighScoresTest, IdenticalEntriesAreBothKeptAndSurviveReopening) {
    {
        // The inner block destroys this table before the file is reopened, so the second table
        // sees only what reached the disk.
        TableHighScores table(file);
        table.ajouter(entry("Zoé", 1250, 0));
        table.ajouter(entry("Zoé", 1250, 0));
    }
    const TableHighScores reopened(file);
    // Two identical rows are both stored and both come back after reopening.
    EXPECT_EQ(reopened.meilleurs(7), (std::vector<EntreeHighScore>{entry("Zoé", 1250, 0), entry("Zoé", 1250, 0)}));
}

TEST_F(HighScoresTest, LongNamesAreCutToThirtyTwoCharacters) {
    TableHighScores table(file);
    std::string longName;
    // Each é is two bytes, so 40 of them make 80 bytes. The first 64 bytes are exactly 32 whole
    // characters, and the stored name must equal them.
    for (int i = 0; i < 40; ++i) longName += "é";
    table.ajouter(entry(longName, 1));
    EXPECT_EQ(table.meilleurs(1).at(0).nom, longName.substr(0, 64));
}

TEST_F(HighScoresTest, ADamagedFileIsMovedAsideForAFreshTable) {
    fs::create_directories(fs::path(file).parent_path());
    const std::string garbage(3000, '\x5A');
    std::ofstream(file, std::ios::binary) << garbage;
    // A .damaged file already exists, so the garbage must go to .damaged.1 and leave that file
    // where it is.
    std::ofstream(file + ".damaged") << "an older damaged table";
    TableHighScores table(file);
    // The replacement table is on disk, not in memory, and it starts empty.
    EXPECT_FALSE(table.enMemoire());
    table.ajouter(entry("Bob", 10));
    EXPECT_EQ(names(table.meilleurs(7)), std::vector<std::string>{"Bob"});
    std::ifstream aside(file + ".damaged.1", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), garbage);
}

TEST_F(HighScoresTest, AnotherTableInTheFileCountsAsDamage) {
    {
        // Creating and destroying a table leaves a valid file to tamper with.
        TableHighScores table(file);
    }
    // a table of the same name without the score column
    sqlite3* db = nullptr;
    // Swapping in a table that lacks the score column leaves a readable database, which the next
    // open must still treat as damaged.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE HighScores; CREATE TABLE HighScores (x TEXT);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    TableHighScores table(file);
    table.ajouter(entry("Bob", 10));
    EXPECT_EQ(names(table.meilleurs(7)), std::vector<std::string>{"Bob"});
    EXPECT_TRUE(fs::exists(file + ".damaged"));
}

TEST_F(HighScoresTest, AFolderThatCannotBeMadeLeavesATableInMemory) {
    // A plain file where the folder should be means the saves folder cannot be created. The table
    // falls back to memory but still stores and ranks entries.
    std::ofstream(folder / "plain") << "a file where the folder should be";
    TableHighScores table((folder / "plain" / "saves" / "highscores.gdb").string());
    EXPECT_TRUE(table.enMemoire());
    table.ajouter(entry("Bob", 10));
    EXPECT_EQ(names(table.meilleurs(7)), std::vector<std::string>{"Bob"});
}

// Difficulty 0, 1 and 2 give Easy, Normal and Hard, and any other value gives an empty word. Day
// and month are padded to two digits, so 2025, 3, 5 reads 05/03/2025.
TEST(HighScoreRows, RowsShowPointsDifficultyWordAndDayFirstDate) {
    const struct {
        EntreeHighScore entry;
        LigneHighScore row;
    } cases[] = {
        {{"Bob", 1250, 2025, 3, 5, 0}, {"Bob", "1250 pts", "Easy", "05/03/2025"}},
        {{"Al", 0, 1999, 12, 31, 1}, {"Al", "0 pts", "Normal", "31/12/1999"}},
        {{"Zoé", 7, 2024, 1, 2, 2}, {"Zoé", "7 pts", "Hard", "02/01/2024"}},
        {{"X", 1, 2024, 1, 2, 3}, {"X", "1 pts", "", "02/01/2024"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.nom);
        EXPECT_EQ(ligneAffichee(c.entry), c.row);
    }
}

}  // namespace
