// Replays, recording and the state dump, plugged into the runner's hooks.
// Ticks are 16 ms of game time counted from the level's first frame, so a replay is the same on every machine.
#include "game/run_tools.h"
#include <iostream>
#include "app/game_runner.h"
#include "game/give.h"
#include "game/state_dump.h"

namespace {

// Marks the key and mouse listeners installed by the recorder, so that they are installed once.
struct EcouteClavier {
    std::function<void(const eng::KeyEvent&)> suivant;
    std::function<void(bool, const std::string&)> noter;
    void operator()(const eng::KeyEvent& e) const {
        noter(e.down, e.keyName);
        if (suivant) suivant(e);
    }
};

struct EcouteSouris {
    std::function<void(const eng::MouseEvent&)> suivant;
    std::function<void(float, float)> noter;
    void operator()(const eng::MouseEvent& e) const {
        if (e.kind == eng::MouseEvent::Down) noter(e.x, e.y);
        if (suivant) suivant(e);
    }
};

struct EcouteTexte {
    std::function<void(const std::string&)> suivant;
    std::function<void(const std::string&)> noter;
    void operator()(const std::string& texte) const {
        noter(texte);
        if (suivant) suivant(texte);
    }
};

struct EcouteManette {
    std::function<void(const eng::PadEvent&)> suivant;
    std::function<void(const eng::PadEvent&)> noter;
    void operator()(const eng::PadEvent& e) const {
        noter(e);
        if (suivant) suivant(e);
    }
};

struct PremierTick {
    std::function<void()> suivant;
    std::function<void()> noter;
    void operator()() const {
        noter();
        if (suivant) suivant();
    }
};

}  // namespace

OutilsPartie::OutilsPartie(GameRunner& runner)
    : runner_(runner), compteurTicks_(runner.engine().scheduler(), GameRunner::TICK_MS) {
    const CommandLine& options = runner.options();
    if (!options.replayFile.empty()) lecteur_.emplace(lireReplayFichier(options.replayFile));
    if (!options.recordFile.empty()) enregistreur_ = std::make_unique<ReplayRecorder>(options.recordFile);
    for (const auto& [cle, valeur] : options.give) {
        try {
            verifierDon(cle, valeur);
        } catch (const std::invalid_argument& erreur) {
            throw ReplayError(erreur.what());
        }
    }
    runner.beforeTick = [this](int pas) { avantTick(pas); };
    runner.afterRun = [this] {
        const std::string& chemin = runner_.options().dumpStateFile;
        if (!chemin.empty()) ecrireEtatPartie(runner_.fenetre(), chemin);
    };
    avantTick(-1);  // listeners installed before the first event, windowed runs included
}

std::int64_t OutilsPartie::tickCourant() const {
    // An event between two frames reaches the handlers before the next frame: it belongs to that tick.
    return premierTickVu_ ? ticksDepuisPremier_ + 1 : 0;
}

void OutilsPartie::avantTick(int pas) {
    TfMain& fenetre = runner_.fenetre();
    eng::Engine& engine = runner_.engine();
    // Keep the listeners in place even if a screen replaced the window's handlers.
    if (!fenetre.tGameloop.onTimer.target<PremierTick>()) {
        fenetre.tGameloop.onTimer = PremierTick{fenetre.tGameloop.onTimer, [this] {
            if (!premierTickVu_) compterTicks();
            donner();
        }};
    }
    if (enregistreur_ && !engine.onKey.target<EcouteClavier>())
        engine.onKey = EcouteClavier{engine.onKey, [this](bool bas, const std::string& nom) { enregistrerTouche(bas, nom); }};
    if (enregistreur_ && !engine.onMouse.target<EcouteSouris>()) {
        engine.onMouse = EcouteSouris{engine.onMouse, [this](float x, float y) {
            ReplayEvent clic;
            clic.kind = ReplayEvent::Kind::Click;
            clic.tick = tickCourant();
            clic.x = x;
            clic.y = y;
            enregistreur_->enregistrer(clic);
        }};
    }
    if (enregistreur_ && !engine.onText.target<EcouteTexte>()) {
        engine.onText = EcouteTexte{engine.onText, [this](const std::string& texte) {
            ReplayEvent tape;
            tape.kind = ReplayEvent::Kind::Text;
            tape.tick = tickCourant();
            tape.text = texte;
            enregistreur_->enregistrer(tape);
        }};
    }
    if (enregistreur_ && !engine.onPad.target<EcouteManette>()) {
        engine.onPad = EcouteManette{engine.onPad, [this](const eng::PadEvent& e) {
            ReplayEvent manette = manettesEnregistrees_.traduire(e);
            manette.tick = tickCourant();
            enregistreur_->enregistrer(manette);
        }};
    }
    // A run from the front door (no --level) counts its ticks from the program's first step.
    if (!premierTickVu_ && runner_.options().level.empty()) compterTicks();
    if (pas < 0) return;
    if (pas == 0) donner();   // headless: before the first events are dispatched
    // The level's first frame runs in the first step that finds the game loop enabled; from then on the
    // events of the next frame to run are handed over, counted as the recorder counts them.
    const std::int64_t tick = premierTickVu_ ? ticksDepuisPremier_ + 1 : 0;
    signalerDepartBoucle(tick);
    if (premierTickVu_) rejouer(tick);
    else if (fenetre.tGameloop.enabled()) rejouer(0);
}

