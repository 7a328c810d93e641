// The shop frame: its panel, the three ranges of articles with their veils, the count line, the exit,
// the confirmation box and the opening animation. What a purchase does is the main window's.
#include "screens/TfStore.h"
#include <algorithm>
#include "engine/resources.h"

// The shop's articles in tile order: shown name, price, key passed to onArticle, and image node
// name. Through rayonDe, entries 0-3 fill the forge range, 4-7 the potions range and 8-9 the
// butcher range.
const std::array<ArticleBoutique, 10> articlesBoutique = {{
    {"Bronze sword", 20, "sword1", "article_epee1"},
    {"Silver sword", 40, "sword2", "article_epee2"},
    {"Gold sword", 70, "sword3", "article_epee3"},
    {"Great boots", 50, "superboots", "article_bottes"},
    {"More energy", 40, "energy", "article_energie"},
    {"One life", 100, "onelife", "article_vie"},
    {"Better stamina", 30, "stamina", "article_endurance"},
    {"Freeze ennemis", 60, "freeze", "article_freeze"},
    {"cherry", 5, "cerise", "cherry"},
    {"Meat", 20, "meat", "drumstick"},
}};

namespace {

// The label is centered and ignores hits, so clicks fall through to the tile or button under it.
eng::Label* texte(eng::Node& parent, const char* nom, float taille, eng::AlphaColor couleur) {
    auto* label = parent.add<eng::Label>();
    label->name = nom;
    label->fontSize = taille;
    label->color = couleur;
    label->textAlign = eng::TextAlign::Center;
    label->hitTest = false;
    return label;
}

// A rounded 120 x 45 button whose caption fills it; the caller sets its onClick.
eng::Rectangle* bouton(eng::Node& parent, const char* nom, const char* libelle, eng::PointF position) {
    auto* rect = parent.add<eng::Rectangle>();
    rect->name = nom;
    rect->position = position;
    rect->width = 120;
    rect->height = 45;
    rect->fill.color = 0xFF2CA5BE;
    rect->strokeColor = 0xFF03739E;
    rect->strokeThickness = 3;
    rect->xRadius = rect->yRadius = 5;
    auto* label = texte(*rect, "lbl", 18, eng::colors::White);
    label->text = libelle;
    label->align = eng::Align::Client;
    return rect;
}

}  // namespace

// The frame stays 1100 x 600 and ajuster scales it to the window. The panel must come before the
// articles and the confirmation, because the articles are added to Rectangle1 and the box is
// centered on these sizes.
TfStore::TfStore() {
    name = "frmStore";
    visible = false;
    width = 1100;
    height = 600;
    construirePanneau();
    construireArticles();
    construireConfirmation();
}

void TfStore::construirePanneau() {
    Rectangle1 = add<eng::Rectangle>();
    Rectangle1->name = "Rectangle1";
    // The panel copies the frame's size, so width and height must already be set.
    Rectangle1->width = width;
    Rectangle1->height = height;
    Rectangle1->fill.kind = eng::FillKind::RadialGradient;
    Rectangle1->fill.stops = {{0xFF5A3A05, 0}, {0xFFF0B850, 1}};
    Rectangle1->strokeThickness = 5;
    Rectangle1->xRadius = Rectangle1->yRadius = 5;
    Rectangle1->rotationCenter = {0.5f, 0.5f};
    lblTitle = texte(*Rectangle1, "lblTitle", 36, eng::colors::White);
    lblTitle->text = "Store";
    lblTitle->position = {0, 10};
    lblTitle->width = width;
    lblTitle->height = 50;
    auto* fondMessage = Rectangle1->add<eng::Rectangle>();
    fondMessage->position = {50, 75};
    fondMessage->width = width - 100;
    fondMessage->height = 100;
    fondMessage->fill.color = 0xFFC4C4C4;
    fondMessage->strokeColor = 0xFF925412;
    lblMessage = texte(*fondMessage, "lblMessage", 18, eng::colors::Black);
    lblMessage->align = eng::Align::Client;
    lblMessage->wordWrap = true;
    lblYouHave = texte(*Rectangle1, "lblYouHave", 24, eng::colors::White);
    lblYouHave->position = {50, 530};
    lblYouHave->width = 800;
    lblYouHave->height = 45;
    btnForgeBack = bouton(*Rectangle1, "btnForgeBack", "Exit", {950, 530});
    // Exit only calls onBack; with no listener set it does nothing.
    btnForgeBack->onClick = [this](eng::Node&) { if (onBack) onBack(); };
    aniStoreApparition = Rectangle1->add<eng::FloatAnimation>();
    aniStoreApparition->name = "aniStoreApparition";
    // Only Scale.X is animated from 0 to 1 over half a second. aniStoreApparitionProcess copies it
    // to Scale.Y on each step and again on finish, so the panel grows evenly and ends at exactly
    // the same scale on both axes.
    aniStoreApparition->propertyName = "Scale.X";
    aniStoreApparition->startValue = 0;
    aniStoreApparition->stopValue = 1;
    aniStoreApparition->duration = 0.5f;
    aniStoreApparition->interpolation = eng::Interpolation::Sinusoidal;
    aniStoreApparition->animationType = eng::AnimationType::Out;
    aniStoreApparition->onProcess = [this](eng::Animation&) { aniStoreApparitionProcess(); };
    aniStoreApparition->onFinish = [this](eng::Animation&) { aniStoreApparitionProcess(); };
}

