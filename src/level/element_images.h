// The element images of a built level: each picture carries its element's typed record, which the rules
// read; decor, tile strips and level pictures carry a decor record.
#pragma once
#include "engine/controls.h"
#include "level/element_record.h"

class TImageElement : public eng::Image {
public:
    ElementJeu element;
};

// The record of an element image; null for any other node (the hero, a screen's picture).
inline ElementJeu* elementDe(eng::Node& node) {
    auto* image = dynamic_cast<TImageElement*>(&node);
    return image ? &image->element : nullptr;
}
inline const ElementJeu* elementDe(const eng::Node& node) {
    const auto* image = dynamic_cast<const TImageElement*>(&node);
    return image ? &image->element : nullptr;
}
