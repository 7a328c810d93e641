// The tools that ride on a run of the game: --replay plays recorded input back tick by tick,
// --record writes the input of the run, --dump-state writes the state at the end (headless), --give sets values.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include "engine/timer.h"
#include "game/replay.h"

class GameRunner;

class OutilsPartie {
public:
    // Reads the replay now, so that a bad file stops the program before it starts (ReplayError).
    explicit OutilsPartie(GameRunner& runner);
    OutilsPartie(const OutilsPartie&) = delete;
    OutilsPartie& operator=(const OutilsPartie&) = delete;

    // Game tick of an event arriving now: the frame it reaches first, counted from the level's first frame
    // (0 before it), at the game loop's period.
    std::int64_t tickCourant() const;

private:
    void avantTick(int pas);
    void rejouer(std::int64_t tick);
    void donner();
    void enregistrerTouche(bool bas, const std::string& nomTouche);
    void compterTicks();
    void signalerDepartBoucle(std::int64_t tick);

    GameRunner& runner_;
    std::optional<ReplayPlayer> lecteur_;
    std::unique_ptr<ReplayRecorder> enregistreur_;
    ManettesRejouees manettesRejouees_;
    ManettesEnregistrees manettesEnregistrees_;
    bool premierTickVu_ = false;                 // the level's first frame has run
    std::int64_t ticksDepuisPremier_ = 0;        // tick periods elapsed since it
    eng::Timer compteurTicks_;                   // fires once per tick period from that frame on
    bool donne_ = false;
    std::uint64_t departsSignales_ = 0;          // level starts already reported
};
