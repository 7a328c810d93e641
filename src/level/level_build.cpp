// Building placement strings into element images: one image per placement, in the container of its kind
// and plane, with its picture or sprite sheet, its size, its position on the tile grid and its data slots.
#include <cmath>
#include <cstdint>
#include "app/TfMain.h"
#include "engine/errors.h"
#include "level/definition_lookup.h"
#include "level/placement.h"
#include "level/pictures.h"
#include "level/text_fields.h"

namespace {

// The row count and easing a sprite sheet is played with.
struct SheetStyle {
    int rows = 1;
    bool autoReverse = false;
    eng::Interpolation interpolation = eng::Interpolation::Linear;
};

// Every element image carries its record; a decor's says only that it is decor.
TImageElement* newElement(eng::Node& container, std::string name) {
    // Every element image is created without hit testing and with a default record, whose kind is
    // decor.
    auto* image = container.add<TImageElement>();
    image->name = std::move(name);
    image->hitTest = false;
    return image;
}

}  // namespace

// A still picture, or a sprite sheet started at once so that the first frame shows; sized to one frame.
void TfMain::habillerElement(eng::Image& image, const std::string& picture, int count, float duration,
                             int rows, bool autoReverse, eng::Interpolation interpolation) {
    // The bitmap is loaded for both branches; with a count of 0 or 1 it is shown whole.
    const eng::BitmapPtr bitmap = chargerImage(picture);
    if (count > 1) {
        auto* sheet = image.add<eng::BitmapListAnimation>();
        sheet->animationBitmap = bitmap;
        sheet->animationCount = count;
        sheet->animationRowCount = rows;
        sheet->duration = duration;
        sheet->loop = true;
        sheet->autoReverse = autoReverse;
        sheet->interpolation = interpolation;
        sheet->animationType = eng::AnimationType::InOut;
        // With a sheet, the image is sized to one cell rather than to the whole bitmap.
        const eng::SizeF cell = tailleCase(*bitmap, count, rows);
        image.width = cell.width;
        image.height = cell.height;
        sheet->start();
    } else {
        image.setBitmap(bitmap);
        image.width = static_cast<float>(bitmap->width());
        image.height = static_cast<float>(bitmap->height());
    }
}

void TfMain::placerElement(eng::Image& image, const Placement& placement) {
    // The column is widened to 64 bits before it is multiplied by the tile size, so a large column
    // cannot overflow int.
    image.position.x = static_cast<float>(std::int64_t{placement.column} * levelInfo.TileSize);
    // The top depends on the image's height, so every caller sizes the image before placing it;
    // each generator here does.
    image.position.y = placementTop(placement, levelInfo.TileSize, image.height);
    image.visible = true;
}

void TfMain::genererDecor(const std::string& placements, bool niveau2) {
    const auto entries = parsePlacements(placements);
    for (size_t n = 0; n < entries.size(); ++n) {
        const TDecor& d = definitionAt(listeDecor, entries[n], "decorElement", n, levelInfo.nomNiveauCharge, niveau2);
        // The order decides the container: blocking beats animated, and animated beats front. For
        // example, a decor that is not blocking, has a count of 3 and is marked devant goes to
        // recDecorAnime, not layDecorDevant.
        eng::Node* container = d.bloquer        ? (niveau2 ? recDecorBloquant2 : recDecorBloquant)
                               : d.count >= 2   ? (niveau2 ? recDecorAnime2 : recDecorAnime)
                               : d.devant       ? (niveau2 ? recDecorDevant2 : static_cast<eng::Node*>(layDecorDevant))
                                                : (niveau2 ? recDecor2 : recDecor);
        auto* image = newElement(*container, "decor" + std::to_string(n));
        habillerElement(*image, d.image, d.count, d.duration, d.rowcount, false, eng::Interpolation::Linear);
        placerElement(*image, entries[n]);
        image->opacity = d.opacity;
        // Each animated decor overwrites the plane's flag, so it ends up holding the devant value
        // of the last one placed.
        if (d.count >= 2) (niveau2 ? levelInfo.decorAnime2DevantDecor2 : levelInfo.decorAnimeDevantDecor) = d.devant;
    }
}

void TfMain::genererDecorFromTileSet(const std::string& placements, bool niveau2) {
    const auto entries = parsePlacements(placements);
    for (size_t n = 0; n < entries.size(); ++n) {
        const auto& d = *definitionAt(listeDecorsTileset, entries[n], "decorElementFromTileSet", n,
                                      levelInfo.nomNiveauCharge, niveau2);
        // A front tileset decor on the second plane goes to recDecor2; only the first plane uses
        // layDecorDevant here.
        eng::Node* container = d.bloquer                ? (niveau2 ? recDecorBloquant2 : recDecorBloquant)
                               : (d.devant && !niveau2) ? static_cast<eng::Node*>(layDecorDevant)
                                                        : (niveau2 ? recDecor2 : recDecor);
        auto* image = newElement(*container, "decorFromTileSet" + std::to_string(n));
        // The strip is one tile thick and its width is its length, turned for vertical: a vertical
        // strip of width 96 with a TileSize of 32 becomes 32 by 96.
        image->width = static_cast<float>(d.vertical ? levelInfo.TileSize : d.width);
        image->height = static_cast<float>(d.vertical ? d.width : levelInfo.TileSize);
        placerElement(*image, entries[n]);
    }
}

