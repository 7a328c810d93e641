// The stage machine: each stage's entry shows its own screen and hides those that can precede it,
// the stage is stored before the entry runs, and the intro hands over to the menu by itself.
#include <map>
#include "app_fixture.h"
#include "screens/TGameHistory.h"
#include "screens/TGameHowToPlay.h"
#include "screens/TGameIntro.h"
#include "screens/TGameMenu.h"
#include "screens/TfMap.h"

namespace {

// Fixture for the stage tests. ecrans() builds a fresh name-to-screen map on every call from the
// window's current pointers. toutMontrer() makes every screen visible, so a screen found hidden
// after an entry can only have been hidden by that entry.
class StagesTest : public AppFixture {
protected:
    // The screens by name, as the table below refers to them.
    std::map<std::string, eng::Node*> ecrans() const {
        // The map is rebuilt on each call, so it always reflects the pointers fenetre holds at
        // that moment. at() throws std::out_of_range on an unknown name, so a misspelt table entry
        // makes the test fail rather than pass.
        return {{"intro", fenetre->frmGameIntro},     {"menu", fenetre->frmGameMenu},
                {"map", fenetre->frmMap},             {"history", fenetre->frmGameHistory},
                {"howToPlay", fenetre->frmGameHowToPlay}, {"zone", fenetre->layZoneJeu},
                {"gameOver", fenetre->layGameOver}};
    }
    void toutMontrer() {
        for (auto& [nom, ecran] : ecrans()) ecran->visible = true;
    }
};

// One table row: the stage to enter, the name of the screen that must be visible afterwards, and
// the names that must be hidden; every name is a key of ecrans().
struct Entree {
    TStage stage;
    const char* montre;
    std::vector<const char*> caches;
};

TEST_F(StagesTest, EachEntryShowsItsScreenAndHidesThoseBeforeIt) {
    // Each row first resets visibility, but the active stage carries over from the previous row:
    // map is entered from menu, history from map, and howToPlay from history.
    const Entree entrees[] = {
        {TStage::menu, "menu", {"map", "intro", "gameOver"}},
        {TStage::map, "map", {"history", "zone", "menu"}},
        {TStage::history, "history", {"zone", "howToPlay"}},
        {TStage::howToPlay, "howToPlay", {"zone", "menu"}},
    };
    demarrer();
    for (const Entree& entree : entrees) {
        // Labels every failure inside the loop with the row's shown screen, so a failing row can
        // be told apart from the others.
        SCOPED_TRACE(entree.montre);
        toutMontrer();
        fenetre->afficherStage(entree.stage);
        EXPECT_EQ(fenetre->activeStage, entree.stage);
        eng::Node* ecran = ecrans().at(entree.montre);
        EXPECT_TRUE(ecran->visible);
        // The streamed name tells which screen the entry left visible.
        for (const char* cache : entree.caches) EXPECT_FALSE(ecrans().at(cache)->visible) << cache;
    }
}

TEST_F(StagesTest, EnteredScreenIsBroughtInFrontOfTheOtherScreens) {
    demarrer();
    for (TStage stage : {TStage::menu, TStage::map, TStage::history, TStage::howToPlay}) {
        fenetre->afficherStage(stage);
        // The map is rebuilt after each entry, and it covers only the four stage screens, so
        // intro, zone and gameOver are never compared.
        const std::map<TStage, eng::Node*> ecranDe = {{TStage::menu, fenetre->frmGameMenu},
                                                      {TStage::map, fenetre->frmMap},
                                                      {TStage::history, fenetre->frmGameHistory},
                                                      {TStage::howToPlay, fenetre->frmGameHowToPlay}};
        for (const auto& [autre, ecran] : ecranDe)
            if (autre != stage) {
                // The comparison is strict, and a higher indexInParent is taken as nearer the
                // front. For example, after entering map, frmMap's index must exceed each of the
                // menu, history and howToPlay indexes.
                EXPECT_GT(ecranDe.at(stage)->indexInParent(), ecran->indexInParent());
            }
    }
}

TEST_F(StagesTest, TheIntroEndsOnTheMenuWhenItsTitleHasFadedIn) {
    demarrer();
    EXPECT_EQ(fenetre->activeStage, TStage::intro);
    EXPECT_TRUE(fenetre->frmGameIntro->visible);
    EXPECT_TRUE(fenetre->frmGameIntro->aniScroll->running());   // the logo's reveal, then the title's fade
    // The two advances bracket the hand-over. At 11400 the intro still runs its title animation;
    // at 11400 + 200 = 11600 the menu is up. So the intro must end after the first total and no
    // later than the second.
    avancer(11400);
    EXPECT_EQ(fenetre->activeStage, TStage::intro);
    EXPECT_TRUE(fenetre->frmGameIntro->aniLibelle->running());
    avancer(200);
    EXPECT_EQ(fenetre->activeStage, TStage::menu);
    EXPECT_TRUE(fenetre->frmGameMenu->visible);
    EXPECT_FALSE(fenetre->frmGameIntro->visible);
}

TEST_F(StagesTest, TheStageIsStoredBeforeItsEntryRuns) {
    demarrer();
    fenetre->afficherStage(TStage::menu);
    // Leaving the menu stops its title animation; its end sees the stage already changed.
    TStage vuALaFin = TStage::menu;
    fenetre->frmGameMenu->aniRippleTitre->start();
    // The handler is set after start() and captures by reference. No time passes before the
    // checks, so the handler must fire inside afficherStage(howToPlay) itself.
    fenetre->frmGameMenu->aniRippleTitre->onFinish = [&](eng::Animation&) { vuALaFin = fenetre->activeStage; };
    fenetre->afficherStage(TStage::howToPlay);
    EXPECT_EQ(vuALaFin, TStage::howToPlay);
    EXPECT_FALSE(fenetre->frmGameMenu->aniRippleTitre->running());
}

TEST_F(StagesTest, MenuEntryTakesTheInputChoiceAndGamepadButtonsFromTheOptions) {
    demarrer();
    TGameMenu& menu = *fenetre->frmGameMenu;
    // The options as the panel's OK left them in config.dat: the menu entry reads them back.
    menu.options.useJoypad = true;
    menu.options.btnJump = "0";
    menu.options.btnAction = "2";
    menu.options.btnPause = "7";
    fenetre->saveConfig();
    // The single value 0.7 is expected back twice: as the menu's nbOpacity and as its music
    // volume.
    fenetre->progress.opacity = 0.7f;
    fenetre->mpMusiqueGameover.play();
    fenetre->afficherStage(TStage::menu);
    // The option names differ from the binding names they land in: btnJump goes to bSaut,
    // btnAction to bAction, btnPause to bPause.
    EXPECT_TRUE(fenetre->input.bindings.useJoypad);
    EXPECT_EQ(fenetre->input.bindings.bSaut, "0");
    EXPECT_EQ(fenetre->input.bindings.bAction, "2");
    EXPECT_EQ(fenetre->input.bindings.bPause, "7");
    EXPECT_FLOAT_EQ(menu.nbOpacity, 0.7f);
    EXPECT_TRUE(menu.aniMenu1->enabled);
    EXPECT_TRUE(menu.FloatAnimation[8]->running());
    EXPECT_FLOAT_EQ(menu.mpMusique.volume(), 0.7f);
}

TEST_F(StagesTest, MapEntryCopiesTheMusicAndSoundSwitchesAndStopsTheMenu) {
    demarrer();
    fenetre->afficherStage(TStage::menu);
    // Both switches are changed between the two entries, so the map entry must read the settings
    // at entry time to copy them into progress.
    fenetre->settings.musics = false;
    fenetre->settings.sounds = false;
    fenetre->afficherStage(TStage::map);
    EXPECT_FALSE(fenetre->progress.musiques);
    EXPECT_FALSE(fenetre->progress.sons);
    // Both checks show that leaving the menu stopped its animations, while the map's own two
    // animations were started.
    EXPECT_FALSE(fenetre->frmGameMenu->aniMenu1->enabled);
    EXPECT_FALSE(fenetre->frmGameMenu->FloatAnimation[0]->running());
    EXPECT_TRUE(fenetre->frmMap->aniZoom->running());
    EXPECT_TRUE(fenetre->frmMap->aniBtnMenu->running());
}

TEST_F(StagesTest, StoryAndTutorialTakeTheOptionsSwitchesOnEntry) {
    demarrer();
    fenetre->settings.musics = false;
    // The two entries use opposite patterns (false/true, then true/false), so a copy that swapped
    // musics and sounds would fail one of them.
    fenetre->settings.sounds = true;
    fenetre->afficherStage(TStage::howToPlay);
    EXPECT_FALSE(fenetre->frmGameHowToPlay->musiques);
    EXPECT_TRUE(fenetre->frmGameHowToPlay->sons);
    fenetre->settings.musics = true;
    fenetre->settings.sounds = false;
    // The timer is enabled by hand, so its disabled state after the click shows that the click
    // turned it off.
    fenetre->frmGameHowToPlay->tChangementAction.setEnabled(true);
    fenetre->frmGameHowToPlaybtnPlayClick();
    EXPECT_EQ(fenetre->activeStage, TStage::history);
    EXPECT_FALSE(fenetre->frmGameHowToPlay->tChangementAction.enabled());
    EXPECT_TRUE(fenetre->frmGameHistory->musiques);
    EXPECT_FALSE(fenetre->frmGameHistory->sons);
    fenetre->frmGameHistorybtnPlayClick();
    EXPECT_EQ(fenetre->activeStage, TStage::map);
    EXPECT_FALSE(fenetre->frmGameHistory->aniConsoles->running());
}

TEST_F(StagesTest, ContentLargerThanASmallWindowIsFittedIntoIt) {
    demarrer();
    engine->root().width = 640;
    engine->root().height = 480;
    fenetre->afficherStage(TStage::history);
    // With a 640x480 root, history's Layout7 is switched to Contents alignment.
    EXPECT_EQ(fenetre->frmGameHistory->Layout7->align, eng::Align::Contents);
    engine->root().width = 1920;
    engine->root().height = 1080;
    // Layout5 is set to Center before a large-window entry. Had the entry forced Contents whatever
    // the window size, the check below would fail.
    fenetre->frmGameHowToPlay->Layout5->align = eng::Align::Center;
    fenetre->afficherStage(TStage::howToPlay);
    EXPECT_EQ(fenetre->frmGameHowToPlay->Layout5->align, eng::Align::Center);
}

TEST_F(StagesTest, GameStageEntryPreparesTheZoneFromTheOptions) {
    demarrer();
    fenetre->afficherStage(TStage::menu);
    fenetre->settings.showFPS = false;
    fenetre->settings.nbVie = 4;
    fenetre->settings.useJoypad = true;
    fenetre->progress.nomNiveau = "map";   // the run ends at once: what the entry did stays visible
    fenetre->afficherStage(TStage::jeu);
    EXPECT_FALSE(fenetre->lblFPS->visible);
    // nbVie from the settings is carried into progress unchanged: 4 in, 4 out.
    EXPECT_EQ(fenetre->progress.nbVieMaxOption, 4);
    EXPECT_TRUE(fenetre->input.bindings.useJoypad);
    // These speeds are fixed values checked after the entry; none of the settings changed above
    // feeds into them.
    EXPECT_FLOAT_EQ(fenetre->vitesseXMax, 3.5f);
    EXPECT_FLOAT_EQ(fenetre->vitesseXMaxCourt, 6.0f);
    EXPECT_FLOAT_EQ(fenetre->vitesseXMaxEnMontee, 2.0f);
    EXPECT_FLOAT_EQ(fenetre->vitesseXMaxEnMonteeCourt, 3.0f);
    EXPECT_FLOAT_EQ(fenetre->vitesseYMax, 12.0f);
    EXPECT_FLOAT_EQ(fenetre->layZoneJeu->scale.x, fenetre->SCALE);
    EXPECT_FLOAT_EQ(fenetre->layZoneJeu->scale.y, fenetre->SCALE);
    // The stage ends on map, not jeu, which confirms that the run ended during the entry.
    EXPECT_EQ(fenetre->activeStage, TStage::map);
}

}  // namespace
