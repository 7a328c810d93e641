// The level's part of the game zone: element containers of both planes, the hero image, the night overlay,
// the energy bar, the level title and the falling-platform drop. Created once with the main window.
#include "app/TfMain.h"

namespace {

// Each container is a named layout on its plane with hit testing off; the order of creation below
// is only the first stacking, as empilerConteneurs restacks them for each level.
eng::Layout* addContainer(eng::Node& plane, const char* name) {
    auto* container = plane.add<eng::Layout>();
    container->name = name;
    container->hitTest = false;
    return container;
}

// A solid black side of the night overlay, drawn without an outline.
eng::Rectangle* addDarkRectangle(eng::Node& parent, const char* name) {
    auto* side = parent.add<eng::Rectangle>();
    side->name = name;
    side->hitTest = false;
    side->fill.kind = eng::FillKind::Solid;
    side->fill.color = eng::colors::Black;
    side->strokeVisible = false;
    return side;
}

// A dark frame around a clear centre: transparent in the middle, black towards the edges.
eng::BitmapPtr nightPicture() {
    // 400 x 300, the same size recNuit is given below.
    constexpr int width = 400, height = 300;
    auto picture = std::make_shared<eng::Bitmap>(width, height, eng::colors::Black);
    auto& pixels = picture->mutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // dx and dy run from -1 at the left or top edge to 1 at the right or bottom; their sum
            // of squares is an elliptic distance clamped to 1. Centre (200, 150) gives 0, fully
            // clear; (100, 150) gives 0.25 and alpha 63; (0, 150) or any corner gives 1 and alpha
            // 255.
            const float dx = (x - width * 0.5f) / (width * 0.5f), dy = (y - height * 0.5f) / (height * 0.5f);
            const float distance = std::min(1.0f, dx * dx + dy * dy);
            const auto alpha = static_cast<eng::AlphaColor>(255 * distance);
            // The alpha goes in the top byte with zero colour bits, so every pixel is black at its
            // own opacity; the index is row-major and computed in size_t.
            pixels[static_cast<size_t>(y) * width + x] = alpha << 24;
        }
    }
    return picture;
}

}  // namespace

