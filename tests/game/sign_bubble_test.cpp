// A sign's message as the player sees it: the level played headless in front of a white backdrop, the hero at
// the sign, the screen read back; the bubble's text must stand out from the bubble's own fill.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include "app/game_runner.h"
#include "engine/bitmap.h"

namespace {

namespace fs = std::filesystem;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(eng::AlphaColor c) {
    const auto canal = [](unsigned v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal((c >> 16) & 0xFF) + 0.7152 * canal((c >> 8) & 0xFF) + 0.0722 * canal(c & 0xFF);
}

double contraste(eng::AlphaColor a, eng::AlphaColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(SignBubble, TheMessageStandsOutFromTheBubbleOverABrightBackdrop) {
    const fs::path dossier = fs::temp_directory_path() / "zorlin-sign-bubble";
    fs::remove_all(dossier);
    fs::create_directories(dossier / "res");
    const fs::path fixtures = fs::path(ZORLIN_FIXTURES) / "replays";
    for (const auto& entree : fs::directory_iterator(fixtures))
        if (entree.path().extension() == ".png") fs::copy_file(entree.path(), dossier / "res" / entree.path().filename());
    // The sign's level with its backdrop painted white: the worst case for a pale bubble.
    eng::Bitmap(3200, 640, eng::colors::White).savePng((dossier / "res" / "blanc.png").string());
    nlohmann::json niveau = nlohmann::json::parse(std::ifstream(fixtures / "ix_panneau_none.json"));
    niveau["niveau"]["decorImage"] = "blanc.png";
    niveau["playerStartPosX"] = 12;               // hero and sign in mid-screen, clear of the head-up display
    niveau["niveau"]["speciaux"] = "0:15:13";
    std::ofstream(dossier / "res" / "panneau.json") << niveau.dump();

    CommandLine options;
    options.headless = true;
    options.windowWidth = 1920;
    options.windowHeight = 1080;
    options.windowGiven = true;
    options.dataDir = (dossier / "data").string();
    options.resourcesDir = (dossier / "res").string();
    options.level = "panneau";
    options.frames = 90;   // the level's opening is over, the hero stands at the sign
    GameRunner runner(options);
    eng::RectF bulle{}, texte{};
    eng::Bitmap ecran;
    runner.afterRun = [&] {
        const TfMain& f = runner.fenetre();
        ASSERT_TRUE(f.recInfoSpecial->isVisibleInTree());
        ASSERT_EQ(f.lblInfoSpecial->text, "What are you doing here ?");
        const eng::PointF haut = f.recInfoSpecial->localToAbsolute({0, 0});
        const eng::PointF bas = f.recInfoSpecial->localToAbsolute({f.recInfoSpecial->width, f.recInfoSpecial->height});
        bulle = {haut.x, haut.y, bas.x, bas.y};
        const eng::Label& label = *f.lblInfoSpecial;
        const eng::PointF debut = label.localToAbsolute({0, 0}), fin = label.localToAbsolute({label.width, label.height});
        texte = {debut.x, debut.y, fin.x, fin.y};
        runner.platform()->renderer().savePng((dossier / "ecran.png").string());
        ecran = eng::Bitmap::loadPng((dossier / "ecran.png").string());
    };
    ASSERT_EQ(runner.run(), 0);
    ASSERT_FALSE(ecran.isEmpty());

    // The whole bubble on screen, away from the head-up display's plates.
    ASSERT_GE(bulle.left, 300);
    ASSERT_GE(bulle.top, 200);
    ASSERT_LE(bulle.right, ecran.width());
    ASSERT_LE(bulle.bottom, ecran.height());
    // Over the label, inside the bubble's outline: the most common colour is the bubble's fill, the rest its text.
    const int x0 = static_cast<int>(std::ceil(texte.left)), x1 = static_cast<int>(texte.right);
    const int y0 = static_cast<int>(std::ceil(texte.top)), y1 = static_cast<int>(texte.bottom);
    std::map<eng::AlphaColor, int> comptes;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++comptes[ecran.pixel(x, y) | 0xFF000000];
    const eng::AlphaColor fond =
        std::max_element(comptes.begin(), comptes.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int pixelsLisibles = 0;
    double meilleur = 1;
    for (const auto& [couleur, nombre] : comptes) {
        const double c = contraste(couleur, fond);
        meilleur = std::max(meilleur, c);
        if (c >= 4.5) pixelsLisibles += nombre;
    }
    EXPECT_GE(meilleur, 4.5) << std::hex << "fill 0x" << fond;
    EXPECT_GE(pixelsLisibles, 100) << "the text's strokes, not a stray pixel, carry the contrast";
    fs::remove_all(dossier);
}

}  // namespace
