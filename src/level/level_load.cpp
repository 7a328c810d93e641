// Loading a level: clear the previous one, read the document step by step into the level fields and the
// definition lists, build the parallax layers and both planes, then stack the containers.
#include <cmath>
#include <string_view>
#include "app/TfMain.h"
#include "engine/resource_rules.h"
#include "level/level_document.h"
#include "level/level_tables.h"
#include "level/placement.h"
#include "level/pictures.h"
#include "level/text_fields.h"

namespace {

// Every tile a placement names, random spans included, lies within pixel range.
void verifierPlacements(const LevelDocument& doc, const std::string& cle, const std::string& texte, int tileSize) {
    // Each placement parsed from the text is checked field by field; the converted values are
    // discarded, so these calls serve only the range check, made under the key cle.
    for (const Placement& p : parsePlacements(texte)) {
        doc.tilesToPixels(cle, p.row, tileSize);
        doc.tilesToPixels(cle, p.column, tileSize);
        if (!p.randomColumn) continue;
        doc.tilesToPixels(cle, p.randomStart, tileSize);
        // The start is widened to long long before the width is added, so a sum past the int range
        // is still computed exactly and reaches the check instead of wrapping.
        doc.tilesToPixels(cle, static_cast<long long>(p.randomStart) + p.randomWidth, tileSize);
        // 2LL makes the doubling 64-bit for the same reason: a large width doubled in int could
        // wrap to a small value that passes.
        doc.tilesToPixels(cle, 2LL * p.randomWidth, tileSize);   // the draw's bound
    }
}

// Order matters: lirePlacements pairs these nine keys by index with its plan1 and plan2 field
// arrays, so a key added here needs its field at the same position in both.
const char* const placementKeys[] = {"decor", "decorImage", "decorFromTileSet", "plateformes", "bonus",
                                     "ennemis", "ennemisNormal", "ennemisDifficile", "speciaux"};

}  // namespace

// The name is stored right after the containers are cleared and before any picture loads, because
// chargerImage puts levelInfo.nomNiveauCharge into its not-found message.
void TfMain::chargerNiveau(const std::string& nomfic) {
    initialiserConteneurs();
    levelInfo.nomNiveauCharge = nomfic;
    const auto document = LevelDocument::parse(nomfic, resources.loadText(nomfic));
    if (!document) return;   // not a level document: the cleared level stays empty, silently
    const LevelDocument& doc = *document;

    levelInfo.nbCol = doc.integer("width");
    levelInfo.nbLg = doc.integer("height");
    levelInfo.night = doc.boolean("night");
    // Every position and size is counted in tiles: a tile no picture can hold would divide by zero or wrap.
    levelInfo.TileSize = doc.integerIn("tileSize", 1, eng::largestPictureSide);
    lblNomNiveau->text = doc.string("nom");
    // The level is a bonus stage when its name contains bonus in any case, e.g. Bonus Cave; that
    // skips the rising-water ordering in construirePlan.
    levelInfo.niveauBonus = lowerCase(lblNomNiveau->text).find("bonus") != std::string::npos;
    lireMeteo(doc.string("meteo"));
    levelInfo.needConsole = doc.boolean("needConsole");
    // Half a tile in pixels, e.g. 32 gives 16; empilerConteneurs lifts plane 2 by this much.
    levelInfo.demiTile = levelInfo.TileSize * 0.5f;
    // chargerImageDans creates the bitmap if the pointer is null; a name that maps to no resource
    // leaves the tile set's bitmap as it was.
    chargerImageDans(tileSet, cheminImage(doc.picture("tileImage")));
    chargerImageDans(tileSet2, cheminImage(doc.picture("tilebackImage")));
    // Tiles per row of the tile set, rounded half to even: 320 / 32 gives 10, 336 / 32 gives 10.5
    // and so 10, 368 / 32 gives 11.5 and so 12. TileSize is at least 1 here, so the division is
    // defined.
    levelInfo.nbTilePerLine = roundHalfEven(static_cast<double>(tileSet->width()) / levelInfo.TileSize);
    levelInfo.gravite = static_cast<float>(doc.number("gravity"));
    levelInfo.musique = doc.string("musique");
    progress.MaxTimeEasy = doc.minutes("maxTimeEasy");
    progress.MaxTimeNormal = doc.minutes("maxTimeNormal");
    progress.MaxTimeDifficult = doc.minutes("maxTimeDifficult");
    levelInfo.playerStartPosX = doc.tilesToPixels("playerStartPosX", doc.integer("playerStartPosX"), levelInfo.TileSize);
    levelInfo.playerStartPosY = doc.tilesToPixels("playerStartPosY", doc.integer("playerStartPosY"), levelInfo.TileSize);
    const std::string hitBox = doc.string("playerHitBox");
    levelInfo.attaqueHitBox = doc.integer("attaqueHitBox");
    levelInfo.playerHitBox = parseHitBox(hitBox);
    // lirePlacements must run after TileSize is read, since its checks use it, and before the
    // preload, which reads the decorImage and decorImage2 fields it fills.
    lirePlacements(doc);
    prechargerImagesDesPlans();
    chargerImagesJoueur(doc);
    // Scrollings are created in array order, each inserted just above the previous one, so the
    // first lies farthest back.
    for (size_t i = 0; i < doc.array("scrollings").size(); ++i) creerScrolling(doc, i);

    // Each list is replaced by a fresh one read from the document, so no definition of the
    // previous level remains; all are read before either plane is built.
    listeDecor = lireDecors(doc);
    listeDecorsTileset = lireDecorsTileset(doc);
    listePlateformes = lirePlateformes(doc);
    listeBonus = lireBonus(doc);
    listeEnnemis = lireEnnemis(doc);
    listeSpecial = lireSpeciaux(doc);

    // Plane 1 is built before plane 2; only the plane 1 call moves rising water above the other
    // enemies.
    construirePlan(false);
    construirePlan(true);
    empilerConteneurs();
    // The elapsed time is reset only once the whole load has gone through; an exception thrown
    // earlier leaves it untouched.
    progress.tempsEcoule = 0;
}

