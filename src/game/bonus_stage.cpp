// The bonus stage's run: Ready and Go, the gold items and clouds streaming in from the right, the
// countdown and the message line, one frame at a time while niveauBonus is set.
#include <cmath>
#include "app/TfMain.h"
#include "game/chrono.h"

namespace {

constexpr float vitesseOr = 6;   // pixels per frame

// FNV-1a of the stage's name: mixed into the run's seed so each stage has its own stream.
std::uint64_t empreinteNom(const std::string& nom) {
    std::uint64_t empreinte = 14695981039346656037ull;
    for (const unsigned char c : nom) empreinte = (empreinte ^ c) * 1099511628211ull;
    return empreinte;
}

}  // namespace

void TfMain::preparerBonus() {
    // The seed mixes the engine's seed with the lowered stage name, so two names that differ only
    // in case give the same layout, and the same engine seed with the same stage always gives the
    // same gold and cloud draws.
    aleaBonus.reseed(engine.seed() ^ empreinteNom(eng::toLower(levelInfo.nomNiveauCharge)));
    rectangleBonusFin->visible = false;
    // Gold is created before clouds and both draw from aleaBonus just after the reseed, so
    // changing this order or adding draws in between changes every layout that follows.
    creerOrBonus();
    creerNuages();
    layBonus->visible = true;
    imgReady->opacity = 1;
    imgGo->opacity = 0;
    layBonus->bringToFront();
    if (iconeDiamants) iconeDiamants->setBitmap(imageOptionnelle("hud_or"));  // the counter counts the gold
    // aniReady's finish starts aniGo, and aniGo's finish enables tGameloop, so boucleBonus only
    // runs once the Ready and Go fades are both over.
    aniReady->start();
}

void TfMain::aniReadyFinish() { aniGo->start(); }

void TfMain::aniGoFinish() {
    imgGo->opacity = 0;
    // Counts each time the game loop is started from the Go fade.
    ++nbDepartsBoucle;
    tGameloop.setEnabled(true);
}

void TfMain::creerOrBonus() {
    // Images left from an earlier run are taken out of the zone before the list is emptied, so a
    // replay does not stack old gold on the new.
    for (eng::Image* or_ : listeBonusOrBonus) layZoneJeu->removeChild(or_);
    listeBonusOrBonus.clear();
    nbBonusOr = 0;
    std::string texte = texteMessageBonus;
    // Only the first 'X' is replaced, by nbLg, the count that boucleBonus later treats as the gold
    // needed; with nbLg 20, "Get X gold" becomes "Get 20 gold".
    if (const size_t x = texte.find('X'); x != std::string::npos) texte.replace(x, 1, std::to_string(levelInfo.nbLg));
    lblMessageBonus->text = texte;
    orBonusManquant = true;
    lblMessageBonus->opacity = 1;
    aniLblMessageBonus->start();
    // The picture is loaded once and kept across replays.
    if (!imageOrBonus) imageOrBonus = imageOptionnelle("bonusOr");
    // One item per nbCol; with nbCol at zero or below the stage has no gold.
    for (int i = 1; i <= levelInfo.nbCol; ++i) {
        auto* or_ = layZoneJeu->add<eng::Image>();
        or_->name = "bonus_" + std::to_string(i);
        or_->hitTest = false;
        or_->width = 16;
        or_->height = 14;
        // Each item starts past the right edge by 5 plus a random offset from nextInt(500), so the
        // items arrive spread out rather than in a column.
        or_->position.x = layZoneJeu->width + 5 + static_cast<float>(aleaBonus.nextInt(500));
        // The range is the zone height less the item's 14 pixels, which keeps the whole item
        // inside the zone.
        or_->position.y = static_cast<float>(aleaBonus.nextInt(static_cast<int>(std::lround(layZoneJeu->height - 14))));
        auto* feuille = or_->add<eng::BitmapListAnimation>();
        feuille->animationBitmap = imageOrBonus;
        feuille->animationCount = 7;
        feuille->duration = 0.8f;
        feuille->loop = true;
        listeBonusOrBonus.push_back(or_);
    }
}

namespace {

// A cloud takes one of the five pictures at its natural size.
void habillerNuage(eng::Image& nuage, eng::BitmapPtr image) {
    nuage.width = static_cast<float>(image->width());
    nuage.height = static_cast<float>(image->height());
    nuage.setBitmap(std::move(image));
}

}  // namespace

