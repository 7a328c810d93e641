// Clearing a level leaves nothing behind: no element image, animation, effect or parallax layer of either
// plane, empty definition lists, counters back to zero, and no end action fired during the clearing.
#include <algorithm>
#include "level_fixture.h"

namespace {

// Adds up the direct children of seventeen containers: the element groups of both planes and the
// front decor layer of each. The backdrops are not counted here; the tests check them separately.
// Each pointer is cast to eng::Node* so that the braced list has a single element type for the
// range-for. Grandchildren, such as an animation parented to a platform, are not counted.
size_t elementsDuNiveau(TfMain& f) {
    size_t total = 0;
    for (eng::Node* c : {static_cast<eng::Node*>(f.recDecor), static_cast<eng::Node*>(f.recPlateforme), static_cast<eng::Node*>(f.recEnnemi),
                         static_cast<eng::Node*>(f.recBonus), static_cast<eng::Node*>(f.recDecorBloquant), static_cast<eng::Node*>(f.recDecorAnime),
                         static_cast<eng::Node*>(f.recSpeciaux), static_cast<eng::Node*>(f.recPlateformeTournante), static_cast<eng::Node*>(f.layDecorDevant),
                         static_cast<eng::Node*>(f.recBonus2), static_cast<eng::Node*>(f.recDecor2), static_cast<eng::Node*>(f.recDecorAnime2),
                         static_cast<eng::Node*>(f.recDecorBloquant2), static_cast<eng::Node*>(f.recEnnemi2), static_cast<eng::Node*>(f.recPlateforme2),
                         static_cast<eng::Node*>(f.recSpeciaux2), static_cast<eng::Node*>(f.recDecorDevant2)})
        total += c->childCount();
    return total;
}

}  // namespace

class LevelClear : public LevelFixture {
protected:
    // Gives every element table at least one entry and places the same layout on both planes, so a
    // clear has something to remove everywhere. The second enemy has path "baril", and the tests
    // below expect presenceBaril once the load is done.
    void remplir() {
        const nlohmann::json decorAnime = {{"image", "sheet4.png"}, {"count", 4}, {"rowcount", 1}, {"duration", 1},
                                           {"opacity", 1}, {"devant", false}, {"bloquer", false}};
        // The animated decor entry, placed below at index 0 on each plane.
        doc["decorElement"] = {decorAnime};
        doc["plateformElement"] = {{{"width", 64}, {"height", 32}, {"image", "1:2"},
                                    {"animation", "x:2:3:linear:In:loop:autoreverse"}, {"style", 3}},
                                   {{"width", 32}, {"height", 32}, {"image", "1"},
                                    {"animation", "1:1:2:linear:In:loop:noautoreverse:0:360"}, {"style", 4}}};
        doc["bonusElement"] = {{{"image", "sheet4.png"}, {"count", 4}, {"duration", 1}, {"point", 10}, {"typeBonus", 1}}};
        doc["ennemiElement"] = {{{"image1", "sheet4.png"}, {"image2", "sheet4.png"}, {"count", 4}, {"duration", 1},
                                 {"deplacement", "x:1:2:linear:In:noloop:noautoreverse"}, {"hitBox", "0:0:20:30"},
                                 {"pv", 2}, {"tir", 0}, {"bloquer", false}, {"path", "32:0"}, {"durationPath", 2},
                                 {"opacity", 1}},
                                {{"image1", "still.png"}, {"image2", ""}, {"count", 1}, {"duration", 1},
                                 {"deplacement", "none"}, {"hitBox", "0:0:1:1"}, {"pv", -4}, {"tir", 0},
                                 {"bloquer", false}, {"path", "baril"}, {"durationPath", 1}, {"opacity", 1}}};
        doc["specialElement"] = {{{"image", "still.png"}, {"count", 1}, {"rowcount", 1}, {"duration", 1},
                                  {"opacity", 1}, {"deplacement", "none"}, {"finNiveau", true}, {"musique", false},
                                  {"niveauSuivant", "map"}, {"message", ""}, {"masquerPremierPlan", false}}};
        // A single backdrop is defined. The reload test expects one backdrop in listeScrollings
        // after a second load, not two.
        doc["scrollings"] = {{{"image", "back.png"}, {"vitesse", 0.5}, {"posY", 0}, {"foreground", false},
                              {"continueY", false}}};
        // The two planes get identical placements, so every per-plane count is doubled. Each
        // placement list holds entries separated by semicolons.
        for (const char* plan : {"niveau", "niveau2"}) {
            doc[plan]["decor"] = "0:5:1";
            doc[plan]["plateformes"] = "0:6:1;1:6:4";
            doc[plan]["bonus"] = "0:4:1;0:4:2";
            doc[plan]["ennemis"] = "0:8:1;1:2:5";
            doc[plan]["speciaux"] = "0:8:9";
            doc[plan]["decorImage"] = "level.png";
        }
        // The snow weather that the reload test expects to create a flocons system.
        doc["meteo"] = "neige";
        charger();
        // Google Test streams the message only when the assertion fails, so front() is called only
        // when erreurs holds at least one message.
        ASSERT_TRUE(erreurs.empty()) << erreurs.front();
    }
};

