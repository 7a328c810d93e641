// The world map screen: the painting of the land, the seven zone images with their pulse, hover glow and
// padlock, the nudging back-to-menu button and the map's music. The window places and wires them.
#pragma once
#include <array>
#include "engine/animation.h"
#include "engine/controls.h"
#include "engine/effects.h"
#include "engine/media.h"
#include "menu/map_zones.h"

// One zone of the map as it is shown: its image, the image's pulse and hover glow, and its padlock.
struct ZoneAffichee {
    const ZoneCarte* zone = nullptr;
    eng::Image* image = nullptr;
    eng::FloatAnimation* pulsation = nullptr;   // horizontal scale 0.95 to 1.05, the vertical follows
    eng::GlowEffect* survol = nullptr;
    eng::Image* cadenas = nullptr;              // nullptr for the forest
    eng::FloatAnimation* oscillation = nullptr; // the padlock's wobble
    bool verrouillee() const { return cadenas && cadenas->visible; }
};

class TfMap : public eng::Layout {
public:
    TfMap();

    // Places every zone image for a window of W x H: each keeps its place on the stretched painting.
    void placerZones(float W, float H);
    // Padlocks on the closed zones (wobbling), pulses on the open ones; the forest always pulses.
    void appliquerAcces(const Progress& progress);

    eng::MediaPlayer mpMusique;   // "MusicMap", at the player's default volume
    eng::Image* iMap = nullptr;   // the painting, stretched over the whole frame
    std::array<ZoneAffichee, 7> zones;   // in the order of zonesCarte
    eng::Image *imgForet = nullptr, *imgVillage = nullptr, *imgJungle = nullptr, *imgMontagnes = nullptr,
               *imgDesert = nullptr, *imgGrotte = nullptr, *imgChateau = nullptr;
    eng::FloatAnimation* aniZoom = nullptr;   // the forest's pulse
    eng::Layout* layBas = nullptr;
    eng::Image* Image2 = nullptr;             // the back-to-menu button
    eng::FloatAnimation* aniBtnMenu = nullptr;
    eng::GlowEffect* glowEffectJoypad = nullptr;   // the gamepad highlight, parked under Image2

private:
    ZoneAffichee creerZone(const ZoneCarte& zone);
};
