// The intro as the program starts it: the mask uncovers the logo, "presents" fades in, then the menu; a resize
// at any moment keeps the logo, the mask and the caption centred and whole.
#include "screens_fixture.h"

namespace {

using IntroTest = ScreensFixture;

TEST_F(IntroTest, TheMaskUncoversTheLogoThenPresentsFadesInThenTheMenu) {
    demarrer();
    ASSERT_EQ(fenetre->activeStage, TStage::intro);
    EXPECT_TRUE(intro().isVisibleInTree());
    const float largeurInitiale = intro().recMasqueNoir->width;
    EXPECT_GE(largeurInitiale, intro().recPemtrax->width);   // the logo starts covered
    avancer(1400);   // the mask waits 1.5 s before closing
    EXPECT_EQ(intro().recMasqueNoir->width, largeurInitiale);
    avancer(2600);
    EXPECT_LT(intro().recMasqueNoir->width, intro().recPemtrax->width);
    EXPECT_GT(intro().recMasqueNoir->width, 0);
    EXPECT_EQ(intro().lblPresents->opacity, 0);
    avancer(1600);   // 5.6 s: the mask has closed, "presents" is fading in
    EXPECT_FALSE(intro().recMasqueNoir->visible);
    EXPECT_GT(intro().lblPresents->opacity, 0);
    EXPECT_LT(intro().lblPresents->opacity, 1);
    avancer(5800);   // 11.4 s
    EXPECT_EQ(fenetre->activeStage, TStage::intro);
    avancer(300);
    EXPECT_EQ(fenetre->activeStage, TStage::menu);
    EXPECT_FALSE(intro().visible);
    EXPECT_TRUE(menu().visible);
}

// A returning player skips the intro with a key or a click; the key or the click does nothing more on the menu.
class IntroSkipTest : public ScreensFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(IntroSkipTest, AKeyOrAClickGoesStraightToTheMenu) {
    demarrer();
    avancer(3000);
    ASSERT_EQ(fenetre->activeStage, TStage::intro);
    if (std::string(GetParam()) == "click") cliquer(*intro().recPemtrax);   // over where Play will be
    else touche(GetParam());
    EXPECT_EQ(fenetre->activeStage, TStage::menu);
    EXPECT_FALSE(intro().visible);
    EXPECT_TRUE(menu().visible);
    EXPECT_FALSE(menu().layPlay.cadre->visible);   // no panel opened by the same gesture
    avancer(9000);   // the intro, halted, does not show the menu a second time
    EXPECT_EQ(fenetre->activeStage, TStage::menu);
}

INSTANTIATE_TEST_SUITE_P(Gestures, IntroSkipTest, ::testing::Values("Return", "Space", "click"));

TEST_F(IntroTest, AResizeKeepsTheLogoTheMaskAndTheCaptionCentredAndWhole) {
    struct Cas {
        int largeur, hauteur, instantMs;
    };
    demarrer();
    for (const Cas cas : {Cas{1920, 1080, 0}, Cas{1280, 720, 3000}, Cas{1000, 576, 4500}, Cas{1600, 900, 8000}}) {
        SCOPED_TRACE(std::to_string(cas.largeur) + "x" + std::to_string(cas.hauteur) + " at " +
                     std::to_string(cas.instantMs));
        redimensionner(1000, 576);
        fenetre->afficherStage(TStage::intro);
        avancer(cas.instantMs);
        const float largeurMasque = intro().recMasqueNoir->width;
        redimensionner(cas.largeur, cas.hauteur);
        const eng::Image& logo = *intro().recPemtrax;
        const float cx = logo.position.x + logo.width / 2, cy = logo.position.y + logo.height / 2;
        const eng::PointF centre = intro().localToAbsolute({cx, cy});
        EXPECT_NEAR(centre.x, cas.largeur / 2.f, 0.01);
        EXPECT_NEAR(centre.y, cas.hauteur / 2.f, 0.01);
        const eng::PointF gauche = logo.localToAbsolute({0, 0}), droite = logo.localToAbsolute({logo.width, logo.height});
        EXPECT_GE(gauche.x, 0);
        EXPECT_GE(gauche.y, 0);
        EXPECT_LE(droite.x, cas.largeur);
        EXPECT_LE(droite.y, cas.hauteur);
        EXPECT_GT(droite.x - gauche.x, 500 * (cas.largeur / 1000.f) * 0.5f);   // it grows with a larger window
        const eng::Rectangle& masque = *intro().recMasqueNoir;
        if (masque.visible) {
            EXPECT_NEAR(masque.position.x + masque.width / 2, cx, 0.01);
            EXPECT_NEAR(masque.position.y + masque.height / 2, cy, 0.01);
            EXPECT_LE(masque.width, largeurMasque + 0.01f);   // the closing goes on from where it was
        }
        const eng::Layout& libelle = *intro().layLibelle;
        EXPECT_FLOAT_EQ(libelle.position.x + libelle.width / 2, cx);
        EXPECT_FLOAT_EQ(libelle.position.y, logo.position.y + TGameIntro::ECART_LIBELLE);
        avancer(12000);
        EXPECT_EQ(fenetre->activeStage, TStage::menu);
    }
}

}  // namespace