// The two plane pictures are by far the largest of a level: both are decoded at once, ahead of the
// construction that places them.
void TfMain::prechargerImagesDesPlans() {
    // Only names that map to a resource are kept, so a plane without a picture adds nothing and
    // the list may be empty.
    std::vector<std::string> noms;
    for (const std::string* image : {&levelInfo.decorImage, &levelInfo.decorImage2})
        if (const auto ressource = nomRessourceImage(*image)) noms.push_back(*ressource);
    resources.preloadBitmaps(noms);
}

void TfMain::lireMeteo(const std::string& valeur) {
    // Lower-cased first, so Pluie and PLUIE take the same branch.
    levelInfo.meteo = lowerCase(valeur);
    arreterMeteo();   // an unknown word starts nothing and must not leave the last weather running
    if (levelInfo.meteo == "none") {
        layMeteo->visible = false;
        return;
    }
    // Any word other than none, known or not, sizes the weather layer and clears meteoBack; an
    // unknown word then starts no effect.
    dimensionnerMeteo();
    levelInfo.meteoBack = false;
    if (levelInfo.meteo == "pluie") demarrerPluie();
    else if (levelInfo.meteo == "neige") demarrerNeige();
    else if (levelInfo.meteo == "brouillard") demarrerBrouillard();
    else if (levelInfo.meteo == "pluieback") { levelInfo.meteoBack = true; demarrerPluie(); }
    else if (levelInfo.meteo == "neigeback") { levelInfo.meteoBack = true; demarrerNeige(); }
    else if (levelInfo.meteo == "brouillardback") { levelInfo.meteoBack = true; demarrerBrouillard(); }
}

