// The high-score table over SQLite: one table (Nom, Score, date, Difficulte) with an index by score.
// Opening falls back step by step (file, fresh file, memory) so the panel always has a table to show.
#include "menu/high_scores.h"
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sqlite3.h>
#include "menu/unicode_text.h"

namespace fs = std::filesystem;

namespace {

// Both statements run in one sqlite3_exec; IF NOT EXISTS leaves an existing table as it is, even
// one with other columns, which the probe in usable then rejects.
constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS HighScores (Nom TEXT, Score INTEGER, date TEXT, Difficulte INTEGER);"
    "CREATE INDEX IF NOT EXISTS HighScoresByScore ON HighScores (Score);";
// The column order here is the order entryOf reads them in.
constexpr const char* selectColumns = "SELECT Nom, Score, date, Difficulte FROM HighScores";
constexpr size_t longestName = 32;

struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// On failure SQLite leaves the statement pointer null, so the returned Statement is empty and
// every caller tests it before use.
Statement prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    return Statement(raw);
}

bool execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A table whose four columns can be read: a file of other bytes, or another table, fails here.
bool usable(sqlite3* db) {
    if (!execute(db, schema)) return false;
    const Statement probe = prepare(db, std::string(selectColumns) + " LIMIT 1");
    if (!probe) return false;
    // An empty table steps straight to SQLITE_DONE and still counts as usable.
    const int step = sqlite3_step(probe.get());
    return step == SQLITE_ROW || step == SQLITE_DONE;
}

// Moves a damaged file out of the way, keeping it for whoever wants to look at it.
void moveAside(const std::string& path) {
    // The error_code overloads keep filesystem failures from throwing; a failed rename is only
    // reported, and the constructor then tries the path again.
    std::error_code error;
    std::string aside = path + ".damaged";
    for (int n = 1; fs::exists(aside, error); ++n) aside = path + ".damaged." + std::to_string(n);
    fs::rename(path, aside, error);
    std::cerr << "The high scores in \"" << path << "\" are unreadable; "
              << (error ? "they could not be moved aside: " + error.message() : "moved to \"" + aside + "\"")
              << ", a new table is started.\n";
}

// Four-digit year, then month and day, joined by '-', the form entryOf reads back with sscanf.
std::string dateText(const EntreeHighScore& e) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", e.annee, e.mois, e.jour);
    return text;
}

// A NULL column gives a null pointer, read as empty text.
std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? text : "";
}

EntreeHighScore entryOf(sqlite3_stmt* row) {
    EntreeHighScore e;
    e.nom = columnText(row, 0);
    e.score = sqlite3_column_int(row, 1);
    // Fields sscanf cannot read keep their 0.
    std::sscanf(columnText(row, 2).c_str(), "%d-%d-%d", &e.annee, &e.mois, &e.jour);
    e.difficulte = sqlite3_column_int(row, 3);
    return e;
}

}  // namespace

void TableHighScores::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

TableHighScores::TableHighScores(const std::string& fichier) {
    const auto open = [this](const std::string& path) {
        sqlite3* raw = nullptr;
        const int status = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(raw);   // a failed open still hands back a connection to close
        // Resetting closes the connection, so a failed or unusable open leaves db_ null.
        if (status != SQLITE_OK || !usable(raw)) db_.reset();
        return db_ != nullptr;
    };
    std::error_code error;
    // A bare file name has no parent folder, and nothing is created.
    if (const fs::path folder = fs::path(fichier).parent_path(); !folder.empty()) fs::create_directories(folder, error);
    if (open(fichier)) return;
    // Only an existing file is moved aside; when the path cannot be opened for another reason, the
    // table goes straight to memory.
    if (fs::exists(fichier, error)) {
        moveAside(fichier);
        if (open(fichier)) return;
    }
    std::cerr << "The high scores cannot be kept in \"" << fichier << "\"; they last until the game ends.\n";
    inMemory_ = true;
    // ":memory:" names a private in-memory SQLite database; if even this fails, db_ stays null,
    // ajouter only reports the loss and meilleurs returns nothing.
    open(":memory:");
}

TableHighScores::~TableHighScores() = default;

void TableHighScores::ajouter(const EntreeHighScore& entree) {
    // BEGIN IMMEDIATE takes the write lock before the insert, so a busy database fails here rather
    // than midway.
    if (!db_ || !execute(db_.get(), "BEGIN IMMEDIATE")) {
        std::cerr << "The high score of " << entree.nom << " could not be saved.\n";
        return;
    }
    const std::string name(firstCodePoints(entree.nom, longestName));
    const std::string date = dateText(entree);
    const Statement insert =
        prepare(db_.get(), "INSERT INTO HighScores (Nom, Score, date, Difficulte) VALUES (?, ?, ?, ?)");
    // SQLITE_TRANSIENT makes SQLite copy the strings; the && chain stops at the first failing bind
    // or step.
    const bool added = insert && sqlite3_bind_text(insert.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                       sqlite3_bind_int(insert.get(), 2, entree.score) == SQLITE_OK &&
                       sqlite3_bind_text(insert.get(), 3, date.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                       sqlite3_bind_int(insert.get(), 4, entree.difficulte) == SQLITE_OK &&
                       sqlite3_step(insert.get()) == SQLITE_DONE;
    // A failed insert or commit is rolled back so the connection is not left inside the
    // transaction.
    if (!added || !execute(db_.get(), "COMMIT")) {
        std::cerr << "The high score of " << entree.nom << " could not be saved: " << sqlite3_errmsg(db_.get()) << "\n";
        execute(db_.get(), "ROLLBACK");
    }
}

std::vector<EntreeHighScore> TableHighScores::meilleurs(int n) const {
    std::vector<EntreeHighScore> best;
    if (!db_ || n <= 0) return best;
    // Ties on score are ordered by rowid, ascending.
    const Statement query = prepare(db_.get(), std::string(selectColumns) + " ORDER BY Score DESC, rowid ASC LIMIT ?");
    if (!query || sqlite3_bind_int(query.get(), 1, n) != SQLITE_OK) return best;
    while (sqlite3_step(query.get()) == SQLITE_ROW) best.push_back(entryOf(query.get()));
    return best;
}
