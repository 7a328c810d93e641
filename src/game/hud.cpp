// The head-up display: energy gauge, points, lives and diamonds on the left; countdown, plane indicator,
// frame rate and level title along the top right. Pictures come from the resources when present.
#include <algorithm>
#include "app/TfMain.h"
#include "engine/errors.h"

namespace {

constexpr eng::AlphaColor blanc = eng::colors::White;

void ombrer(eng::Node& texte) {
    auto* ombre = texte.add<eng::ShadowEffect>();
    ombre->distance = 3;
    ombre->direction = 45;
    ombre->softness = 0.3f;
    ombre->opacity = 0.7f;
}

eng::Label* ajouterTexte(eng::Node& parent, const char* nom, float taille) {
    auto* texte = parent.add<eng::Label>();
    texte->name = nom;
    texte->hitTest = false;
    texte->fontSize = taille;
    texte->color = blanc;
    ombrer(*texte);
    return texte;
}

eng::Layout* ajouterBloc(eng::Node& parent, const char* nom, float y, float hauteur) {
    auto* bloc = parent.add<eng::Layout>();
    bloc->name = nom;
    bloc->hitTest = false;
    bloc->position = {0, y};
    bloc->width = 179;
    bloc->height = hauteur;
    return bloc;
}

// A dark rounded plate under a group of the head-up display, so the level and the weather never show
// through its numbers.
eng::Rectangle* ajouterPlaque(eng::Node& parent, const char* nom) {
    auto* plaque = parent.add<eng::Rectangle>();
    plaque->name = nom;
    plaque->hitTest = false;
    plaque->fill.color = 0xC0101828;
    plaque->strokeColor = 0x60FFFFFF;
    plaque->strokeThickness = 1;
    plaque->xRadius = plaque->yRadius = 6;
    return plaque;
}

}  // namespace

// A picture of the resources, or an empty one when the art is missing (the game runs without it).
eng::BitmapPtr TfMain::imageOptionnelle(const std::string& nom) {
    try {
        return resources.loadBitmap(nom);
    } catch (const eng::GameError&) {
        return std::make_shared<eng::Bitmap>();
    }
}

void TfMain::ajouterIcone(eng::Node& parent, const std::string& nomImage, float x, float y) {
    auto* icone = parent.add<eng::Image>();
    icone->name = nomImage;
    icone->hitTest = false;
    icone->setBitmap(imageOptionnelle(nomImage));
    icone->position = {x, y};
    icone->width = 24;
    icone->height = 24;
}

// One counter row of the head-up display: its icon, then its number beside it.
eng::Label* TfMain::ajouterCompteur(eng::Node& bloc, const std::string& nomIcone, const std::string& nomLabel) {
    ajouterIcone(bloc, nomIcone, 5, 3);
    eng::Label* compteur = ajouterTexte(bloc, nomLabel.c_str(), 16);
    compteur->position = {35, 0};
    compteur->width = 140;
    compteur->height = 30;
    return compteur;
}