void TfStore::construireArticles() {
    const char* const nomsRayons[] = {"layArticlesForge", "layArticlesPotions", "layArticlesBoucher"};
    // Pointers to the three members let one loop create and store each range. Only the forge range
    // starts visible.
    eng::Layout** rayons[] = {&layArticlesForge, &layArticlesPotions, &layArticlesBoucher};
    for (int r = 0; r < 3; ++r) {
        *rayons[r] = Rectangle1->add<eng::Layout>();
        (*rayons[r])->name = nomsRayons[r];
        (*rayons[r])->position = {0, 220};
        (*rayons[r])->width = width;
        (*rayons[r])->height = 130;
        (*rayons[r])->visible = r == 0;
    }
    for (int i = 0; i < 10; ++i) {
        // premier is the index of the range's first article and nombre is the range's count: four
        // in the first two ranges, two in the last.
        const int premier = i < 4 ? 0 : i < 8 ? 4 : 8, nombre = i < 8 ? 4 : 2;
        // Centres a range's row. Tiles are 100 wide and 130 apart, so n tiles span n * 130 - 30.
        // Four tiles give (1100 - 520 + 30) / 2 = 305; two give 435.
        const float gauche = (width - static_cast<float>(nombre) * 130 + 30) * 0.5f;
        // rayonDe takes 1-based numbers, hence i + 1.
        auto* tuile = rayonDe(i + 1)->add<eng::Rectangle>();
        tuile->name = "layArticle" + std::to_string(i + 1);
        tuile->position = {gauche + static_cast<float>(i - premier) * 130, 0};
        tuile->width = 100;
        tuile->height = 105;
        tuile->fill.color = 0xFFBC8306;
        tuile->strokeColor = 0xFF6B4E02;
        tuile->strokeThickness = 5;
        auto* image = tuile->add<eng::Image>();
        image->name = articlesBoutique[static_cast<size_t>(i)].image;
        image->position = {26, 6};
        image->width = image->height = 48;
        image->hitTest = false;
        lblNameArticle[static_cast<size_t>(i)] = texte(*tuile, "lblNameArticle", 10, eng::colors::White);
        lblNameArticle[static_cast<size_t>(i)]->text = articlesBoutique[static_cast<size_t>(i)].nom;
        lblNameArticle[static_cast<size_t>(i)]->position = {0, 55};
        lblNameArticle[static_cast<size_t>(i)]->width = 100;
        lblNameArticle[static_cast<size_t>(i)]->height = 20;
        lblPrixArticle[static_cast<size_t>(i)] = texte(*tuile, "lblPrixArticle", 16, 0xFF94F591);
        lblPrixArticle[static_cast<size_t>(i)]->text = std::to_string(articlesBoutique[static_cast<size_t>(i)].prix);
        lblPrixArticle[static_cast<size_t>(i)]->position = {0, 78};
        lblPrixArticle[static_cast<size_t>(i)]->width = 100;
        lblPrixArticle[static_cast<size_t>(i)]->height = 24;
        auto* lueur = tuile->add<eng::GlowEffect>();
        lueur->enabled = false;
        tuile->onMouseEnter = [lueur](eng::Node&) { lueur->enabled = true; };
        tuile->onMouseLeave = [lueur](eng::Node&) { lueur->enabled = false; };
        // The key is copied into the handler, so each tile hands onArticle its own key.
        const std::string cle = articlesBoutique[static_cast<size_t>(i)].cle;
        tuile->onClick = [this, cle](eng::Node&) { if (onArticle) onArticle(cle); };
        // Only tiles 2, 3 and 7, counted from 1, get a MonochromeEffect. voiler leaves the other
        // tiles alone, and estVoile reports false for them.
        if (i == 1 || i == 2 || i == 6) tuile->add<eng::MonochromeEffect>();
        layArticle[static_cast<size_t>(i)] = tuile;
    }
}

