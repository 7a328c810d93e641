// The enemy contact step of each frame: the hero hurt by monsters and hazards, the console caught, and
// the sword's hits on monsters with their stun, glow and health bar.
#include <algorithm>
#include <cmath>
#include "app/TfMain.h"
#include "engine/effects.h"

namespace {

constexpr int hautBoiteAccroupie = 17;   // top of the hero's box while crouching
constexpr float degatsContact = 25, degatsBaril = 50;

// The number after the first "_" of an enemy's name: its full hit points (1 when absent).

void allumerLueurs(eng::Node& ennemi, bool allumer) {
    ennemi.forEachChildOfType<eng::InnerGlowEffect>([allumer](eng::InnerGlowEffect& lueur) { lueur.enabled = allumer; });
}

}  // namespace

void allumerLueursEnnemi(eng::Node& ennemi, bool allumer) { allumerLueurs(ennemi, allumer); }

bool TfMain::gererContactEnnemis() {
    IntRect boite = levelInfo.playerHitBox;
    if (hero.attaqueEncours) {
        boite.width += levelInfo.attaqueHitBox;
        if (hero.direction == TDirection::gauche) boite.left -= levelInfo.attaqueHitBox + 5;
    }
    if (hero.toucheBas) {
        boite.height = boite.bottom() - hautBoiteAccroupie;
        boite.top = hautBoiteAccroupie;
    }
    const TResultatCollision touche =
        chercherCollision(getPositionJoueur(), boite, hero.estSurPlan2 ? *recEnnemi2 : *recEnnemi, false);
    // Only a hurt counts as the frame's contact: a touch that hurts nothing (already in contact, invincible,
    // the console, a sword hit) must leave a wall met the same frame to stop the hero.
    if (!touche.trouve || hero.enCollisionAvecEnnemi) {
        hero.enCollisionAvecEnnemi = touche.trouve && !hero.invincible;
        return false;
    }
    eng::Image& ennemi = *touche.image;
    const ElementJeu* element = elementDe(ennemi);
    if (element && element->bloquer) {
        const bool pousse = (hero.direction == TDirection::droite && hero.vitesseX < 0) ||
                            (hero.direction == TDirection::gauche && hero.vitesseX > 0);
        if (pousse) hero.vitesseX = 0;   // the hero cannot push into it
    }
    const int pv = element ? static_cast<int>(std::lround(element->pv)) : 0;
    if (!hero.attaqueEncours || pv <= pvCode::danger) {
        if (pv == pvCode::console) {
            attraperConsole(ennemi);   // frees the console
            return false;
        }
        if (hero.invincible) return false;
        blesserJoueur(ennemi, pv);
        return pv != pvCode::eauMontante;   // rising water hurts without holding him: a wall still must
    }
    if (hero.gestionAttaqueEncours) return false;   // one hit per swing
    hero.gestionAttaqueEncours = true;
    if (pv != pvCode::console) frapperEnnemi(ennemi);
    return false;
}

void TfMain::attraperConsole(eng::Image& console) {
    progress.consoleAttrapee = true;
    const std::string nom = eng::toLower(progress.nomNiveau);
    if (nom.find("foret") != std::string::npos) progress.aNes = true;
    else if (nom.find("village") != std::string::npos) progress.aMS = true;
    else if (nom.find("jungle") != std::string::npos) progress.aPC = true;
    else if (nom.find("grotte") != std::string::npos) progress.aMD = true;
    if (progress.sons) jouerSon(mpGetConsole, VOLUME_EFFET);
    libererObjet(console);
    if (eng::Node* parent = console.parent()) parent->removeChild(&console);
}

void TfMain::blesserJoueur(const eng::Image& ennemi, int pv) {
    (void)ennemi;
    hero.oldAnimation = TAnimationJoueur::touche;
    afficherSprite(hero.direction == TDirection::gauche ? playerHitGauche : playerHit, 4);
    aniPlayer->duration = 0.5f;
    aniPlayer->loop = false;
    aniPlayer->start();
    if (pv != pvCode::eauMontante) hero.enCollisionAvecEnnemi = true;   // the movement step holds the hero
    progress.nbEnergie -= pv == pvCode::baril ? degatsBaril : degatsContact;
    recMarqueurEnergie->width = progress.nbEnergie;
    if (effetTouche) effetTouche->enabled = true;
    hero.invincible = true;
    tInvincible.setEnabled(true);
}

void TfMain::frapperEnnemi(eng::Image& ennemi) {
    progress.puissanceEpee = progress.aEpee3 ? 4 : progress.aEpee2 ? 2 : progress.aEpee ? 1 : 0;
    ElementJeu* element = elementDe(ennemi);
    if (!element) return;
    if (element->pv > 0)
        element->pv = std::max(0.0f, std::nearbyint(element->pv - static_cast<float>(progress.puissanceEpee)));
    if (std::lround(element->pv) == 0) {
        // Only the hero's kills score: a barrel exploding where it lands is no kill.
        progress.nbPoints += 10 * element->pvComplet;
        tuerEnnemi(&ennemi, true);
    } else {
        // The bar sits over the enemy in the plane's layer, which clearing a level leaves alone.
        eng::Node* conteneur = ennemi.parent();
        recEnergieEnnemi->setParent(conteneur->parent());
        recEnergieEnnemi->position = {conteneur->position.x + ennemi.position.x +
                                          (ennemi.width - recEnergieEnnemi->width) * 0.5f,
                                      conteneur->position.y + ennemi.position.y - 15};
        recEnergieEnnemi->visible = true;
        recMarqueurEnergieEnnemi->width =
            std::lround(element->pv) * recEnergieEnnemi->width / static_cast<float>(element->pvComplet);
        if (!tEnnemiTouche.enabled()) etourdirEnnemi(ennemi);
    }
    if (progress.sons) jouerSon(MediaEnnemiTouche, VOLUME_EFFET);
}

// The hit monster glows and stands still until tEnnemiTouche fires.
void TfMain::etourdirEnnemi(eng::Image& ennemi) {
    objetAArreter = eng::NodeRef(&ennemi);
    animationAArreter.clear();
    allumerLueurs(ennemi, true);
    ennemi.forEachChildOfType<eng::FloatAnimation>([this](eng::FloatAnimation& mouvement) {
        if (eng::toLower(mouvement.propertyName).find("position") == std::string::npos) return;
        // Every movement is remembered: an enemy moving on both axes resumes on both.
        animationAArreter.emplace_back(&mouvement);
        mouvement.pause = true;
    });
    tEnnemiTouche.setInterval(progress.tEnnemiToucheDelais);
    tEnnemiTouche.setEnabled(true);
}

void TfMain::tEnnemiToucheTimer() {
    tEnnemiTouche.setEnabled(false);
    recEnergieEnnemi->visible = false;
    recEnergieEnnemi->setParent(&engine.root());
    for (const eng::NodeRef& ref : animationAArreter) {
        if (auto* mouvement = dynamic_cast<eng::FloatAnimation*>(ref.get())) mouvement->pause = false;
    }
    animationAArreter.clear();
    if (eng::Node* ennemi = objetAArreter.get()) allumerLueurs(*ennemi, false);
    objetAArreter.reset();
}