TEST_F(LevelClear, NothingOfTheLevelSurvives) {
    remplir();
    ASSERT_EQ(elementsDuNiveau(*f), 18u);   // per plane: decor, 2 platforms, 2 bonuses, 2 enemies, special, picture
    // Two enemies on each of the two planes give 4. The barrel flag is set while the level loads.
    ASSERT_TRUE(f->levelInfo.presenceBaril);
    ASSERT_EQ(f->levelInfo.nbEnnemi, 4);
    int finsPendantLeffacement = 0;
    // Both handlers feed one counter, so any end-of-move or barrel-fall callback fired by the
    // clearing, or by a later frame, shows up as a non-zero count.
    f->onDeplacerEnnemiFinish = [&](eng::FloatAnimation&) { ++finsPendantLeffacement; };
    f->onFinChuteBaril = [&](eng::FloatAnimation&) { ++finsPendantLeffacement; };
    // A platform is falling with the shared drop animation, and an enemy is stunned.
    f->aniPlateforme->setParent(f->recPlateforme->child(0));
    f->aniPlateforme->start();
    // Enabled so the test can check that the clear turns it off.
    f->tEnnemiTouche.setEnabled(true);
    // The clearing under test.
    f->initialiserConteneurs();
    EXPECT_EQ(elementsDuNiveau(*f), 0u);
    EXPECT_EQ(finsPendantLeffacement, 0);
    EXPECT_TRUE(f->listeScrollings.empty());
    // Backdrops are children of the game zone, outside the counted containers, so they are looked
    // up by type.
    EXPECT_EQ(f->layZoneJeu->firstChildOfType<TScrolling>(), nullptr);
    EXPECT_TRUE(f->listeDecor.empty() && f->listeDecorsTileset.empty() && f->listePlateformes.empty() &&
                f->listeBonus.empty() && f->listeEnnemis.empty() && f->listeSpecial.empty());
    EXPECT_EQ(f->levelInfo.nbEnnemi, 0);
    EXPECT_EQ(f->levelInfo.nbBonusMax, 0);
    EXPECT_FALSE(f->levelInfo.presenceBaril);
    EXPECT_EQ(f->parentBaril, nullptr);
    EXPECT_FALSE(f->tEnnemiTouche.enabled());
    // The shared drop survives, back in the game zone and not running.
    EXPECT_EQ(f->aniPlateforme->parent(), f->layZoneJeu);
    EXPECT_FALSE(f->aniPlateforme->running());
    // Time passing after the clearing runs nothing of the old level.
    for (int i = 0; i < 200; ++i) {
        clock.advance(16);
        engine->step();
    }
    EXPECT_EQ(finsPendantLeffacement, 0);
    EXPECT_EQ(elementsDuNiveau(*f), 0u);
}

TEST_F(LevelClear, ReloadingGivesTheSameSceneAndOneWeatherSystem) {
    remplir();
    // The count after the first load, 18 for this layout.
    const size_t avant = elementsDuNiveau(*f);
    ASSERT_NE(f->flocons, nullptr);
    f->flocons->FSpeedX = 99;   // marks the first system
    // Loads again with no explicit clearing. The count must stay 18 rather than reach 36, and the
    // backdrop list must stay at one entry.
    remplir();
    EXPECT_EQ(elementsDuNiveau(*f), avant);
    EXPECT_EQ(f->listeScrollings.size(), 1u);
    ASSERT_NE(f->flocons, nullptr);
    // A fresh system starts with FSpeedX at 0, so losing the 99 mark shows the first system was
    // replaced, not reused.
    EXPECT_EQ(f->flocons->FSpeedX, 0);   // a new system replaced the first
    EXPECT_EQ(f->flocons->floconsCount(), 200);
    // Shown in the game zone, the snow steps and draws itself into the weather layer every frame.
    f->layZoneJeu->visible = true;
    // The position of the first drop before three 16 ms frames. Any change shows the system is
    // stepped.
    const float y0 = f->flocons->gouttes()[0]->Position.y;
    for (int i = 0; i < 3; ++i) {
        clock.advance(16);
        engine->step();
    }
    EXPECT_NE(f->flocons->gouttes()[0]->Position.y, y0);
    const auto& pixels = f->imgMeteo->bitmap->pixels();
    // One pixel with non-zero alpha in the weather bitmap shows the snow was drawn.
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](eng::AlphaColor p) { return eng::alphaOf(p) != 0; }));
}

TEST_F(LevelClear, TheReturnToTheMapEmptiesTheLevel) {
    remplir();
    // Puts the game stage in play before the launch, so the launch leaves a level that is running.
    f->activeStage = TStage::jeu;
    // "map" is the niveauSuivant of the special element. Launching it must empty the level that
    // was loaded before.
    f->lancerNiveau("map", -1, -1, 1);
    EXPECT_EQ(elementsDuNiveau(*f), 0u);
    EXPECT_TRUE(f->listeEnnemis.empty());
    EXPECT_EQ(f->levelInfo.nbEnnemi, 0);
    EXPECT_EQ(f->levelInfo.nbBonusMax, 0);
    EXPECT_FALSE(f->levelInfo.presenceBaril);
}
