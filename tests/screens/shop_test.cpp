// The shop over a paused level: at every window size the options offer, and in full screen, the frame fits the
// window with its exit inside and clickable, also after a resize while it is open; Escape leaves as Exit does.
#include <string>
#include <vector>
#include "level/level_fixture.h"
#include "menu/resolutions.h"
#include "screens/TfStore.h"

namespace {

struct Fenetre {
    int largeur, hauteur;
    std::string nom;
};

// The first-start window, every size of the options' cycle, and full screen on a few common displays.
std::vector<Fenetre> taillesDeFenetre() {
    std::vector<Fenetre> tailles{{1000, 576, "first start"}};
    for (std::string libelle = resolutionSuivante("Full screen"); libelle != "Full screen";
         libelle = resolutionSuivante(libelle)) {
        const auto taille = tailleResolution(libelle);
        if (taille) tailles.push_back({taille->first, taille->second, "option " + libelle});
    }
    for (const auto& [w, h] : {std::pair{1024, 768}, {1280, 1024}, {1920, 1080}, {2560, 1440}, {3840, 2160}})
        tailles.push_back({w, h, "full screen " + std::to_string(w) + "x" + std::to_string(h)});
    return tailles;
}

class ShopTest : public LevelFixture {
protected:
    // A plain level under way, as entered from the map: the hero stands on a long floor.
    void SetUp() override {
        LevelFixture::SetUp();
        doc["plateformElement"] = {{{"width", 1280}, {"height", 32}, {"image", "1"}, {"animation", "none"}, {"style", 0}}};
        doc["niveau"]["plateformes"] = "0:16:0";
        doc["niveau"]["decorImage"] = "level.png";   // 40 x 20 tiles
        doc["playerStartPosY"] = 14;
        ecrireNiveau("test", doc);
        f->progress.niveau = "foret";
        f->progress.nomNiveau = "test";
        f->progress.nbVie = 3;
        f->afficherStage(TStage::jeu);
        ASSERT_TRUE(erreurs.empty());
        ASSERT_TRUE(f->layZoneJeu->visible);
    }
    void avancer(int ms) {
        for (int t = 0; t < ms; t += 16) {
            clock.advance(16);
            engine->step();
        }
    }
    void redimensionner(int largeur, int hauteur) {
        engine->onResize(largeur, hauteur);
        avancer(16);
    }
    // A click at the centre of `node`, through the window's mouse dispatch.
    void cliquer(const eng::Node& node) {
        const eng::PointF centre = node.localToAbsolute({node.width / 2, node.height / 2});
        engine->queueMouse({eng::MouseEvent::Down, centre.x, centre.y});
        engine->queueMouse({eng::MouseEvent::Up, centre.x, centre.y});
        avancer(16);
    }
    void touche(const char* nom) {
        engine->queueKey(eng::keyEventFromName(nom, true));
        engine->queueKey(eng::keyEventFromName(nom, false));
        avancer(16);
    }
    TfStore& boutique() { return *f->frmStore; }
    // The blacksmith's door acted on; the opening animation runs to its end.
    void ouvrirLaBoutique() {
        ASSERT_TRUE(f->layZoneJeu->visible && !f->hero.estMort) << "the level is under way";
        f->ouvrirBoutique("store:Black-smith:Welcome to my forge, traveler!|What do you wish ?");
        ASSERT_TRUE(boutique().visible);
        ASSERT_TRUE(f->enPause);
        avancer(600);
    }
    // `node` wholly inside the window, as drawn.
    void attendreDansLaFenetre(const eng::Node& node, const Fenetre& fenetre) {
        const eng::PointF haut = node.localToAbsolute({0, 0}), bas = node.localToAbsolute({node.width, node.height});
        EXPECT_GE(haut.x, 0) << node.name;
        EXPECT_GE(haut.y, 0) << node.name;
        EXPECT_LE(bas.x, fenetre.largeur) << node.name;
        EXPECT_LE(bas.y, fenetre.hauteur) << node.name;
        EXPECT_GT(bas.x - haut.x, node.width * 0.5f) << node.name << " is not shrunk out of use";
    }
    void attendreFermee() {
        EXPECT_FALSE(boutique().visible);
        EXPECT_FALSE(f->enPause);
        EXPECT_FALSE(f->imgPause->visible);
    }
};

TEST_F(ShopTest, ExitLiesInsideTheWindowAndClosesTheShopAtEveryWindowSize) {
    for (const Fenetre& taille : taillesDeFenetre()) {
        SCOPED_TRACE(taille.nom);
        redimensionner(taille.largeur, taille.hauteur);
        ouvrirLaBoutique();
        attendreDansLaFenetre(*boutique().Rectangle1, taille);
        attendreDansLaFenetre(*boutique().btnForgeBack, taille);
        // Centred in the window.
        const eng::PointF centre = boutique().Rectangle1->localToAbsolute(
            {boutique().Rectangle1->width / 2, boutique().Rectangle1->height / 2});
        EXPECT_NEAR(centre.x, taille.largeur / 2.f, 1);
        EXPECT_NEAR(centre.y, taille.hauteur / 2.f, 1);
        cliquer(*boutique().btnForgeBack);
        attendreFermee();
    }
}

TEST_F(ShopTest, AResizeWhileOpenRefitsTheFrame) {
    redimensionner(1920, 1080);
    ouvrirLaBoutique();
    const Fenetre petite{800, 600, "800x600"};
    redimensionner(petite.largeur, petite.hauteur);
    attendreDansLaFenetre(*boutique().Rectangle1, petite);
    attendreDansLaFenetre(*boutique().btnForgeBack, petite);
    cliquer(*boutique().btnForgeBack);
    attendreFermee();
}

TEST_F(ShopTest, EscapeLeavesTheShopAsExitDoes) {
    for (const bool confirmationOuverte : {false, true}) {
        SCOPED_TRACE(confirmationOuverte ? "confirmation box open" : "articles on show");
        ouvrirLaBoutique();
        if (confirmationOuverte) cliquer(*boutique().layArticle[0]);
        ASSERT_EQ(boutique().recConfirm->visible, confirmationOuverte);
        touche("Escape");
        attendreFermee();
        EXPECT_FALSE(boutique().recConfirm->visible);
    }
}

}  // namespace