// The platform's picture: the listed tiles of the plane's tileset side by side, one tile high.
eng::BitmapPtr TfMain::bandeDeTuiles(const TPlateforme& p, bool niveau2) {
    // The strip has the platform's width and one tile's height, and is filled from the tileset of
    // the plane being built.
    auto strip = std::make_shared<eng::Bitmap>(p.width, levelInfo.TileSize);
    const eng::Bitmap& tiles = niveau2 ? *tileSet2 : *tileSet;
    const auto numbers = splitFields(p.image, ':');
    auto& pixels = strip->mutablePixels();
    for (size_t k = 0; k < numbers.size(); ++k) {
        // Each field is a tile number; a field that is not a number gives tile 0.
        const eng::Bitmap tile = extraireTuile(parseIntOr(numbers[k], 0), levelInfo.TileSize, levelInfo.nbTilePerLine, tiles);
        const int left = static_cast<int>(k) * levelInfo.TileSize;
        // Both loops stop at the strip's edge, so a platform narrower than its tile list crops the
        // last tile: a width of 80 with three 32-pixel tiles keeps 16 columns of the third.
        for (int y = 0; y < tile.height() && y < strip->height(); ++y)
            for (int x = 0; x < tile.width() && left + x < strip->width(); ++x)
                pixels[static_cast<size_t>(y) * strip->width() + left + x] = tile.pixel(x, y);
    }
    return strip;
}

void TfMain::genererPlateformes(const std::string& placements, bool niveau2) {
    const auto entries = parsePlacements(placements);
    for (size_t n = 0; n < entries.size(); ++n) {
        const auto& p = *definitionAt(listePlateformes, entries[n], "plateformElement", n, levelInfo.nomNiveauCharge, niveau2);
        const bool tourne = p.style == TPlateformeStyle::tourne;
        eng::Node* container = tourne ? recPlateformeTournante : (niveau2 ? recPlateforme2 : recPlateforme);
        auto* image = newElement(*container, "plateforme" + std::to_string(n));
        // A platform with no tile list, or a level with no tile size, gets no bitmap but is still
        // sized and placed.
        if (!p.image.empty() && levelInfo.TileSize > 0) {
            image->setBitmap(bandeDeTuiles(p, niveau2));
            image->wrapMode = eng::WrapMode::Fit;
        }
        image->width = static_cast<float>(p.width);
        image->height = static_cast<float>(p.height);
        image->element.genre = GenreElement::plateforme;
        image->element.style = p.style;
        placerElement(*image, entries[n]);
        // Turning platforms share one container for both planes and get the pivot rotation; the
        // others get a property animation built with ennemi false, so no finish handler.
        if (tourne) CreerAnimationTournante(p.animation, *image);
        else CreerAnimation(p.animation, *image, false, false, false);
    }
}

void TfMain::genererBonus(const std::string& placements, bool niveau2) {
    const auto entries = parsePlacements(placements);
    for (size_t n = 0; n < entries.size(); ++n) {
        const TBonus& b = definitionAt(listeBonus, entries[n], "bonusElement", n, levelInfo.nomNiveauCharge, niveau2);
        auto* image = newElement(*(niveau2 ? recBonus2 : recBonus), "bonus" + std::to_string(n));
        habillerElement(*image, b.image, b.count, b.duration, 1, true, eng::Interpolation::Sinusoidal);
        placerElement(*image, entries[n]);
        image->element.genre = GenreElement::bonus;
        image->element.point = b.point;
        image->element.typeBonus = b.typeBonus;
        // Only animated diamonds add to nbBonusMax; a diamond with a still picture is placed but
        // not counted.
        if (b.count > 1 && b.typeBonus == 1) ++levelInfo.nbBonusMax;
    }
}

void TfMain::genererDecorImage(const std::string& nomImage, bool niveau2) {
    if (nomImage.empty()) return;
    auto* image = newElement(*(niveau2 ? recDecor2 : recDecor), "");
    // The name goes through cheminImage before loading, unlike the element pictures above.
    const eng::BitmapPtr picture = chargerImage(cheminImage(nomImage));
    image->setBitmap(picture);
    image->width = static_cast<float>(picture->width());
    image->height = static_cast<float>(picture->height());
    layNiveau->width = image->width;      // the level picture sets the level's extent, whichever plane
    layNiveau->height = image->height;
    // Only the first plane's picture sets the stored level size, but both resize layNiveau, so the
    // plane built last decides its extent.
    if (!niveau2) {
        levelInfo.tailleNiveauWidth = picture->width();
        levelInfo.tailleNiveauHeight = picture->height();
    }
    image->visible = true;
}

void TfMain::genererSpeciaux(const std::string& placements, bool niveau2) {
    const auto entries = parsePlacements(placements);
    for (size_t n = 0; n < entries.size(); ++n) {
        const TSpecial& s = definitionAt(listeSpecial, entries[n], "specialElement", n, levelInfo.nomNiveauCharge, niveau2);
        auto* image = newElement(*(niveau2 ? recSpeciaux2 : recSpeciaux), "special" + std::to_string(n));
        habillerElement(*image, s.image, s.count, s.duration, s.rowcount, true, eng::Interpolation::Linear);
        placerElement(*image, entries[n]);
        image->opacity = s.opacity;
        ElementJeu& special = image->element;
        special.genre = GenreElement::special;
        // The flags are tested in order with the mask first, so a special marked as both music and
        // level end becomes a music change.
        special.genreSpecial = s.masquerPremierPlan ? GenreSpecial::masque
                               : s.musique          ? GenreSpecial::musique
                               : s.finNiveau        ? GenreSpecial::sortie
                                                    : GenreSpecial::panneau;
        // This compares the enum values 0 and 1, so only signs and exits keep a destination.
        if (special.genreSpecial <= GenreSpecial::sortie) special.destination = s.niveauSuivant;
        special.message = s.unMessage;
    }
}