void TfMain::construireHUD() {
    auto* gauche = layHUD->add<eng::Layout>();
    gauche->name = "layHUDGauche";
    gauche->hitTest = false;
    gauche->width = 179;
    gauche->height = layHUD->height;
    // Opaque, unlike the band's first design (0.8): on its plate the rain and the level must not show through.
    gauche->opacity = 1;
    recFondHUD = ajouterPlaque(*gauche, "recFondHUD");
    recFondHUD->position = {2, 2};
    recFondHUD->height = 118;

    layEnergie = ajouterBloc(*gauche, "layEnergie", 0, 35);
    ajouterIcone(*layEnergie, "hud_energie", 5, 5);
    if (recEnergie) {
        recEnergie->setParent(layEnergie);
        recEnergie->position = {POSITION_JAUGE, 5};
        recEnergie->height = 25;
        recMarqueurEnergie->position = {2, 2};
        recMarqueurEnergie->height = 21;
    }
    layPoints = ajouterBloc(*gauche, "layPoints", 35, 25);
    ajouterIcone(*layPoints, "hud_points", 5, 1);
    lblNbPoints = ajouterTexte(*layPoints, "lblNbPoints", 16);
    lblNbPoints->position = {35, 0};
    lblNbPoints->width = 140;
    lblNbPoints->height = 25;
    layVie = ajouterBloc(*gauche, "layVie", 60, 30);
    lblNbVie = ajouterCompteur(*layVie, "hud_coeur", "lblNbVie");
    layDiamants = ajouterBloc(*gauche, "layDiamants", RANG_DIAMANTS, 30);
    lblNbBonus = ajouterCompteur(*layDiamants, "hud_diamant", "lblNbBonus");
    iconeDiamants = layDiamants->firstChildOfType<eng::Image>();   // the counter's icon, first in its block

    recFondHUDDroite = ajouterPlaque(*layHUD, "recFondHUDDroite");
    recFondHUDDroite->height = 35;
    lblChrono->bringToFront();   // made with the band, before its plate
    lblFPS->bringToFront();
    // The plane indicator: a rounded square with a white outline around the plane number.
    auto* cadrePlan = layHUD->add<eng::Rectangle>();
    cadrePlan->name = "layPlan";
    cadrePlan->hitTest = false;
    cadrePlan->width = cadrePlan->height = 32;
    cadrePlan->fill.kind = eng::FillKind::None;
    cadrePlan->strokeColor = blanc;
    cadrePlan->strokeThickness = 3;
    cadrePlan->xRadius = cadrePlan->yRadius = 6;
    layPlan = cadrePlan;
    lblPlan->setParent(layPlan);
    lblPlan->align = eng::Align::Client;
    lblPlan->textAlign = eng::TextAlign::Center;
    lblPlan->fontSize = 16;
    lblPlan->color = blanc;
    if (lblPlan->text.empty()) lblPlan->text = "1";
    ombrer(*lblPlan);

    lblChrono->width = 96;
    lblChrono->height = 35;
    lblChrono->fontSize = 20;
    lblChrono->color = blanc;
    lblChrono->textAlign = eng::TextAlign::Center;
    ombrer(*lblChrono);
    aniChrono = lblChrono->add<eng::FloatAnimation>();
    aniChrono->name = "aniChrono";
    aniChrono->propertyName = "Opacity";
    aniChrono->startValue = 1;
    aniChrono->stopValue = 0.2f;
    aniChrono->duration = 0.2f;
    aniChrono->autoReverse = true;
    aniChrono->loop = true;

    lblFPS->textAlign = eng::TextAlign::Trailing;
    lblFPS->fontSize = 16;
    lblFPS->color = blanc;
    lblFPS->width = 120;
    lblFPS->height = 35;
    ombrer(*lblFPS);
    if (lblNomNiveau) {
        lblNomNiveau->fontSize = 18;
        ombrer(*lblNomNiveau);
    }
    placerHUD();
}

// The right part follows the band's width (window resizes, zoom changes).
// The band spans the game zone, which is laid out in zoomed units: the right-hand row follows the
// zone's own width, not the window's, or it would sit past the right edge of the view.
void TfMain::placerHUD() {
    layHUD->scale = {zoomHUD(), zoomHUD()};
    layHUD->width = layZoneJeu->width / layHUD->scale.x;
    ajusterFondHUD();
    const float largeur = layHUD->width;
    if (largeur == largeurHUDPlacee) return;
    largeurHUDPlacee = largeur;
    lblChrono->position = {largeur - 96, 0};
    layPlan->position = {largeur - 96 - 32 - 5, 1.5f};
    recFondHUDDroite->position = {largeur - 96 - 32 - 10, 0};
    recFondHUDDroite->width = 96 + 32 + 10;
    lblFPS->position = {largeur - 96 - 32 - 10 - lblFPS->width, 0};
    // The level title is not in this row: at the default window the zone is 400 units wide and the row
    // has no room left between the gauge block and the countdown; the level start centres it below.
}

// The band is drawn at its full size from a 1080-pixel-high window up; a smaller window shrinks it (down to
// 60 %), or at 1000 x 576 the left column would cover half the view's height.
float TfMain::zoomHUD() const {
    return std::clamp(engine.root().height / 1080.f, 0.6f, 1.f);
}

// The left plate holds the gauge, which grows with each energy bought.
void TfMain::ajusterFondHUD() {
    if (!recFondHUD) return;
    // A bonus stage counts its gold alone: the points row goes and the plate backs the gold counter's row only,
    // instead of a large empty plate over the flight.
    // The gold counter then sits at the top, level with the countdown, where the eye looks for a score.
    const bool bonus = levelInfo.niveauBonus;
    if (layPoints) layPoints->visible = !bonus;
    if (layDiamants) layDiamants->position.y = bonus ? RANG_OR_BONUS : RANG_DIAMANTS;
    recFondHUD->position.y = bonus && layDiamants ? layDiamants->position.y - 2 : 2;
    recFondHUD->height = bonus ? 34 : 118;
    const float finJauge = recEnergie && !bonus ? POSITION_JAUGE + recEnergie->width + 5 : 0;
    recFondHUD->width = std::max(bonus ? 110.f : 175.f, finJauge);
}
