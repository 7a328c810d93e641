// Sound rules: the file of a sound name, silence without the "sons" folder, a missing file keeping the
// player's previous sound, restart-only-when-stopped, the fixed volumes of effects and music, the pause.
#include "app_fixture.h"
#include "screens/TGameHistory.h"
#include "screens/TGameIntro.h"
#include "screens/TGameMenu.h"
#include "screens/TfMap.h"
#include "wav_file.h"

namespace {

class SoundsTest : public AppFixture {
protected:
    // Writes a silent file named exactly nom + ".mp3" into the fixture's temporary "sons" folder.
    void fournirSon(const std::string& nom) { ecrireSonMuet((tempDir / "sons" / (nom + ".mp3")).string()); }
};

TEST_F(SoundsTest, SoundFileIsTheNameExactlyInTheSonsFolder) {
    // With dossierSons empty, cheminSon falls back to dataDir + "/sons" and appends ".mp3" to the
    // name unchanged.
    TfMain::dossierSons.clear();
    EXPECT_EQ(TfMain::cheminSon("impactPunch_medium_000"), eng::dataDir() + "/sons/impactPunch_medium_000.mp3");
    fournirSon("coin2");
    TfMain::dossierSons = (tempDir / "sons").string();
    eng::MediaPlayer player;
    // The file is coin2.mp3, so asking for "COIN2" must find nothing: names are matched with their
    // letter case.
    TfMain::chargerSon(player, "COIN2");   // letter case counts
    EXPECT_FALSE(player.hasMedia());
    TfMain::chargerSon(player, "coin2");
    EXPECT_TRUE(player.hasMedia());
}

TEST_F(SoundsTest, WithoutTheSonsFolderTheGameStageIsSilent) {
    // dossierSons points to a folder that does not exist before demarrer, so every player loads
    // nothing.
    TfMain::dossierSons = (tempDir / "nowhere").string();
    demarrer();
    fenetre->initialiserFrame();
    for (eng::MediaPlayer* player :
         {&fenetre->MediaSaut, &fenetre->MediaBonusDiamant, &fenetre->mpVie, &fenetre->MediaTouche,
          &fenetre->mpGetConsole, &fenetre->MediaMusiqueBoss, &fenetre->mpMusiqueGameover}) {
        EXPECT_FALSE(player->hasMedia());
        // Playing a player without media leaves it in state None rather than failing.
        TfMain::jouerSon(*player, TfMain::VOLUME_EFFET);
        EXPECT_EQ(player->state(), eng::MediaState::None);
    }
    EXPECT_FALSE(fenetre->frmGameIntro->MediaPlayerMusique.hasMedia());
}

TEST_F(SoundsTest, AMissingFileLeavesThePlayersPreviousSound) {
    fournirSon("BossTheme");
    eng::MediaPlayer player;
    TfMain::chargerSon(player, "BossTheme");
    const std::string avant = player.fileName();
    // A failed load leaves the player's earlier file in place instead of emptying it.
    TfMain::chargerSon(player, "absent");
    EXPECT_TRUE(player.hasMedia());
    EXPECT_EQ(player.fileName(), avant);
}

TEST_F(SoundsTest, RestartIfStoppedActsOnlyOnAStoppedPlayer) {
    eng::MediaPlayer sansMedia;
    sansMedia.setVolume(0.3f);
    // Without media nothing happens: the state stays None and the volume keeps its 0.3.
    TfMain::relancerSiArrete(sansMedia, 0.7);
    EXPECT_EQ(sansMedia.state(), eng::MediaState::None);
    EXPECT_FLOAT_EQ(sansMedia.volume(), 0.3f);

    fournirSon("music");
    eng::MediaPlayer musique;
    TfMain::chargerSon(musique, "music");
    // A freshly loaded player starts Stopped, which is the only state relancerSiArrete acts on.
    ASSERT_EQ(musique.state(), eng::MediaState::Stopped);
    TfMain::relancerSiArrete(musique, 0.7);
    EXPECT_EQ(musique.state(), eng::MediaState::Playing);
    EXPECT_FLOAT_EQ(musique.volume(), 0.7f);
    // Already playing: neither restarted nor given the new 0.2 volume.
    TfMain::relancerSiArrete(musique, 0.2);   // already playing: left alone
    EXPECT_FLOAT_EQ(musique.volume(), 0.7f);
}

TEST_F(SoundsTest, PlaySoundRestartsFromTheStartAtTheGivenVolume) {
    fournirSon("coin2");
    eng::MediaPlayer effet;
    TfMain::chargerSon(effet, "coin2");
    TfMain::jouerSon(effet, 0.9);
    EXPECT_EQ(effet.state(), eng::MediaState::Playing);
    // Unlike relancerSiArrete, jouerSon acts while the player is playing and takes the new volume.
    TfMain::jouerSon(effet, 0.5);   // a repeat restarts the same player
    EXPECT_EQ(effet.state(), eng::MediaState::Playing);
    EXPECT_FLOAT_EQ(effet.volume(), 0.5f);
}

TEST_F(SoundsTest, GameStageLoadsEveryEffectAndTheBossAndGameOverMusic) {
    // Pointers to TfMain members pair each player with its file; coin2 serves two players.
    const std::pair<eng::MediaPlayer TfMain::*, const char*> table[] = {
        {&TfMain::MediaSaut, "phaseJump1"},
        {&TfMain::MediaBonusDiamant, "coin2"},
        {&TfMain::MediaBonusNourriture, "upgrade1"},
        {&TfMain::mpVie, "upgrade2"},
        {&TfMain::MediaTomber, "fall2"},
        {&TfMain::mpJoueurMeurt, "fall5"},
        {&TfMain::MediaTouche, "impactPunch_medium_000"},
        {&TfMain::mediaCoup, "woosh2"},
        {&TfMain::MediaEnnemiTouche, "impactPlate_light_004"},
        {&TfMain::mpEnnemiMeurt, "hit5"},
        {&TfMain::mpGetConsole, "upgrade5"},
        {&TfMain::mpUpgradePlayer, "coin2"},
        {&TfMain::MediaMusiqueBoss, "BossTheme"},
        {&TfMain::mpMusiqueGameover, "GameOver"},
    };
    // Every file is written before demarrer, so each load can succeed; the player half of the
    // binding is unused here.
    for (const auto& [player, nom] : table) fournirSon(nom);
    demarrer();
    fenetre->initialiserFrame();
    for (const auto& [player, nom] : table)
        EXPECT_EQ((fenetre.get()->*player).fileName(), TfMain::cheminSon(nom)) << nom;
}

TEST_F(SoundsTest, ScreensUseTheMusicAndEffectVolumes) {
    for (const char* nom : {"Intro_Theme", "Drumming-Sticks", "click1", "powerUp7", "WackyWaiting", "MusicMap"})
        fournirSon(nom);
    demarrer();
    // Music plays at 0.7 and effects such as the history click at 0.9.
    EXPECT_FLOAT_EQ(fenetre->frmGameIntro->MediaPlayerMusique.volume(), 0.7f);
    EXPECT_EQ(fenetre->frmGameIntro->MediaPlayerMusique.state(), eng::MediaState::Playing);
    fenetre->afficherStage(TStage::menu);
    EXPECT_EQ(fenetre->frmGameMenu->mpMusique.fileName(), TfMain::cheminSon("Drumming-Sticks"));
    EXPECT_EQ(fenetre->frmGameMenu->mpSonCheat.fileName(), TfMain::cheminSon("powerUp7"));
    EXPECT_FLOAT_EQ(fenetre->frmGameMenu->mpMusique.volume(), 0.7f);

    fenetre->afficherStage(TStage::history);
    fenetre->progress.sons = true;
    fenetre->frmGameHistorybtnPlayClick();
    EXPECT_EQ(fenetre->frmGameHistory->mpClic.state(), eng::MediaState::Playing);
    EXPECT_FLOAT_EQ(fenetre->frmGameHistory->mpClic.volume(), 0.9f);
    // The map's music keeps the player's own volume and plays because music is on.
    EXPECT_EQ(fenetre->frmMap->mpMusique.fileName(), TfMain::cheminSon("MusicMap"));
    // The map's music is not set to the music volume: it keeps the player's own 1.0.
    EXPECT_FLOAT_EQ(fenetre->frmMap->mpMusique.volume(), 1.0f);
    EXPECT_EQ(fenetre->frmMap->mpMusique.state(), eng::MediaState::Playing);
}

// The level music, the boss's included, is paused by the pause and goes on from there when it ends; music
// switched off in the pause strip stays off, rewound.
TEST_F(SoundsTest, ThePauseHoldsTheMusicWhereItIs) {
    fournirSon("level");
    demarrer();
    struct Cas { bool boss, couperMusique; eng::MediaState apres; };
    const Cas cas[] = {{false, false, eng::MediaState::Playing}, {true, false, eng::MediaState::Playing},
                       {false, true, eng::MediaState::Stopped}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.boss) + std::to_string(c.couperMusique));
        fenetre->progress.musiques = true;
        // musiqueChangee selects the boss music as the one paused; the same "level" file is loaded
        // into whichever player the case uses.
        fenetre->musiqueChangee = c.boss;
        eng::MediaPlayer& musique = c.boss ? fenetre->MediaMusiqueBoss : fenetre->MediaMusique;
        TfMain::chargerSon(musique, "level");
        musique.play();
        // The first call starts the pause and the second ends it; both pass true.
        fenetre->basculerPause(true);
        EXPECT_EQ(musique.state(), eng::MediaState::Paused);
        // Switching music off during the pause leaves it Stopped when the pause ends, instead of
        // resuming.
        if (c.couperMusique) fenetre->imgMusicsClick();
        fenetre->basculerPause(true);
        EXPECT_EQ(musique.state(), c.apres);
    }
}

TEST_F(SoundsTest, StoryClickIsSilentWithSoundsOff) {
    fournirSon("click1");
    demarrer();
    fenetre->afficherStage(TStage::history);
    // With sounds off the click is not played: the loaded player stays Stopped.
    fenetre->progress.sons = false;
    fenetre->frmGameHistorybtnPlayClick();
    EXPECT_EQ(fenetre->frmGameHistory->mpClic.state(), eng::MediaState::Stopped);
}

}  // namespace
