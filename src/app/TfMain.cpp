// The main window's composition: the screens, the game zone with its layers, the window's own layers.
// Every node is owned by the engine's scene tree; the window keeps raw pointers and removes its nodes when it goes.
#include "app/TfMain.h"
#include "screens/TGameHistory.h"
#include "screens/TGameHowToPlay.h"
#include "screens/TGameIntro.h"
#include "screens/TGameMenu.h"
#include "screens/TfMap.h"
#include "screens/TfStore.h"

namespace {

// Sets the node's name and hands the same pointer back, so a node can be created and named in one
// expression.
template <class T>
T* named(T* node, const char* name) {
    node->name = name;
    return node;
}

// Adds a label as a child of `parent` with the given font size and colour; position and text are
// left to the caller.
eng::Label* addLabel(eng::Node& parent, const char* name, float size, eng::AlphaColor color) {
    auto* label = named(parent.add<eng::Label>(), name);
    label->fontSize = size;
    label->color = color;
    return label;
}

}  // namespace

// The search folders are added first, so that every later builder finds its pictures. Children of
// the root are added bottom to top: the screens, then the game zone, then the shop over it, then
// the window's own layers.
TfMain::TfMain(eng::Engine& engine, const std::vector<std::string>& resourceDirs) : engine(engine) {
    for (const std::string& dir : resourceDirs) resources.addSearchDir(dir);
    eng::Layout& root = engine.root();
    frmGameIntro = root.add<TGameIntro>();
    frmGameMenu = root.add<TGameMenu>(settings);
    frmMap = root.add<TfMap>();
    frmGameHistory = root.add<TGameHistory>();
    frmGameHowToPlay = root.add<TGameHowToPlay>(engine);
    // The game zone and its plane layers must exist before creerSceneNiveau fills them, and
    // creerInterfaceJeu and creerInteractions build on the level scene in that order.
    construireZoneJeu(root);
    creerSceneNiveau();
    frmStore = root.add<TfStore>();   // the shop opens over the paused game zone
    // Must come after frmStore is set: it lists every top-level pointer, the shop's included, in
    // noeudsFenetre_ for the destructor.
    construireCouches(root);
    creerInterfaceJeu();   // gameplay: head-up display, pause, game over, timers and keys
    creerInteractions();   // world: specials, enemies, sword, bonus stages, shop

    brancherMenu();
    brancherCarte();
    brancherManettes();
    enregistrerEtatManette();
    enregistrerEtatMenu();
    // Each callback captures this, so the destructor has to detach the window before it is gone.
    frmGameIntro->aniLibelle->onFinish = [this](eng::Animation&) { frmGameIntroaniLibelleFinish(); };
    frmGameHowToPlay->chargerImage = [this](const std::string& nom) { return imageOptionnelle(nom); };
    frmGameHowToPlay->onPlay = [this] { frmGameHowToPlaybtnPlayClick(); };
    frmGameHistory->chargerImage = [this](const std::string& nom) { return imageOptionnelle(nom); };
    frmGameHistory->onPlay = [this] { frmGameHistorybtnPlayClick(); };
    tFPS.onTimer = [this] { tFPSTimer(); };
    engine.onPaint = [this] { FormPaint(); };
    // `this->engine` names the member: plain `engine` here would be the constructor's parameter,
    // which the lambda does not capture. The root takes the new size before FormResize runs, so
    // FormResize reads it.
    engine.onResize = [this](int width, int height) {
        this->engine.root().width = static_cast<float>(width);
        this->engine.root().height = static_cast<float>(height);
        FormResize();
    };
}

// Clears the engine's paint and resize hooks first, so the engine cannot call into a dead window,
// then takes out only the top-level nodes listed in noeudsFenetre_.
TfMain::~TfMain() {
    // Callbacks in the tree point at this window: take its nodes out before it is gone.
    engine.onPaint = nullptr;
    engine.onResize = nullptr;
    for (eng::Node* node : noeudsFenetre_) engine.root().removeChild(node);
}