void TfMain::creerNuages() {
    for (auto& [nuage, vitesse] : listeEnnemisBonus) layZoneJeu->removeChild(nuage);
    listeEnnemisBonus.clear();
    // The loop is inclusive, so attaqueHitBox 3 gives four clouds, and a negative value gives
    // none.
    for (int i = 0; i <= levelInfo.attaqueHitBox; ++i) {
        auto* nuage = layZoneJeu->add<eng::Image>();
        nuage->name = "bonusennemi_" + std::to_string(i);
        nuage->hitTest = false;
        // The picture is set before y is drawn, because the y range depends on the cloud's height.
        habillerNuage(*nuage, imageOptionnelle("cloud" + std::to_string(aleaBonus.range(1, 5))));
        // Every cloud starts at the same x, 5 pixels past the edge; they spread out only through
        // their different speeds.
        nuage->position.x = layZoneJeu->width + 5;
        nuage->position.y = static_cast<float>(
            aleaBonus.nextInt(static_cast<int>(std::lround(layZoneJeu->height - nuage->height))));
        // The speed is stored beside the cloud in pixels per frame and is drawn again each time
        // the cloud wraps.
        listeEnnemisBonus.emplace_back(nuage, aleaBonus.range(0, 7));
    }
}

void TfMain::boucleBonus() {
    lblNbPoints->text.clear();
    layPlan->visible = false;
    layEnergie->visible = false;
    layVie->visible = false;
    const std::string texte = formaterChrono(tempsRestant());
    lblChrono->text = texte;
    // verifierFinBonus reads this flag, so the time-up test is only as exact as the string
    // comparison with texteChronoZero.
    chronoAZero = texte == texteChronoZero;
    // The red colour and the chrono animation start on the frames that show exactly 00:15; the
    // running() check keeps the animation from restarting on each of those frames.
    if (texte == "00:15") {
        lblChrono->color = eng::colors::Red;
        if (!aniChrono->running()) aniChrono->start();
    }
    lblNbBonus->text = std::to_string(nbBonusOr);
    // With nbLg 20 and 18 caught, manque is 2 and the line reads "Get 2 gold items..."; at 20 or
    // more it switches to the closing message.
    const int manque = levelInfo.nbLg - nbBonusOr;
    orBonusManquant = manque >= 1;
    lblMessageBonus->text =
        manque < 1 ? "Stay focused until the end !" : "Get " + std::to_string(manque) + " gold items and avoid the clouds";
    // The background strips scroll left on x only at vitesseXMax; the false flag keeps their wrap
    // on both sides.
    deplacerScrollings(TAxes::x, -vitesseXMax, 0, false);
    deplacerOrBonus();
    deplacerNuages();
    gererTouches();
    // The HUD is raised each frame over the gold and clouds, which live in the zone.
    layHUD->bringToFront();
    entretenirMusique();
    // The end test comes after all moves, so collisions are checked at this frame's positions.
    if (verifierFinBonus()) terminerBonus();
}

void TfMain::deplacerOrBonus() {
    for (eng::Image* or_ : listeBonusOrBonus) {
        // An item wraps only once it is wholly past the left edge, and it gets a fresh random x
        // and y as at creation.
        if (or_->position.x <= -or_->width) {
            or_->position.x = layZoneJeu->width + 5 + static_cast<float>(aleaBonus.nextInt(500));
            or_->position.y =
                static_cast<float>(aleaBonus.nextInt(static_cast<int>(std::lround(layZoneJeu->height - 14))));
        }
        // Restarts a sheet that has stopped; the null check covers items whose sheet terminerBonus
        // removed.
        if (auto* feuille = or_->firstChildOfType<eng::BitmapListAnimation>(); feuille && !feuille->running())
            feuille->start();
        // Gold always moves at the fixed vitesseOr, unlike the clouds.
        or_->position.x -= vitesseOr;
    }
}

void TfMain::deplacerNuages() {
    for (auto& [nuage, vitesse] : listeEnnemisBonus) {
        if (nuage->position.x <= -nuage->width) {
            habillerNuage(*nuage, imageOptionnelle("cloud" + std::to_string(aleaBonus.range(1, 5))));
            // A wrapped cloud re-enters one cloud width past the edge, not 5 pixels as at
            // creation.
            nuage->position.x = layZoneJeu->width + nuage->width;
            nuage->position.y = static_cast<float>(
                aleaBonus.nextInt(static_cast<int>(std::lround(layZoneJeu->height - nuage->height))));
            vitesse = aleaBonus.range(0, 7);
        }
        nuage->position.x -= static_cast<float>(vitesse);
    }
}
