// Building enemy placements: hit box, facings, hit points, the hit flash, random columns, movement,
// path laps and the barrel launcher.
#include <cmath>
#include "app/TfMain.h"
#include "engine/effects.h"
#include "level/definition_lookup.h"
#include "level/placement.h"
#include "level/text_fields.h"

namespace {

// "x:y;x:y;..." relative to the start; the lap starts and ends at the start position itself.
std::vector<eng::PointF> lapPoints(const std::string& path) {
    // The origin goes in first so the lap begins at the placement itself. For example, "7:0;7:-2"
    // becomes (0,0), (7,0), (7,-2), (0,0).
    std::vector<eng::PointF> points{{0, 0}};
    for (const std::string& point : splitFields(path, ';')) {
        // Empty fields are skipped rather than turned into extra points at the origin. A trailing
        // ';' leaves one such field.
        if (point.empty()) continue;
        const auto xy = splitFields(point, ':');
        // A field without ':' keeps its x and takes y 0, so "3" gives (3,0). Text that does not
        // parse falls back to the 0 passed to parseIntOr.
        points.push_back({static_cast<float>(parseIntOr(xy[0], 0)),
                          static_cast<float>(xy.size() > 1 ? parseIntOr(xy[1], 0) : 0)});
    }
    // The closing origin returns the image to where it started, so the looping animation set up
    // below restarts without a jump.
    points.push_back({0, 0});
    return points;
}

}  // namespace

// Each parsed placement becomes one enemy image, in recEnnemi or, when niveau2 is set, in
// recEnnemi2. Each one adds one to levelInfo.nbEnnemi.
void TfMain::genererEnnemis(const std::string& placements, bool niveau2) {
    const auto entries = parsePlacements(placements);
    for (size_t n = 0; n < entries.size(); ++n) {
        const Placement& placement = entries[n];
        const TEnnemi& e = definitionAt(listeEnnemis, placement, "ennemiElement", n, levelInfo.nomNiveauCharge, niveau2);
        ++levelInfo.nbEnnemi;
        auto* image = (niveau2 ? recEnnemi2 : recEnnemi)->add<TImageElement>();
        image->hitTest = false;
        image->opacity = e.opacity;
        // The name joins the placement index and the absolute hit points: index 4 with pv -3 gives
        // "ennemi4_3".
        image->name = "ennemi" + std::to_string(n) + "_" + std::to_string(std::abs(e.pv));
        ElementJeu& ennemi = image->element;
        ennemi.genre = GenreElement::ennemi;
        ennemi.hitBox = lireHitBox(e.hitBox);
        habillerElement(*image, e.image1, e.count, e.duration, 1, false, eng::Interpolation::Linear);
        ennemi.orientation = 0;
        ennemi.bloquer = e.bloquer;
        ennemi.image1 = e.image1;
        ennemi.image2 = e.image2;
        // pv keeps the definition's sign, and it is compared with pvCode::eauMontante below.
        // pvComplet holds only the magnitude.
        ennemi.pv = static_cast<float>(e.pv);
        ennemi.pvComplet = std::abs(e.pv);
        // The flash glow is created disabled: white at 0.9 opacity, with softness 2. It shows only
        // once something enables it.
        auto* flash = image->add<eng::InnerGlowEffect>();
        flash->enabled = false;
        flash->glowColor = eng::colors::White;
        flash->opacity = 0.9f;
        flash->softness = 2;
        // Only random-column placements draw a value, bounded by placementDrawBound. Every other
        // placement passes 0 to placementLeft.
        const int draw =
            placement.randomColumn ? engine.random().nextInt(placementDrawBound(placement, levelInfo.TileSize)) : 0;
        image->position.x = static_cast<float>(placementLeft(placement, levelInfo.TileSize, draw));
        image->position.y = placementTop(placement, levelInfo.TileSize, image->height);
        image->visible = true;
        CreerAnimation(e.deplacement, *image, true, placement.randomColumn, e.pv == pvCode::eauMontante);
        // "baril" is a keyword, not a path. The image becomes parentBaril, so a later barrel
        // placement replaces an earlier one there.
        if (e.path == "baril") {
            levelInfo.presenceBaril = true;
            parentBaril = image;
        } else if (!e.path.empty()) {
            // Any other non-empty path becomes a looping linear lap over lapPoints. It lasts
            // durationPath and starts at once.
            auto* lap = image->add<eng::PathAnimation>();
            lap->path = lapPoints(e.path);
            lap->loop = true;
            lap->interpolation = eng::Interpolation::Linear;
            lap->animationType = eng::AnimationType::In;
            lap->duration = e.durationPath;
            lap->start();
        }
    }
}