void TfMain::construireZoneJeu(eng::Layout& root) {
    // Sized to the root as it is at construction and hidden until play starts; rendered offscreen
    // at level units and zoomed by SCALE.
    layZoneJeu = named(root.add<eng::Layout>(), "layZoneJeu");
    layZoneJeu->width = root.width;
    layZoneJeu->height = root.height;
    layZoneJeu->visible = false;
    layZoneJeu->renderOffscreen = true;
    // Added back plane first, then front plane, then the front decor, in the order the planes
    // stack.
    layNiveau2 = named(layZoneJeu->add<eng::Layout>(), "layNiveau2");
    layNiveau = named(layZoneJeu->add<eng::Layout>(), "layNiveau");
    layDecorDevant = named(layZoneJeu->add<eng::Layout>(), "layDecorDevant");

    layHUD = named(layZoneJeu->add<eng::Layout>(), "layHUD");
    layHUD->width = root.width;
    layHUD->height = 120;
    lblChrono = addLabel(*layHUD, "lblChrono", 20, eng::colors::White);
    lblPlan = addLabel(*layHUD, "lblPlan", 14, eng::colors::White);
    lblFPS = addLabel(*layHUD, "lblFPS", 12, eng::colors::White);
    lblFPS->text = "FPS: 0";

    recInfoSpecial = named(layZoneJeu->add<eng::Rectangle>(), "recInfoSpecial");
    recInfoSpecial->visible = false;
    layMeteo = named(layZoneJeu->add<eng::Layout>(), "layMeteo");
    // Off, so the weather layer takes no clicks.
    layMeteo->hitTest = false;
    joueurBonus = named(layZoneJeu->add<eng::Image>(), "joueurBonus");
    joueurBonus->visible = false;

    PixelateEffect = named(layZoneJeu->add<eng::PixelateEffect>(), "PixelateEffect");
    PixelateEffect->enabled = false;
    // Both animations drive the pixelate effect's BlockCount; aniPixel's values are set elsewhere,
    // while aniPixel2 runs 10 to 600 over 1 s after a 0.5 s delay.
    aniPixel = named(PixelateEffect->add<eng::FloatAnimation>(), "aniPixel");
    aniPixel->propertyName = "BlockCount";
    aniPixel->onFinish = [this](eng::Animation&) { aniPixelFinish(); };
    aniPixel2 = named(PixelateEffect->add<eng::FloatAnimation>(), "aniPixel2");
    aniPixel2->propertyName = "BlockCount";
    aniPixel2->startValue = 10;
    aniPixel2->stopValue = 600;
    aniPixel2->duration = 1.0f;
    aniPixel2->delay = 0.5f;
    aniPixel2->interpolation = eng::Interpolation::Sinusoidal;
    aniPixel2->onFinish = [this](eng::Animation&) { aniPixel2Finish(); };
}

void TfMain::construireCouches(eng::Layout& root) {
    layGameOver = named(root.add<eng::Layout>(), "layGameOver");
    layGameOver->align = eng::Align::Client;
    layGameOver->visible = false;
    imgPause = named(root.add<eng::Image>(), "imgPause");
    imgPause->width = 64;
    imgPause->height = 64;
    imgPause->align = eng::Align::Center;
    imgPause->visible = false;
    recMenuPause = named(imgPause->add<eng::Rectangle>(), "recMenuPause");
    // Centres the 270-wide strip under the 64-wide pause image: -103 + 270 / 2 = 32, the image's
    // own centre; y 68 puts it 4 pixels below the image.
    recMenuPause->position = {-103, 68};
    recMenuPause->width = 270;
    recMenuPause->height = 64;
    recMenuPause->fill.color = 0xFF2CA5BE;
    recMenuPause->strokeColor = 0xFF03739E;
    recMenuPause->strokeThickness = 5;
    recMenuPause->xRadius = recMenuPause->yRadius = 5;
    layBonus = named(root.add<eng::Layout>(), "layBonus");
    layBonus->align = eng::Align::Client;
    layBonus->visible = false;

    recWaiting = named(root.add<eng::Rectangle>(), "recWaiting");
    recWaiting->width = 300;
    recWaiting->height = 96;
    recWaiting->align = eng::Align::Center;
    recWaiting->opacity = 0.8f;
    recWaiting->fill.color = eng::colors::Black;
    recWaiting->visible = false;
    auto* loading = addLabel(*recWaiting, "lblWaiting", 36, eng::colors::White);
    loading->text = "Loading...";
    loading->align = eng::Align::Client;
    loading->textAlign = eng::TextAlign::Center;

    iExplosion = named(root.add<eng::Image>(), "iExplosion");
    iExplosion->visible = false;
    iParticuleBonus = named(root.add<eng::Image>(), "iParticuleBonus");
    iParticuleBonus->visible = false;

    // The lost-controller notice, over everything, fading out by itself.
    lblMessageManette = addLabel(root, "lblMessageManette", 22, eng::colors::White);
    lblMessageManette->height = 48;
    lblMessageManette->textAlign = eng::TextAlign::Center;
    lblMessageManette->hitTest = false;
    lblMessageManette->visible = false;
    // Opacity falls from 1 to 0 over 1 s after a 3 s delay; at the end the label is hidden again.
    aniMessageManette = lblMessageManette->add<eng::FloatAnimation>();
    aniMessageManette->propertyName = "Opacity";
    aniMessageManette->startValue = 1;
    aniMessageManette->stopValue = 0;
    aniMessageManette->delay = 3.0f;
    aniMessageManette->duration = 1.0f;
    aniMessageManette->onFinish = [this](eng::Animation&) { lblMessageManette->visible = false; };
    // The top-level nodes added by the constructor and this builder; the destructor removes
    // exactly these from the root.
    noeudsFenetre_ = {frmGameIntro, frmGameMenu, frmMap, frmGameHistory, frmGameHowToPlay, layZoneJeu, frmStore,
                      layGameOver, imgPause, layBonus, recWaiting, iExplosion, iParticuleBonus, lblMessageManette};
}
