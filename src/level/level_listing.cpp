// Writing the loaded level as JSON: one object per element image with its geometry and its element's record.
// A turning platform's pivot is listed through the platform image it carries.
#include "level/level_listing.h"
#include "app/TfMain.h"

namespace {

std::string texteHitBox(const IntRect& r) {
    // A box at left 2, top 4, 12 wide and 20 high is written "2:4:12:20".
    return std::to_string(r.left) + ":" + std::to_string(r.top) + ":" + std::to_string(r.width) + ":" +
           std::to_string(r.height);
}

// The element's record under the four keys the listing has always had (tag, tagFloat, tagString, hint),
// with the same meaning per kind, so that tools and checks written against them read on.
void listerElement(const eng::Node& image, nlohmann::json& ligne) {
    // Decor elements and images without an element record keep these zero and empty defaults, so
    // every line carries all four keys.
    int tag = 0;
    float tagFloat = 0;
    std::string tagString, hint;
    if (const ElementJeu* e = elementDe(image)) {
        switch (e->genre) {
        case GenreElement::plateforme:
            tag = static_cast<int>(e->style);
            tagFloat = e->decalagePente;
            break;
        case GenreElement::ennemi:
            // tagFloat holds the signed hit points. tagString joins both image names with ';' and
            // stays empty only when both names are empty.
            tag = e->orientation;
            tagFloat = e->pv;
            if (!e->image1.empty() || !e->image2.empty()) tagString = e->image1 + ";" + e->image2;
            break;
        case GenreElement::bonus:
            // The bonus kind goes out as a decimal string, not as a number.
            tag = e->point;
            tagString = std::to_string(e->typeBonus);
            break;
        case GenreElement::special:
            // The special kind is written as a float in tagFloat, beside its destination and
            // message.
            tagFloat = static_cast<float>(e->genreSpecial);
            tagString = e->destination;
            hint = e->message;
            break;
        case GenreElement::decor:
            break;
        }
        // A hit box overwrites hint after the switch, so a special with a hit box loses its
        // message in the listing.
        if (e->hitBox) hint = texteHitBox(*e->hitBox);
    }
    ligne["tag"] = tag;
    ligne["tagFloat"] = tagFloat;
    ligne["tagString"] = tagString;
    ligne["hint"] = hint;
}

void listerImages(const eng::Node& conteneur, nlohmann::json& out) {
    for (const auto& child : conteneur.children()) {
        // Children that are not visual, such as animations, are skipped and never searched.
        if (!child->isVisual()) continue;
        // Visual children that are not images are searched in turn. Their images join the same
        // flat array as the container's own images.
        if (!dynamic_cast<const eng::Image*>(child.get())) {
            listerImages(*child, out);   // a pivot layout: its platform
            continue;
        }
        const eng::Node& image = *child;
        nlohmann::json ligne = {{"name", image.name},     {"x", image.position.x}, {"y", image.position.y},
                                {"width", image.width},   {"height", image.height}, {"opacity", image.opacity}};
        listerElement(image, ligne);
        out.push_back(std::move(ligne));
    }
}

nlohmann::json listerPlan(std::initializer_list<std::pair<const char*, const eng::Node*>> conteneurs) {
    // A null container still gets an empty array, so the key set of a plane never depends on what
    // the scene holds.
    nlohmann::json plan = nlohmann::json::object();
    for (const auto& [nom, conteneur] : conteneurs) {
        nlohmann::json images = nlohmann::json::array();
        if (conteneur) listerImages(*conteneur, images);
        plan[nom] = std::move(images);
    }
    return plan;
}

}  // namespace

nlohmann::json listerNiveau(const TfMain& f) {
    // The name comes from the level label's text and is empty when there is no label.
    nlohmann::json niveau = {
        {"nom", f.lblNomNiveau ? f.lblNomNiveau->text : std::string()},
        {"niveauBonus", f.levelInfo.niveauBonus},
        {"tileSize", f.levelInfo.TileSize},
        {"tailleNiveauWidth", f.levelInfo.tailleNiveauWidth},
        {"tailleNiveauHeight", f.levelInfo.tailleNiveauHeight},
        {"meteo", f.levelInfo.meteo},
        {"meteoBack", f.levelInfo.meteoBack},
        {"night", f.levelInfo.night},
        {"needConsole", f.levelInfo.needConsole},
        {"nbEnnemi", f.levelInfo.nbEnnemi},
        {"nbBonusMax", f.levelInfo.nbBonusMax},
        {"presenceBaril", f.levelInfo.presenceBaril},
    };
    niveau["plane1"] = listerPlan({{"recDecor", f.recDecor}, {"recDecorAnime", f.recDecorAnime},
                                   {"recDecorBloquant", f.recDecorBloquant}, {"layDecorDevant", f.layDecorDevant},
                                   {"recPlateforme", f.recPlateforme},
                                   {"recPlateformeTournante", f.recPlateformeTournante}, {"recBonus", f.recBonus},
                                   {"recEnnemi", f.recEnnemi}, {"recSpeciaux", f.recSpeciaux}});
    // The second plane has no turning-platform container, so it lists eight groups against nine
    // for plane1.
    niveau["plane2"] = listerPlan({{"recDecor2", f.recDecor2}, {"recDecorAnime2", f.recDecorAnime2},
                                   {"recDecorBloquant2", f.recDecorBloquant2}, {"recDecorDevant2", f.recDecorDevant2},
                                   {"recPlateforme2", f.recPlateforme2}, {"recBonus2", f.recBonus2},
                                   {"recEnnemi2", f.recEnnemi2}, {"recSpeciaux2", f.recSpeciaux2}});
    nlohmann::json scrollings = nlohmann::json::array();
    // The parallax layers are written in listeScrollings order, each with its position, size,
    // speed and the two flags.
    for (const TScrolling* layer : f.listeScrollings) {
        scrollings.push_back({{"x", layer->position.x}, {"y", layer->position.y}, {"width", layer->width},
                              {"height", layer->height}, {"vitesse", layer->Vitesse},
                              {"foreGround", layer->foreGround}, {"continueY", layer->continueY}});
    }
    niveau["scrollings"] = std::move(scrollings);
    return niveau;
}
