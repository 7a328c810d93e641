// The application icon: a rounded tile of forest sky and grass with the hero standing on it, painted at half
// size and doubled like the window pictures so its pixels match the zoomed game.
#include "app_icon.h"
#include "hero_figure.h"

namespace art {

namespace {

constexpr int half = appIconSize / 2;
constexpr float tileInset = 4, tileCorner = 22;
constexpr int grassTop = 102, dirtTop = 110;

Mask tileMask() {
    const float side = half - 2 * tileInset;
    return roundRectMask(half, half, tileInset, tileInset, side, side, tileCorner);
}

void paintSky(Canvas& c, const Mask& tile) {
    std::vector<Color> bands;
    for (int i = 0; i < 8; ++i) bands.push_back(mix(forest::skyTop, forest::skyMiddle, i / 7.0f));
    bands.push_back(mix(forest::skyMiddle, forest::skyHorizon, 0.5f));
    bandedGradient(c, tile, bands, static_cast<int>(tileInset), grassTop);
}

void paintCloud(Canvas& c, Vec centre, float size) {
    Mask cloud = ellipseMask(half, half, centre, 2.2f * size, size);
    cloud.add(circleMask(half, half, centre + Vec{-0.9f * size, -0.6f * size}, 0.8f * size));
    cloud.add(circleMask(half, half, centre + Vec{0.5f * size, -0.9f * size}, size));
    paintPart(c, cloud, forest::cream, {1, 2}, false);
}

void paintGround(Canvas& c, const Mask& tile) {
    Mask grass = rectMask(half, half, 0, grassTop, half, dirtTop - grassTop);
    grass.intersect(tile);
    Mask dirt = rectMask(half, half, 0, dirtTop, half, half - dirtTop);
    dirt.intersect(tile);
    paintPart(c, dirt, forest::bark, {1, 2}, false);
    paintPart(c, grass, forest::leaf, {1, 2, true}, false);
}

// The standing hero, his body's 32 columns at twice their size, shoes on the grass.
void paintHeroFigure(Canvas& c) {
    const Canvas frame = heroart::paintHero(heroart::standingPose());
    const Canvas body = frame.crop(34, 0, 32, heroart::frameHeight).scaled(2);
    c.draw(body, (half - body.width()) / 2, grassTop + 4 - body.height());
}

}  // namespace

Canvas paintAppIcon() {
    return doubled(appIconSize, appIconSize, [](Canvas& c) {
        const Mask tile = tileMask();
        paintSky(c, tile);
        paintCloud(c, {30, 34}, 7);
        paintCloud(c, {100, 22}, 5);
        paintGround(c, tile);
        outline(c, forest::leaf.outline);
        paintHeroFigure(c);
    });
}

}  // namespace art
