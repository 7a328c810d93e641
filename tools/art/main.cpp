// zorlin_art: paints every picture of the game into the resources folder.
// Usage: zorlin_art --out DIR [--group NAME ...] [--stamp FILE] [--contact FILE [--picture NAME ...] [--scale N]] [--list]
//        zorlin_art --icon FILE (the application icon, a PNG)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>
#include "app_icon.h"
#include "output.h"

namespace {

// Parsed command line. A scale of 3 is used when `--scale` is absent, and a frame of -1 means
// every frame of each picture goes on the contact sheet.
struct Options {
    std::string outDir, stampFile, contactFile, iconFile;
    std::vector<std::string> groupNames, pictureNames;  // --picture limits the contact sheet
    int scale = 3;
    int frame = -1;  // --frame K shows only frame K of each picture on the contact sheet
    bool list = false;
};

// Returns false on the first unknown flag, or on a flag whose value is missing, because `value`
// then fails and the flag falls through to the error. `--group` and `--picture` gather a list; any
// other repeated flag keeps its last value.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Advances `i` past the consumed value so the loop does not read it again as a flag.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string group;
        if (arg == "--out" && value(o.outDir)) continue;
        if (arg == "--stamp" && value(o.stampFile)) continue;
        if (arg == "--contact" && value(o.contactFile)) continue;
        if (arg == "--icon" && value(o.iconFile)) continue;
        if (arg == "--group" && value(group)) {
            o.groupNames.push_back(group);
            continue;
        }
        std::string text;
        if (arg == "--picture" && value(text)) {
            o.pictureNames.push_back(text);
            continue;
        }
        if (arg == "--frame" && value(text)) {
            o.frame = std::atoi(text.c_str());
            continue;
        }
        if (arg == "--scale" && value(text)) {
            // `atoi` gives 0 for non-numeric text, so `--scale 0` or `--scale x` both become 1.
            o.scale = std::max(1, std::atoi(text.c_str()));
            continue;
        }
        if (arg == "--list") {
            o.list = true;
            continue;
        }
        std::cerr << "zorlin_art: unexpected argument " << arg << "\n";
        return false;
    }
    return true;
}

// With no `--group` given, every group counts as selected.
bool selected(const Options& o, const std::string& name) {
    if (o.groupNames.empty()) return true;
    for (const std::string& g : o.groupNames)
        if (g == name) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return 2;
    try {
        // `--icon` writes only the icon and returns, ignoring every other option.
        if (!o.iconFile.empty()) {
            art::writeFileIfChanged(o.iconFile, art::encodePng(art::paintAppIcon()));
            return 0;
        }
        std::vector<art::Picture> shown;
        for (const art::Group& g : art::groups()) {
            if (!selected(o, g.name)) continue;
            // Pictures are painted here only when listing or building a contact sheet.
            if (o.list || !o.contactFile.empty()) {
                for (art::Picture& p : g.paint()) {
                    if (o.list) std::cout << g.name << " " << p.name << ".png " << p.frameWidth << "x" << p.frameHeight
                                          << " x" << p.frames << "\n";
                    if (o.pictureNames.empty() || std::find(o.pictureNames.begin(), o.pictureNames.end(), p.name) !=
                                                         o.pictureNames.end())
                        shown.push_back(o.frame < 0 ? std::move(p) : art::singleFrame(p, o.frame));
                }
            }
            if (!o.outDir.empty()) art::writeGroup(g, o.outDir);
        }
        // Built after the loop so the sheet spans all selected groups.
        if (!o.contactFile.empty())
            art::writeFileIfChanged(o.contactFile, art::encodePng(art::contactSheet(shown, o.scale)));
        // Written last, so a run that throws leaves no stamp behind.
        if (!o.stampFile.empty()) std::ofstream(o.stampFile) << "painted\n";
    } catch (const std::exception& e) {
        std::cerr << "zorlin_art: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