void TfMain::lirePlacements(const LevelDocument& doc) {
    // Field arrays in the order of placementKeys: champs[i] receives the value of key i on that
    // plane.
    std::string* const plan1[] = {&levelInfo.decor, &levelInfo.decorImage, &levelInfo.decorFromTileSet, &levelInfo.plateformes, &levelInfo.bonus,
                                  &levelInfo.ennemis, &levelInfo.ennemisNormal, &levelInfo.ennemisDifficile, &levelInfo.speciaux};
    std::string* const plan2[] = {&levelInfo.decor2, &levelInfo.decorImage2, &levelInfo.decorFromTileSet2, &levelInfo.plateformes2, &levelInfo.bonus2,
                                  &levelInfo.ennemis2, &levelInfo.ennemisNormal2, &levelInfo.ennemisDifficile2, &levelInfo.speciaux2};
    for (const auto& [plan, champs] : {std::pair{"niveau.", plan1}, std::pair{"niveau2.", plan2}}) {
        for (size_t i = 0; i < std::size(placementKeys); ++i) {
            // The key is the plane prefix plus the entry name, e.g. niveau2.bonus for the bonus
            // placements of plane 2.
            const std::string cle = plan + std::string(placementKeys[i]);
            // The plane's picture is a name; the other keys are placements, each kept within pixel range.
            const bool image = std::string_view(placementKeys[i]) == "decorImage";
            *champs[i] = image ? doc.picture(cle) : doc.string(cle);
            if (!image) verifierPlacements(doc, cle, *champs[i], levelInfo.TileSize);
        }
    }
}

void TfMain::chargerImagesJoueur(const LevelDocument& doc) {
    const std::pair<const char*, eng::BitmapPtr*> sheets[] = {
        {"player-idle", &playerIdle}, {"player-crouch", &playerCrouch}, {"player-crouch-left", &playerCrouchGauche},
        {"player-hit", &playerHit}, {"player-hit-left", &playerHitGauche}, {"player-attaque1", &playerAttaque1},
        {"player-attaque1-left", &playerAttaque1Gauche}, {"player-attaqueAir", &playerAttaqueAir},
        {"player-attaqueAir-left", &playerAttaqueAirGauche}, {"player-attaque2", &playerAttaque2},
        {"player-attaque2-left", &playerAttaque2Gauche}, {"player-idle-left", &playerIdleGauche},
        {"dust-jump", &dustJump}, {"dust-land", &dustLand}, {"player-walk", &playerWalk},
        {"player-run", &playerRun}, {"player-walk-left", &playerWalkGauche}, {"player-run-left", &playerRunGauche},
        {"player-jump", &playerSauter}, {"player-jump-left", &playerSauterGauche},
        {"player-jumpEnd", &playerSauterFin}, {"player-jumpEnd-left", &playerSauterFinGauche},
        {"player-jump-back", &playerSauterDerriere}, {"player-jump-front", &playerSauterDevant},
        {"player-death", &playerMort}, {"player-death-left", &playerMortGauche},
    };
    // Sheets load in the listed order; a missing picture throws from chargerImage and leaves the
    // later sheets as they were.
    for (const auto& [key, sheet] : sheets) chargerImageDans(*sheet, cheminImage(doc.picture(key)));
}

void TfMain::creerScrolling(const LevelDocument& doc, size_t index) {
    const LevelDocument::Entry entry(doc, doc.array("scrollings")[index], "scrollings[" + std::to_string(index) + "]");
    const std::string image = entry.picture("image");
    // Backdrops go under everything else of the game zone, the first one farthest.
    auto* layer = static_cast<TScrolling*>(layZoneJeu->insertChild(listeScrollings.size(), std::make_unique<TScrolling>()));
    listeScrollings.push_back(layer);   // listed at once so that a failing entry is still cleared
    layer->Rectangle->fill.bitmap = chargerImage(cheminImage(image));
    layer->continueY = entry.boolean("continueY");
    layer->posY = entry.integer("posY");
    layer->position.y = static_cast<float>(layer->posY);
    const auto& picture = *layer->Rectangle->fill.bitmap;
    const float bw = static_cast<float>(picture.width()), bh = static_cast<float>(picture.height());
    const float fw = engine.root().width, fh = engine.root().height;
    // The width covers the view plus one picture of slack: with SCALE 1, a 200-wide picture and a
    // 400-wide root give 200 * (2 + 1) = 600. A zero-width picture gives 0 instead of dividing by
    // zero.
    layer->Rectangle->width = bw > 0 ? bw * SCALE * (fw / bw * SCALE + 1) : 0;
    // The height repeats the same way only for continueY layers; otherwise the rectangle is one
    // picture high.
    layer->Rectangle->height = layer->continueY && bh > 0 ? bh * SCALE * (fh / bh * SCALE + 1) : bh;
    layer->height = bh;
    layer->width = layer->Rectangle->width;
    layer->Vitesse = static_cast<float>(entry.number("vitesse"));
    layer->foreGround = entry.boolean("foreground");
}