// Called once with the main window; the hero and its dust start on plane 1, and placerPlan later
// moves them to the chosen plane.
void TfMain::creerSceneNiveau() {
    recDecor = addContainer(*layNiveau, "recDecor");
    recPlateforme = addContainer(*layNiveau, "recPlateforme");
    recEnnemi = addContainer(*layNiveau, "recEnnemi");
    recBonus = addContainer(*layNiveau, "recBonus");
    recDecorBloquant = addContainer(*layNiveau, "recDecorBloquant");
    recDecorAnime = addContainer(*layNiveau, "recDecorAnime");
    recSpeciaux = addContainer(*layNiveau, "recSpeciaux");
    recPlateformeTournante = addContainer(*layNiveau, "recPlateformeTournante");
    recBonus2 = addContainer(*layNiveau2, "recBonus2");
    recDecor2 = addContainer(*layNiveau2, "recDecor2");
    recDecorAnime2 = addContainer(*layNiveau2, "recDecorAnime2");
    recDecorBloquant2 = addContainer(*layNiveau2, "recDecorBloquant2");
    recEnnemi2 = addContainer(*layNiveau2, "recEnnemi2");
    recPlateforme2 = addContainer(*layNiveau2, "recPlateforme2");
    recSpeciaux2 = addContainer(*layNiveau2, "recSpeciaux2");
    recDecorDevant2 = addContainer(*layNiveau2, "recDecorDevant2");
    layNiveau->hitTest = false;
    layNiveau2->hitTest = false;
    layDecorDevant->hitTest = false;

    // The dust shares the hero's 100 x 48 frame size and starts hidden.
    joueurPoussiere = layNiveau->add<eng::Image>();
    joueurPoussiere->name = "joueurPoussiere";
    joueurPoussiere->hitTest = false;
    joueurPoussiere->visible = false;
    joueurPoussiere->width = 100;
    joueurPoussiere->height = 48;
    joueur = layNiveau->add<eng::Image>();
    joueur->name = "joueur";
    joueur->hitTest = false;
    joueur->width = 100;    // every hero frame is 100 x 48: the sword swing fits beside the body
    joueur->height = 48;
    // The hero's frame animation is a child of joueur; reinitialiserEtatJoueur sets its sheet and
    // frame count at each start.
    aniPlayer = joueur->add<eng::BitmapListAnimation>();
    aniPlayer->name = "aniPlayer";
    aniPlayer->loop = true;

    // The night overlay lives on plane 1 and starts hidden; placerNuit shows and sizes it only for
    // night levels.
    recNuit = layNiveau->add<eng::Rectangle>();
    recNuit->name = "recNuit";
    recNuit->hitTest = false;
    recNuit->visible = false;
    recNuit->width = 400;
    recNuit->height = 300;
    recNuit->opacity = 0.95f;
    recNuit->fill.kind = eng::FillKind::Bitmap;
    recNuit->fill.bitmapWrap = eng::WrapMode::Stretch;
    recNuit->fill.bitmap = nightPicture();
    recNuit->strokeVisible = false;
    // The four sides are children of the overlay, so placerNuit positions them relative to it.
    recNuitHaut = addDarkRectangle(*recNuit, "recNuitHaut");
    recNuitBas = addDarkRectangle(*recNuit, "recNuitBas");
    recNuitGauche = addDarkRectangle(*recNuit, "recNuitGauche");
    recNuitDroite = addDarkRectangle(*recNuit, "recNuitDroite");

    // The energy frame is the marker's width plus 4, since the marker sits at (2, 2) with 2 units
    // on each side: maxEnergie 100 gives a 104-wide frame around a 100-wide marker, 10 high inside
    // 14.
    recEnergie = layHUD->add<eng::Rectangle>();
    recEnergie->name = "recEnergie";
    recEnergie->hitTest = false;
    recEnergie->fill.kind = eng::FillKind::None;
    recEnergie->strokeThickness = 2;
    recEnergie->strokeColor = eng::colors::White;
    recEnergie->xRadius = recEnergie->yRadius = 3;
    recEnergie->position = {20, 44};
    recEnergie->width = progress.maxEnergie + 4;
    recEnergie->height = 14;
    recMarqueurEnergie = recEnergie->add<eng::Rectangle>();
    recMarqueurEnergie->name = "recMarqueurEnergie";
    recMarqueurEnergie->hitTest = false;
    recMarqueurEnergie->fill.color = 0xFF3FA4F0;   // a bright blue that reads on the dark plate
    recMarqueurEnergie->strokeVisible = false;
    recMarqueurEnergie->position = {2, 2};
    recMarqueurEnergie->width = progress.maxEnergie;
    recMarqueurEnergie->height = 10;

    layNomNiveau = layZoneJeu->add<eng::Layout>();
    layNomNiveau->name = "layNomNiveau";
    layNomNiveau->hitTest = false;
    // The title starts transparent; initialiserNiveau sets its opacity to 1 and starts
    // aniNomNiveau, which fades it from 1 to 0 over 4 after a delay of 2.
    layNomNiveau->opacity = 0;
    layNomNiveau->width = 400;
    layNomNiveau->height = 40;
    lblNomNiveau = layNomNiveau->add<eng::Label>();
    lblNomNiveau->name = "lblNomNiveau";
    lblNomNiveau->align = eng::Align::Client;
    lblNomNiveau->fontSize = 24;
    lblNomNiveau->color = eng::colors::White;
    lblNomNiveau->textAlign = eng::TextAlign::Center;
    aniNomNiveau = layNomNiveau->add<eng::FloatAnimation>();
    aniNomNiveau->name = "aniNomNiveau";
    aniNomNiveau->propertyName = "Opacity";
    aniNomNiveau->startValue = 1;
    aniNomNiveau->stopValue = 0;
    aniNomNiveau->duration = 4;
    aniNomNiveau->delay = 2;

    // One drop animation shared by the zone; its finish handler hands it back to layZoneJeu after
    // a falling platform has borrowed it.
    aniPlateforme = layZoneJeu->add<eng::FloatAnimation>();
    aniPlateforme->name = "aniPlateforme";
    aniPlateforme->propertyName = "Position.Y";
    aniPlateforme->delay = 0.3f;
    aniPlateforme->duration = 2.0f;
    aniPlateforme->interpolation = eng::Interpolation::Quintic;
    aniPlateforme->onFinish = [this](eng::Animation&) { aniPlateformeFinish(); };

    imgMeteo = layMeteo->add<eng::Image>();
    imgMeteo->name = "imgMeteo";
    imgMeteo->hitTest = false;
    imgMeteo->wrapMode = eng::WrapMode::Original;
    tMeteo.onTimer = [this] { layMeteoPaint(); };
}

// The drop is reparented only when it was moved away, and a null drop is skipped.
void TfMain::aniPlateformeFinish() {
    // The drop was lent to a falling platform; it is one shared object of the game zone.
    if (aniPlateforme && aniPlateforme->parent() != layZoneJeu) aniPlateforme->setParent(layZoneJeu);
}
