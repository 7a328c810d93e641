// Icons of the head-up display looked up by name, so that a counter can change what it shows it counts:
// the diamond counter counts the gold items on a bonus stage.
#pragma once
#include <string>
#include "engine/bitmap.h"
#include "engine/node.h"

// Gives the icon named `nom` among `bloc`'s children the picture `image`.
void changerIcone(eng::Node& bloc, const std::string& nom, const eng::BitmapPtr& image);