void TfMain::construirePlan(bool niveau2) {
    genererDecor(niveau2 ? levelInfo.decor2 : levelInfo.decor, niveau2);
    genererDecorFromTileSet(niveau2 ? levelInfo.decorFromTileSet2 : levelInfo.decorFromTileSet, niveau2);
    genererPlateformes(niveau2 ? levelInfo.plateformes2 : levelInfo.plateformes, niveau2);
    genererBonus(niveau2 ? levelInfo.bonus2 : levelInfo.bonus, niveau2);
    genererDecorImage(niveau2 ? levelInfo.decorImage2 : levelInfo.decorImage, niveau2);
    genererEnnemis(niveau2 ? levelInfo.ennemis2 : levelInfo.ennemis, niveau2);
    // Enemy sets add up by difficulty: easy builds only the base set, normal adds ennemisNormal,
    // difficult adds both ennemisNormal and ennemisDifficile.
    if (progress.difficulte != TDifficulte::facile) genererEnnemis(niveau2 ? levelInfo.ennemisNormal2 : levelInfo.ennemisNormal, niveau2);
    if (progress.difficulte == TDifficulte::difficile) genererEnnemis(niveau2 ? levelInfo.ennemisDifficile2 : levelInfo.ennemisDifficile, niveau2);
    if (!niveau2 && !levelInfo.niveauBonus) {
        // Rising water covers the other enemies.
        std::vector<eng::Node*> eaux;
        // Rising water is collected first and moved afterwards, because bringToFront reorders the
        // very children being iterated.
        for (const auto& child : recEnnemi->children()) {
            const ElementJeu* element = elementDe(*child);
            if (element && roundHalfEven(element->pv) == pvCode::eauMontante) eaux.push_back(child.get());
        }
        for (eng::Node* eau : eaux) eau->bringToFront();
    }
    genererSpeciaux(niveau2 ? levelInfo.speciaux2 : levelInfo.speciaux, niveau2);
}

void TfMain::empilerConteneurs() {
    // Each bringToFront puts its node above its siblings, so of two calls the later ends on top:
    // with the flag set, animated decor lies over static decor.
    if (levelInfo.decorAnime2DevantDecor2) { recDecor2->bringToFront(); recDecorAnime2->bringToFront(); }
    else { recDecorAnime2->bringToFront(); recDecor2->bringToFront(); }
    for (eng::Node* n : {recDecorBloquant2, recPlateforme2, recBonus2, recEnnemi2, recSpeciaux2, recDecorDevant2})
        n->bringToFront();
    if (levelInfo.decorAnimeDevantDecor) { recDecor->bringToFront(); recDecorAnime->bringToFront(); }
    else { recDecorAnime->bringToFront(); recDecor->bringToFront(); }
    for (eng::Node* n : {recDecorBloquant, recPlateforme, recPlateformeTournante, recBonus, recEnnemi, recSpeciaux})
        n->bringToFront();
    // Plane 2 is drawn half a tile higher than plane 1 and put under it; plane 1, the hero, the
    // front decor, the night overlay when shown and the HUD then follow in rising order.
    layNiveau2->position.y = -levelInfo.demiTile;
    layNiveau2->bringToFront();
    layNiveau->bringToFront();
    if (joueur) joueur->bringToFront();
    layDecorDevant->bringToFront();
    if (recNuit && recNuit->visible) recNuit->bringToFront();
    layHUD->bringToFront();
}
