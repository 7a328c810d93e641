// The world map's seven zones as a table: pictures, padlock, gamepad tag, access flag, the levels a click
// starts, and where each sits on the 1920 x 1080 painting; plus their place in a window of any size.
#pragma once
#include <array>
#include "state/progress.h"

// A rectangle given by its corner and size, in the window's units.
struct CadreZone {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const CadreZone&) const = default;
};

struct ZoneCarte {
    const char* nom;            // "forest", "village", ...: how the state dump names it
    const char* image;          // the zone image: "imgForet", ...
    const char* cadenas;        // its padlock image, nullptr for the forest
    const char* picture;        // the picture file: "map_foret", ...
    float delaiCadenas;         // seconds before the padlock starts wobbling, so padlocks rock out of step
    int tag;                    // the component number of the gamepad navigation
    bool Progress::*acces;      // the access flag, nullptr for the always-open forest
    const char* premierNiveau;
    const char* niveauBonus;
    const char* cle;            // the zone key the saved game records the run under
    CadreZone reference;        // on the 1920 x 1080 painting
};

// Forest first, then village, jungle, mountains, hills, cave and castle: the order the padlocks are set in.
extern const std::array<ZoneCarte, 7> zonesCarte;

inline constexpr float LARGEUR_CARTE = 1920, HAUTEUR_CARTE = 1080;

// The reference rectangle stretched to a window of W x H, each axis by its own ratio.
CadreZone placerSurFenetre(const CadreZone& reference, float W, float H);

// True when the progress lets the player into the zone (the forest always).
bool zoneOuverte(const ZoneCarte& zone, const Progress& progress);
