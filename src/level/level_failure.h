// Building a level under guard: whatever fails while a level is built is reported as a level error, and the
// player leaves the half-built level for the map (or the menu); no failure of level data reaches main.
#pragma once
#include <functional>
#include <string>

class TfMain;

// Runs `construire`, the build of level `nom`; true when it finished. On any exception the error is reported
// (naming the level when the error does not) and the level is left as after a broken level file.
bool construireNiveau(TfMain& f, const std::string& nom, const std::function<void()>& construire);
