// The application icon that desktop menus and software centres show: Zorlin on the forest's grass under its sky.
// Not a game picture: the build writes it beside the desktop entry, outside the resources folder.
#pragma once
#include "painter.h"

namespace art {

constexpr int appIconSize = 256;

// The icon, appIconSize × appIconSize, on a rounded tile whose corners stay transparent.
Canvas paintAppIcon();

}  // namespace art
