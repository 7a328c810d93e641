// The hero's state in the running level: motion, held keys, run detection, ground and plane flags.
// Plain values owned by the main window; the hero's picture in the scene only shows them.
#pragma once
#include <string>
#include <type_traits>
#include <nlohmann/json_fwd.hpp>
#include "level/level_enums.h"
#include "level/overlap.h"

// The blocking decor the hero met last, and from which side.
struct DecorTouche {
    std::string nom;                 // the decor's name; empty: none
    bool parLaGauche = false;        // met walking left (its right side); else walking right
    int ecart = 0;                   // its left edge less a tile and the hero box's width, rounded
    bool plusLargeQueHaut = false;   // a flat block: the hero bounces off it
    bool operator==(const DecorTouche&) const = default;
    // "decor0>:455" (or "decor0<:455"), empty for none: the form the state dump has always shown.
    std::string texte() const {
        return nom.empty() ? std::string() : nom + (parLaGauche ? "<:" : ">:") + std::to_string(ecart);
    }
};

struct HeroState {
    // ---- motion (per tick; vitesseX < 0 while moving right) ----
    float vitesseX = 0, vitesseY = 0;
    float oldPosY = 0;
    TDirection direction = TDirection::droite, oldDirection = TDirection::droite;
    TAnimationJoueur oldAnimation = TAnimationJoueur::idleDroite;
    float accelerationH = 0, accelerationV = 0;   // the bonus-stage hero's speeds

    // ---- held keys: set and cleared by the commands, read once per frame ----
    bool toucheDroite = false, toucheGauche = false, toucheHaut = false, toucheBas = false, toucheSauter = false,
         toucheAction = false;

    // ---- run detection (double tap with the boots) ----
    bool detecterPeutCourirDroite = false, detecterPeutCourirGauche = false;
    int countRight = 0, countLeft = 0;
    bool peutCourirDroite = false, peutCourirGauche = false, joueurCourt = false;

    // ---- ground, planes and life ----
    HeroGroundFlags sol;   // sautEnCours, enMontee, enDescente, written by the standing test
    bool estSurPlan2 = false;
    bool basculePlanEnCours = false;
    bool estMort = false;
    bool invincible = false;
    bool attaqueEncours = false, gestionAttaqueEncours = false;
    int attaque = 1;                       // the next ground attack (1 or 2)
    bool enCollisionAvecEnnemi = false;
    bool enCollisionAvecPlateforme = false;
    float oldPlateformePosX = 0;           // the carrying platform's x at the last frame
    DecorTouche decorTouche;               // the blocking decor met last

    bool operator==(const HeroState&) const = default;
};

// Every field with its name, in declaration order: the JSON conversion and --give walk this one list,
// so a new field is added here once. `visit(name, field)` is called for each.
template <class Self, class Visit>
    requires std::is_same_v<std::remove_const_t<Self>, HeroState>
void visiterChamps(Self& h, Visit&& visit) {
    visit("vitesseX", h.vitesseX);
    visit("vitesseY", h.vitesseY);
    visit("oldPosY", h.oldPosY);
    visit("direction", h.direction);
    visit("oldDirection", h.oldDirection);
    visit("oldAnimation", h.oldAnimation);
    visit("accelerationH", h.accelerationH);
    visit("accelerationV", h.accelerationV);
    visit("toucheDroite", h.toucheDroite);
    visit("toucheGauche", h.toucheGauche);
    visit("toucheHaut", h.toucheHaut);
    visit("toucheBas", h.toucheBas);
    visit("toucheSauter", h.toucheSauter);
    visit("toucheAction", h.toucheAction);
    visit("detecterPeutCourirDroite", h.detecterPeutCourirDroite);
    visit("detecterPeutCourirGauche", h.detecterPeutCourirGauche);
    visit("countRight", h.countRight);
    visit("countLeft", h.countLeft);
    visit("peutCourirDroite", h.peutCourirDroite);
    visit("peutCourirGauche", h.peutCourirGauche);
    visit("joueurCourt", h.joueurCourt);
    visit("sol", h.sol);
    visit("estSurPlan2", h.estSurPlan2);
    visit("basculePlanEnCours", h.basculePlanEnCours);
    visit("estMort", h.estMort);
    visit("invincible", h.invincible);
    visit("attaqueEncours", h.attaqueEncours);
    visit("gestionAttaqueEncours", h.gestionAttaqueEncours);
    visit("attaque", h.attaque);
    visit("enCollisionAvecEnnemi", h.enCollisionAvecEnnemi);
    visit("enCollisionAvecPlateforme", h.enCollisionAvecPlateforme);
    visit("oldPlateformePosX", h.oldPlateformePosX);
    visit("decorTouche", h.decorTouche);
}

// Both the plain and the key-ordered JSON (the state dump keeps the fields in declaration order).
void to_json(nlohmann::json& j, const HeroState& h);
void to_json(nlohmann::ordered_json& j, const HeroState& h);
void from_json(const nlohmann::json& j, HeroState& h);
