// The overlap and standing tests of the hero against element containers, and the container walks
// used by the pause, the animation culling and the movement step.
#include "level/overlap.h"
#include <cmath>
#include "engine/animation.h"
#include "level/element_images.h"
#include "level/level_enums.h"
#include "level/text_fields.h"

// std::nearbyint follows the current rounding mode, so halves go to even while that mode stays
// round-to-nearest: 2.5 gives 2, 3.5 gives 4.
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));   // default rounding mode: to nearest, halves to even
}

// Missing fields and fields parseIntOr rejects both become 0, and fields past the fourth are
// ignored: "4:8:x" gives {4, 8, 0, 0}.
IntRect parseHitBox(const std::string& text) {
    const auto fields = splitFields(text, ':');
    auto field = [&](size_t i) { return i < fields.size() ? parseIntOr(fields[i], 0) : 0; };
    return {field(0), field(1), field(2), field(3)};
}

std::optional<IntRect> lireHitBox(const std::string& text) {
    if (text.find(':') == std::string::npos) return std::nullopt;
    return parseHitBox(text);
}

// Without an element record or hit box, the image's rectangle is used, each value rounded. With a
// hit box, only the offset position is rounded and its width and height are kept: position (10.5,
// 3) and box {2, 4, 20, 30} give {12, 7, 20, 30}.
IntRect imageHitBox(const eng::Image& image) {
    const ElementJeu* element = elementDe(image);
    if (!element || !element->hitBox) {
        return {roundHalfEven(image.position.x), roundHalfEven(image.position.y), roundHalfEven(image.width),
                roundHalfEven(image.height)};
    }
    const IntRect& relative = *element->hitBox;
    return {roundHalfEven(image.position.x + relative.left), roundHalfEven(image.position.y + relative.top),
            relative.width, relative.height};
}

// Edges are exclusive, so boxes that only touch do not overlap: a box from 0 with width 10 misses
// one starting at 10.
static bool overlaps(const IntRect& a, const IntRect& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// The box is made absolute first. Non-image children are skipped, and the search stops at the
// first hit, so later overlapping images are neither reported nor frozen.
TResultatCollision chercherCollision(IntPoint position, IntRect box, eng::Node& container, bool freeze) {
    const IntRect searching{position.x + box.left, position.y + box.top, box.width, box.height};
    for (const auto& child : container.children()) {
        auto* image = dynamic_cast<eng::Image*>(child.get());
        if (!image || !overlaps(searching, imageHitBox(*image))) continue;
        if (freeze && image->childCount() > 0) {
            if (auto* animation = dynamic_cast<eng::Animation*>(image->child(0))) animation->stopAtCurrent();
        }
        return {true, image};
    }
    return {};
}

PlatformContact toucherPlateforme(IntPoint p, IntRect r, const eng::Image& platform, HeroGroundFlags& flags) {
    const float X = platform.position.x, Y = platform.position.y;
    const float W = platform.width, H = platform.height;
    const int L = p.x + r.left, R = L + r.width, B = p.y + r.height;
    // Carrying needs strict horizontal overlap, feet (B) below the platform's top and at most one
    // pixel below its bottom, and an opacity above 0.3.
    const bool hit = R > X && X + W > L && B > Y && Y + H >= B - 1 && platform.opacity > 0.3f;
    const ElementJeu* element = elementDe(platform);
    const TPlateformeStyle style = element ? element->style : TPlateformeStyle::horizontal;
    // Flat and falling styles clear both slope flags even on a miss, and report offset 0.
    if (style == TPlateformeStyle::horizontal || style == TPlateformeStyle::tombe) {
        flags.enMontee = false;
        flags.enDescente = false;
        return {hit, 0};
    }
    if (!hit) return {};
    // t is how far the hero's left edge lies inside the platform.
    const int t = roundHalfEven(L - X);
    if (style == TPlateformeStyle::descend) {
        flags.enDescente = true;
        // While jumping, the hero lands only when the feet reach the surface and the hero's y
        // position is not below it, which ends the jump; Y 200 and t 10 give surface 210.
        const float surface = Y + t;
        if (flags.sautEnCours) {
            if (B < surface || p.y > surface) return {};
            flags.sautEnCours = false;
            return {true, t};
        }
        return t >= 1 ? PlatformContact{true, t} : PlatformContact{};
    }
    if (style == TPlateformeStyle::monte) {
        flags.enMontee = true;
        // The rising surface is measured from the bottom: Y 200, H 50 and t 10 give surface 240
        // and offset 40.
        const float surface = Y + H - t;
        const int offset = roundHalfEven(H - t);
        if (flags.sautEnCours) {
            if (surface > B || p.y > surface) return {};
            flags.sautEnCours = false;
            return {true, offset};
        }
        return t >= 0 ? PlatformContact{true, offset} : PlatformContact{};
    }
    return {true, 0};
}

// Every platform tested up to the carrying one writes the flags, so they reflect the styles met in
// child order.
TResultatCollision chercherPlateforme(IntPoint position, IntRect box, eng::Node& container, HeroGroundFlags& flags) {
    for (const auto& child : container.children()) {
        auto* image = dynamic_cast<eng::Image*>(child.get());
        if (!image) continue;
        const PlatformContact contact = toucherPlateforme(position, box, *image, flags);
        if (contact.hit) {
            if (ElementJeu* element = elementDe(*image)) element->decalagePente = static_cast<float>(contact.offset);
            return {true, image};
        }
    }
    return {};
}

void pauserAnimations(eng::Node& container, bool pause) {
    for (const auto& child : container.children()) {
        if (!dynamic_cast<eng::Image*>(child.get())) continue;
        child->forEachChildOfType<eng::Animation>([pause](eng::Animation& a) { a.pause = pause; });
    }
}

void activerAnimationsProches(eng::Node& container, float fromX, float toX) {
    for (const auto& child : container.children()) {
        auto* image = dynamic_cast<eng::Image*>(child.get());
        if (!image || image->childCount() == 0) continue;
        auto* animation = dynamic_cast<eng::Animation*>(image->child(0));
        if (!animation) continue;
        const float x = image->position.x;
        if (fromX <= x && x <= toX) {
            // Starting only a stopped animation keeps a running one from restarting on each call.
            if (!animation->running()) animation->start();
        } else if (animation->running()) {
            animation->stopAtCurrent();
        }
    }
}
