// The world map screen: the painting under seven zone images that breathe while open and carry a rocking
// padlock while closed, and the back-to-menu button in a strip at the bottom. The map fills the window.
#include "screens/TfMap.h"

namespace {

constexpr eng::AlphaColor VIOLET_SOMBRE = 0xFF9400D3;
constexpr CadreZone CADENAS{0, 0, 129, 113};   // the padlock's size on the 1920 x 1080 painting

// A looping, auto-reversing sinusoidal swing of `propriete` between two values.
eng::FloatAnimation* balancier(eng::Node& parent, const std::string& nom, const char* propriete, float de,
                               float a, float duree) {
    auto* animation = parent.add<eng::FloatAnimation>();
    animation->name = nom;
    animation->propertyName = propriete;
    animation->startValue = de;
    animation->stopValue = a;
    animation->duration = duree;
    animation->autoReverse = true;
    animation->loop = true;
    animation->interpolation = eng::Interpolation::Sinusoidal;
    animation->animationType = eng::AnimationType::InOut;
    return animation;
}

eng::GlowEffect* lueurSurvol(eng::Node& cible) {
    auto* lueur = cible.add<eng::GlowEffect>();
    lueur->glowColor = VIOLET_SOMBRE;
    lueur->softness = 0.4f;
    lueur->opacity = 0.9f;
    lueur->enabled = false;
    cible.onMouseEnter = [lueur](eng::Node&) { lueur->enabled = true; };
    cible.onMouseLeave = [lueur](eng::Node&) { lueur->enabled = false; };
    return lueur;
}

void arreterSiEnCours(eng::Animation& animation) {
    if (animation.running()) animation.stopAtCurrent();
}

}  // namespace

TfMap::TfMap() {
    name = "frmMap";
    align = eng::Align::Client;
    visible = false;

    iMap = add<eng::Image>();
    iMap->name = "iMap";
    iMap->align = eng::Align::Contents;   // under the bottom strip too
    iMap->hitTest = false;

    for (size_t n = 0; n < zonesCarte.size(); ++n) zones[n] = creerZone(zonesCarte[n]);
    imgForet = zones[0].image;
    imgVillage = zones[1].image;
    imgJungle = zones[2].image;
    imgMontagnes = zones[3].image;
    imgDesert = zones[4].image;
    imgGrotte = zones[5].image;
    imgChateau = zones[6].image;
    aniZoom = zones[0].pulsation;

    layBas = add<eng::Layout>();
    layBas->name = "layBas";
    layBas->height = 76;
    layBas->align = eng::Align::Bottom;
    layBas->hitTest = false;
    Image2 = layBas->add<eng::Image>();
    Image2->name = "Image2";
    Image2->width = 76;
    Image2->height = 76;
    Image2->opacity = 0.7f;
    lueurSurvol(*Image2);
    aniBtnMenu = balancier(*Image2, "aniBtnMenu", "Position.X", 0, 15, 0.25f);
    glowEffectJoypad = Image2->add<eng::GlowEffect>();
    glowEffectJoypad->name = "glowEffectJoypad";
    glowEffectJoypad->glowColor = VIOLET_SOMBRE;
    glowEffectJoypad->softness = 0.8f;
    glowEffectJoypad->enabled = false;
}

ZoneAffichee TfMap::creerZone(const ZoneCarte& zone) {
    ZoneAffichee z;
    z.zone = &zone;
    z.image = add<eng::Image>();
    z.image->name = zone.image;
    z.survol = lueurSurvol(*z.image);
    // The forest's pulse keeps its short name; the others are named after their zone image.
    const std::string suffixe = std::string(zone.image).substr(3);
    z.pulsation = balancier(*z.image, zone.acces ? "aniZoom" + suffixe : "aniZoom", "Scale.X", 0.95f, 1.05f, 0.25f);
    // The image breathes evenly: its height follows its width's scale.
    z.pulsation->onProcess = [image = z.image](eng::Animation&) { image->scale.y = image->scale.x; };
    if (!zone.cadenas) return z;
    z.cadenas = z.image->add<eng::Image>();
    z.cadenas->name = zone.cadenas;
    z.cadenas->align = eng::Align::Center;
    z.cadenas->rotationAngle = -15;
    z.cadenas->hitTest = false;   // a click on the padlock reaches the zone, which refuses it
    z.oscillation = balancier(*z.cadenas, "aniCadenas" + suffixe, "RotationAngle", -15, 15, 0.2f);
    z.oscillation->delay = zone.delaiCadenas;
    return z;
}

void TfMap::placerZones(float W, float H) {
    for (ZoneAffichee& z : zones) {
        const CadreZone cadre = placerSurFenetre(z.zone->reference, W, H);
        z.image->position = {cadre.x, cadre.y};
        z.image->width = cadre.w;
        z.image->height = cadre.h;
        // The padlock grows and shrinks with the painting, so a small window still shows the zone under it.
        if (z.cadenas) {
            const CadreZone cadenas = placerSurFenetre(CADENAS, W, H);
            z.cadenas->width = cadenas.w;
            z.cadenas->height = cadenas.h;
        }
    }
}

void TfMap::appliquerAcces(const Progress& progress) {
    for (ZoneAffichee& z : zones) {
        const bool ouverte = zoneOuverte(*z.zone, progress);
        if (z.cadenas) {
            z.cadenas->visible = !ouverte;
            if (ouverte) arreterSiEnCours(*z.oscillation);
            else z.oscillation->start();
        }
        if (ouverte) {
            z.pulsation->start();
        } else {
            arreterSiEnCours(*z.pulsation);
            z.image->scale = {1, 1};   // a closed zone rests at its own size
        }
    }
}
