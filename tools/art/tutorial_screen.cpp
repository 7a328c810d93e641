// Pictures of the tutorial screen: its title, the ground strip the hero acts on, and the touch controls
// (four arrow keys and the round button under the A and B labels). Window pictures: painted at half size and doubled.
#include "catalogue.h"
#include "pixel_font.h"

namespace art {

namespace {

Canvas tutorialTitle() {
    return doubled(440, 70, [](Canvas& c) {
        const int w = c.width(), h = c.height(), scale = 3;
        const std::string text = "HOW TO PLAY";
        const int x = (w - textWidth(text, scale)) / 2, y = (h - glyphHeight * scale) / 2;
        titleText(c, text, x, y, scale, common::gold);
    });
}

// A strip of forest ground: a grass lip with tufts over packed earth and a few stones.
Canvas groundStrip() {
    return doubled(512, 32, [](Canvas& c) {
        const int w = c.width(), h = c.height();
        const Ramp earth = forest::bark;
        paintPart(c, rectMask(w, h, 0, 4, w, h - 4.0f), earth, {0, 2}, false);
        Rng rng(7);
        for (int k = 0; k < 14; ++k) {
            const float x = static_cast<float>(rng.range(0, w - 1)), y = static_cast<float>(rng.range(8, 13));
            paintPart(c, ellipseMask(w, h, {x, y}, 2.5f, 1.5f), forest::stone, {0, 1});
        }
        Mask grass = rectMask(w, h, 0, 2, w, 4);
        for (int x = 1; x < w; x += 5) grass.add(polygonMask(w, h, {{x - 1.5f, 3}, {x + 0.5f, 0}, {x + 1.5f, 3}}));
        paintPart(c, grass, forest::leaf, {1, 1}, false);
        for (int x = 0; x < w; ++x) c.set(x, 6, forest::leaf.outline);
    });
}

enum class Arrow { left, up, down, right };

// A translucent teal key with a white arrow, as a touch pad draws it.
Canvas arrowKey(Arrow arrow) {
    return doubled(56, 56, [arrow](Canvas& c) {
        const int w = c.width(), h = c.height();
        Canvas key(w, h);
        paintPart(key, roundRectMask(w, h, 1, 1, w - 2.0f, h - 2.0f, 6), common::teal, {1, 2});
        c.draw(key, 0, 0);
        const float m = w / 2.0f, e = w - 1.0f;   // the middle and the far edge of the key
        std::vector<Vec> tip;
        switch (arrow) {
        case Arrow::left: tip = {{5, m}, {13, m - 7}, {13, m + 7}}; break;
        case Arrow::right: tip = {{e - 5, m}, {e - 13, m - 7}, {e - 13, m + 7}}; break;
        case Arrow::up: tip = {{m, 5}, {m - 7, 13}, {m + 7, 13}}; break;
        case Arrow::down: tip = {{m, e - 5}, {m - 7, e - 13}, {m + 7, e - 13}}; break;
        }
        Mask mark = polygonMask(w, h, tip);
        const bool horizontal = arrow == Arrow::left || arrow == Arrow::right;
        mark.add(horizontal ? rectMask(w, h, 10, m - 2.5f, w - 20.0f, 5) : rectMask(w, h, m - 2.5f, 10, 5, h - 20.0f));
        paintPart(c, mark, common::iconInk, {1, 1});
    });
}

// The round button the A and B labels sit on.
Canvas roundButton() {
    return doubled(90, 90, [](Canvas& c) {
        const int w = c.width(), h = c.height();
        paintPart(c, circleMask(w, h, {w / 2.0f - 0.5f, h / 2.0f - 0.5f}, w / 2.0f - 1.5f), common::teal, {2, 3, true});
        paintPart(c, ringMask(w, h, {w / 2.0f - 0.5f, h / 2.0f - 0.5f}, w / 2.0f - 6, w / 2.0f - 4.5f, 200, 320),
                  common::iconInk, {0, 0}, false);
    });
}

}  // namespace

std::vector<Picture> paintTutorialScreen() {
    return {stillPicture("tuto_titre", tutorialTitle()),
            stillPicture("tuto_sol", groundStrip()),
            stillPicture("tuto_gauche", arrowKey(Arrow::left)),
            stillPicture("tuto_haut", arrowKey(Arrow::up)),
            stillPicture("tuto_bas", arrowKey(Arrow::down)),
            stillPicture("tuto_droite", arrowKey(Arrow::right)),
            stillPicture("tuto_bouton", roundButton())};
}

}  // namespace art
