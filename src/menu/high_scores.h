// The high-score table, "highscores.gdb" in the saves folder: an SQLite database that survives damage.
// A file that is no usable table is moved aside and a fresh one started; nothing here throws.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "menu/high_score_entry.h"

struct sqlite3;

class TableHighScores {
public:
    // Opens the table at `fichier`, creating its folder, the file and the table when missing. A damaged file
    // is renamed "<fichier>.damaged" (or ".damaged.1", ".damaged.2", ... when taken) with a note on stderr;
    // when even a fresh file cannot be opened the table lives in memory for this run, said on stderr too.
    explicit TableHighScores(const std::string& fichier);
    ~TableHighScores();
    TableHighScores(const TableHighScores&) = delete;
    TableHighScores& operator=(const TableHighScores&) = delete;

    // Adds the entry in its own transaction, committed before returning (a failure is noted on stderr).
    void ajouter(const EntreeHighScore& entree);

    // The `n` best entries, highest score first; equal scores in the order they were added.
    std::vector<EntreeHighScore> meilleurs(int n) const;

    bool enMemoire() const { return inMemory_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
    bool inMemory_ = false;
};