// With --verbose, the tick at which each level's (or bonus flight's) game loop starts: a level's own replay
// counts from there, so replays of consecutive levels chain into one run by shifting each by its start.
void OutilsPartie::signalerDepartBoucle(std::int64_t tick) {
    const TfMain& fenetre = runner_.fenetre();
    if (!fenetre.tGameloop.enabled() || fenetre.nbDepartsBoucle == departsSignales_) return;
    departsSignales_ = fenetre.nbDepartsBoucle;
    if (runner_.options().verbose)
        std::cerr << "game loop starts at tick " << tick << " in " << fenetre.levelInfo.nomNiveauCharge << "\n";
}

// The game's ticks from the level's first frame on, at the game loop's own period (16 ms, or a display's
// frame), counted on the loop's grid whether the frame runs, waits for a load or sits in a pause, as the
// headless playback counts them.
void OutilsPartie::compterTicks() {
    premierTickVu_ = true;
    compteurTicks_.onTimer = [this] { ++ticksDepuisPremier_; };
    TfMain& fenetre = runner_.fenetre();
    if (fenetre.tGameloop.enabled()) compteurTicks_.enableOnGridOf(fenetre.tGameloop);
    else {   // from the program's start, at the tick period
        compteurTicks_.setPeriod(runner_.options().tickPeriodMs);
        compteurTicks_.setEnabled(true);
    }
}

// The --give values, once, after the level start has set its own values.
void OutilsPartie::donner() {
    if (donne_) return;
    donne_ = true;
    for (const auto& [cle, valeur] : runner_.options().give) appliquerDon(runner_.fenetre(), cle, valeur);
}

void OutilsPartie::rejouer(std::int64_t tick) {
    if (!lecteur_) return;
    eng::Engine& engine = runner_.engine();
    for (const ReplayEvent& event : lecteur_->prendreTick(tick)) {
        if (event.kind == ReplayEvent::Kind::Click) {
            eng::MouseEvent souris;
            souris.x = event.x;
            souris.y = event.y;
            souris.kind = eng::MouseEvent::Down;
            engine.queueMouse(souris);
            souris.kind = eng::MouseEvent::Up;
            engine.queueMouse(souris);
        } else if (event.kind == ReplayEvent::Kind::Text) {
            engine.queueText(event.text);
        } else if (manettesRejouees_.estManette(event)) {
            engine.queuePad(manettesRejouees_.traduire(event));
        } else {
            engine.queueKey(eng::keyEventFromName(event.keyName, event.kind == ReplayEvent::Kind::Down));
        }
    }
}

void OutilsPartie::enregistrerTouche(bool bas, const std::string& nomTouche) {
    if (nomTouche.empty()) return;
    ReplayEvent event;
    event.kind = bas ? ReplayEvent::Kind::Down : ReplayEvent::Kind::Up;
    event.tick = tickCourant();
    event.keyName = nomTouche;
    enregistreur_->enregistrer(event);
}