void TfStore::construireConfirmation() {
    recConfirm = add<eng::Rectangle>();
    recConfirm->name = "recConfirm";
    recConfirm->width = 387;
    recConfirm->height = 132;
    // Centred in the frame's unscaled coordinates: (1100 - 387) / 2 = 356.5 and (600 - 132) / 2 =
    // 234.
    recConfirm->position = {(width - recConfirm->width) * 0.5f, (height - recConfirm->height) * 0.5f};
    recConfirm->fill.color = 0xFF615F5F;
    recConfirm->xRadius = recConfirm->yRadius = 5;
    recConfirm->visible = false;
    lblConfirmation = texte(*recConfirm, "lblConfirmation", 14, eng::colors::White);
    lblConfirmation->position = {10, 10};
    lblConfirmation->width = 367;
    lblConfirmation->height = 50;
    lblConfirmation->wordWrap = true;
    btnBuy = bouton(*recConfirm, "btnBuy", "Buy", {50, 75});
    // The veil greys the Buy button. montrerConfirmation switches it together with
    // btnBuy->enabled.
    voileBuy = btnBuy->add<eng::MonochromeEffect>();
    voileBuy->enabled = false;
    btnBuy->onClick = [this](eng::Node&) {
        // The button checks its own enabled flag, so a disabled Buy never calls onBuy.
        if (btnBuy->enabled && onBuy) onBuy();
    };
    btnCancel = bouton(*recConfirm, "btnCancel", "Cancel", {217, 75});
    // Cancel only hides the box; prixAchat and cleAchat keep their last values.
    btnCancel->onClick = [this](eng::Node&) { recConfirm->visible = false; };
}

eng::Layout* TfStore::rayonDe(int numero) const {
    // Numbers up to 4 give the forge, 5 to 8 the potions range, and anything above 8 the butcher
    // range.
    return numero <= 4 ? layArticlesForge : numero <= 8 ? layArticlesPotions : layArticlesBoucher;
}

void TfStore::initialiser() {
    // The panel starts at zero size so that aniStoreApparition grows it from nothing.
    Rectangle1->scale = {0, 0};
    // The comparison is made in lower case, so "FOOD" also picks the butcher range.
    const std::string titre = eng::toLower(lblTitle->text);
    eng::Layout* rayon = titre == "black-smith"   ? layArticlesForge
                         : titre == "magic potions" ? layArticlesPotions
                         : titre == "food"          ? layArticlesBoucher
                                                    : nullptr;
    if (rayon) {   // a title that names no range keeps the range shown last
        for (eng::Layout* r : {layArticlesForge, layArticlesPotions, layArticlesBoucher}) r->visible = r == rayon;
    }
    // Hides any confirmation left over from the last visit.
    recConfirm->visible = false;
    aniStoreApparition->start();
}

void TfStore::ajuster(float largeurFenetre, float hauteurFenetre) {
    constexpr float marge = 8;          // window pixels left around the frame when it has to shrink
    constexpr float plusPetite = 0.1f;  // a window too small for anything still gets a frame that can be drawn
    // The frame only ever shrinks, never goes above 1, and never goes below 0.1. In an 800 x 600
    // window, min(1, 784 / 1100 ≈ 0.713, 584 / 600 ≈ 0.973) gives 0.713.
    const float echelle = std::max(plusPetite, std::min({1.f, (largeurFenetre - 2 * marge) / width,
                                                         (hauteurFenetre - 2 * marge) / height}));
    scale = {echelle, echelle};
    // Centres the scaled frame. With the numbers above, x = (800 - 784) / 2 = 8 and y = (600 -
    // 427.6) / 2 ≈ 86.
    position = {(largeurFenetre - width * echelle) * 0.5f, (hauteurFenetre - height * echelle) * 0.5f};
}

void TfStore::aniStoreApparitionProcess() {
    Rectangle1->scale.y = Rectangle1->scale.x;
}

void TfStore::voiler(int numero, bool voile) {
    // numero counts from 1; a tile without a veil is left unchanged.
    if (auto* effet = layArticle[static_cast<size_t>(numero - 1)]->firstChildOfType<eng::MonochromeEffect>())
        effet->enabled = voile;
}

bool TfStore::estVoile(int numero) const {
    const auto* effet = layArticle[static_cast<size_t>(numero - 1)]->firstChildOfType<eng::MonochromeEffect>();
    // A tile with no veil reads as not veiled.
    return effet && effet->enabled;
}

void TfStore::montrerConfirmation(const std::string& question, int prix, const std::string& cle, bool assez) {
    // When assez is false the question is replaced, and Buy is disabled and greyed.
    lblConfirmation->text = assez ? question : "You don't have enough diamond.";
    // Price and key are kept for whoever handles onBuy.
    prixAchat = prix;
    cleAchat = cle;
    btnBuy->enabled = assez;
    voileBuy->enabled = !assez;
    recConfirm->visible = true;
    // bringToFront puts the box over the article ranges.
    recConfirm->bringToFront();
}

nlohmann::ordered_json TfStore::etat() const {
    // The range is read from visibility. If neither the forge nor the potions range is shown, it
    // reports "boucher".
    const char* rayon = layArticlesForge->visible ? "forge" : layArticlesPotions->visible ? "potions" : "boucher";
    // "veils" lists tiles 2, 3 and 7, the only tiles built with a veil.
    return {{"visible", visible},
            {"lblTitle", lblTitle->text},
            {"lblMessage", lblMessage->text},
            {"lblYouHave", lblYouHave->text},
            {"range", rayon},
            {"recConfirm", recConfirm->visible},
            {"lblConfirmation", lblConfirmation->text},
            {"btnBuyEnabled", btnBuy->enabled},
            {"veils", {estVoile(2), estVoile(3), estVoile(7)}}};
}
