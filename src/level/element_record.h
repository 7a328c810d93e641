// What the rules know of one level element: its kind and the values its kind needs, filled once by the
// builders and read by the collisions, the enemies and the specials. The element's picture only shows it.
#pragma once
#include <optional>
#include <string>
#include "level/level_enums.h"
#include "level/overlap.h"

enum class GenreElement { decor, plateforme, ennemi, bonus, special };

// The element's own movement, as its first animation moves it: a platform carries the hero along it.
enum class MouvementElement { aucun, horizontal, vertical, autre };

// Kinds of special: a sign, an exit, a music change, a mask over the front plane.
enum class GenreSpecial { panneau = 0, sortie = 1, musique = 2, masque = 3 };

struct ElementJeu {
    GenreElement genre = GenreElement::decor;
    std::optional<IntRect> hitBox;   // relative to the picture's top-left; none: the picture's own rectangle
    MouvementElement mouvement = MouvementElement::aucun;

    // ---- platform ----
    TPlateformeStyle style = TPlateformeStyle::horizontal;
    float decalagePente = 0;          // on a slope, the surface's offset under the hero (the standing test)

    // ---- enemy ----
    float pv = 0;                     // hit points, or a pvCode for consoles, hazards, rising water, barrels
    int pvComplet = 1;                // the hit points it started with: the health bar's full length, the score
    int orientation = 0;              // 0: the first picture, 1: the second (the enemy turned round)
    std::string image1, image2;
    bool bloquer = false;             // stops the hero like a wall

    // ---- bonus ----
    int point = 0;                    // energy a food item gives
    int typeBonus = 0;                // 1 diamond, 2 food, 3 life

    // ---- special ----
    GenreSpecial genreSpecial = GenreSpecial::panneau;
    std::string destination;          // a sign's or an exit's next level ("name;x;y;plane" or "goto:...")
    std::string message;              // the bubble's text

    bool operator==(const ElementJeu&) const = default;
};
