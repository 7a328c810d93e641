// A zone's shipped levels as the level table gives them, each compiled once for every test that looks at it,
// and the check that a compiled document carries the table's values.
#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <map>
#include <set>
#include <string>
#include "compile_level.h"
#include "level_fixture.h"

namespace levelc_test {

struct ShippedLevel {
    const char* name;
    const char* nom;
    const char* musique;
    const char* meteo;
    bool needConsole;
    int times[3];
    int start[2];
    int size[2];
    double gravity;
    std::set<std::string> exits;
};

// The level compiled from its shipped source into the scratch folder `zone`, once per test program.
inline nlohmann::json compiledShipped(const std::string& name, const std::string& zone) {
    static std::map<std::string, nlohmann::json> documents;
    if (!documents.count(name)) {
        levelc::compileLevel(shippedSource(name), scratch(zone));
        documents[name] = nlohmann::json::parse(fileBytes(scratch(zone) + "/" + name + ".json"));
    }
    return documents[name];
}

inline void expectTableValues(const nlohmann::json& doc, const ShippedLevel& s) {
    EXPECT_EQ(doc["nom"], s.nom);
    EXPECT_EQ(doc["musique"], s.musique);
    EXPECT_EQ(doc["meteo"], s.meteo);
    EXPECT_EQ(doc["night"], false);
    EXPECT_EQ(doc["needConsole"], s.needConsole);
    EXPECT_EQ(doc["maxTimeEasy"], s.times[0]);
    EXPECT_EQ(doc["maxTimeNormal"], s.times[1]);
    EXPECT_EQ(doc["maxTimeDifficult"], s.times[2]);
    EXPECT_EQ(doc["playerStartPosX"], s.start[0]);
    EXPECT_EQ(doc["playerStartPosY"], s.start[1]);
    EXPECT_EQ(doc["width"], s.size[0]);
    EXPECT_EQ(doc["height"], s.size[1]);
    EXPECT_DOUBLE_EQ(doc["gravity"].get<double>(), s.gravity);
}

}  // namespace levelc_test
